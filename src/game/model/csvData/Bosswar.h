/*
 * Gives typed access to one reward row through a five-entry column table that the constants and
 * getters look up by name, so a renamed column must be changed in all three places.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Bosswar". One reward of a world boss's last opening.
class Bosswar : public CsvRow<Bosswar, 5> {
public:
    static constexpr std::string_view kName = "Bosswar";
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Calculation", 2, Text, "计算方式"},
        {"Type", 3, Text, "获得奖励"},
        {"Number", 4, Text, "数量"},
        {"Description", 5, Text, "备注"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Calculation = csvColumn(kFields, "Calculation");
    static constexpr int ID_Type = csvColumn(kFields, "Type");
    static constexpr int ID_Number = csvColumn(kFields, "Number");
    static constexpr int ID_Description = csvColumn(kFields, "Description");

    std::int32_t ID() const { return get<"ID">(); }
    // Only the ID is a number. The amount is text too, so a caller has to convert it before
    // calculating, and must copy a view that should outlast its characters.
    std::string_view Calculation() const { return get<"Calculation">(); }
    std::string_view Type() const { return get<"Type">(); }
    std::string_view Number() const { return get<"Number">(); }
    std::string_view Description() const { return get<"Description">(); }
};

}  // namespace game
