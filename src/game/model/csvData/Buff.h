/*
 * Maps one buff row to typed getters, four returning integers and five returning text. The column
 * table decides both position and type, and the constants and getters refer to it by column name.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Buff". One buff, a lasting state on a fighter.
class Buff : public CsvRow<Buff, 9> {
public:
    static constexpr std::string_view kName = "Buff";
    // The Int or Text mark must agree with the return type of the getter below: Round is Int and
    // returns int32_t, while End is Text and returns a string_view.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Name", 2, Text, "名称"},
        {"Iteration", 3, Int, "迭代判定"},
        {"Round", 4, Int, "回合"},
        {"Efficiency", 5, Text, "持续特效"},
        {"End", 6, Text, "结束特效"},
        {"SkillResult", 7, Text, "作用效果"},
        {"Profitlosstag", 8, Int, "益损标记"},
        {"ICON_FOR", 9, Text, "技能图标"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Name = csvColumn(kFields, "Name");
    static constexpr int ID_Iteration = csvColumn(kFields, "Iteration");
    static constexpr int ID_Round = csvColumn(kFields, "Round");
    static constexpr int ID_Efficiency = csvColumn(kFields, "Efficiency");
    static constexpr int ID_End = csvColumn(kFields, "End");
    static constexpr int ID_SkillResult = csvColumn(kFields, "SkillResult");
    static constexpr int ID_Profitlosstag = csvColumn(kFields, "Profitlosstag");
    static constexpr int ID_ICON_FOR = csvColumn(kFields, "ICON_FOR");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view Name() const { return get<"Name">(); }
    std::int32_t Iteration() const { return get<"Iteration">(); }
    std::int32_t Round() const { return get<"Round">(); }
    // The table labels this column as the lasting visual effect, and End as the closing one.
    std::string_view Efficiency() const { return get<"Efficiency">(); }
    std::string_view End() const { return get<"End">(); }
    // Returned unparsed; CsvCells::skillResults reads text of the form name:arg$arg, with results
    // separated by "|".
    std::string_view SkillResult() const { return get<"SkillResult">(); }
    std::int32_t Profitlosstag() const { return get<"Profitlosstag">(); }
    std::string_view ICON_FOR() const { return get<"ICON_FOR">(); }
};

}  // namespace game
