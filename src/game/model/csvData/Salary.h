/*
 * Describes the 8 columns of the "Salary" table, linking an official title to the conditions for
 * holding it and to the reward it pays. Conditions are integers and can be compared directly,
 * while the reward is spread over two text columns. Accessors and constants find their column by
 * its name in kFields.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Salary". One title with its daily salary.
class Salary : public CsvRow<Salary, 8> {
public:
    static constexpr std::string_view kName = "Salary";
    // Level and Rank are both conditions by their labels: a level and a place in a ranking.
    // Nothing here tells how they combine.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Name", 2, Text, "官职名称"},
        {"Level", 3, Int, "等级条件"},
        {"Rank", 4, Int, "排名条件"},
        {"Type", 5, Text, "奖励类型"},
        {"Number", 6, Text, "奖励数量"},
        {"Hard", 7, Int, "开启爬塔难度"},
        {"Description", 8, Text, "描述"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Name = csvColumn(kFields, "Name");
    static constexpr int ID_Level = csvColumn(kFields, "Level");
    static constexpr int ID_Rank = csvColumn(kFields, "Rank");
    static constexpr int ID_Type = csvColumn(kFields, "Type");
    static constexpr int ID_Number = csvColumn(kFields, "Number");
    // Hard is the tower-climbing difficulty that the title opens.
    static constexpr int ID_Hard = csvColumn(kFields, "Hard");
    static constexpr int ID_Description = csvColumn(kFields, "Description");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view Name() const { return get<"Name">(); }
    std::int32_t Level() const { return get<"Level">(); }
    std::int32_t Rank() const { return get<"Rank">(); }
    // Type and Number describe one reward between them, kind and amount, so they should be read as
    // a pair. Both are Text, so Number needs parsing before any arithmetic.
    std::string_view Type() const { return get<"Type">(); }
    std::string_view Number() const { return get<"Number">(); }
    std::int32_t Hard() const { return get<"Hard">(); }
    std::string_view Description() const { return get<"Description">(); }
};

}  // namespace game
