/*
 * Describes the 9 columns of the "Signaward" table, where one row carries three alternative
 * rewards side by side. Each reward is a content column followed by an amount column, and the row
 * returns them without choosing between them. The id and the VIP mark are integers; the other
 * seven columns are text.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Signaward". One sign-in day (or a filler row from 2001 on).
class Signaward : public CsvRow<Signaward, 9> {
public:
    static constexpr std::string_view kName = "Signaward";
    // The pairs are told apart by position: columns 2 and 3 belong to Tidevar, 4 and 5 to Death, 6
    // and 7 to Vessik. The digit in Number1 to Number3 is the pair's number, not the column's, so
    // Number2 is column 5.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"TidevarReward", 2, Text, "Tidevar奖励内容"},
        {"Number1", 3, Text, "奖励数量1"},
        {"DeathReward", 4, Text, "死神奖励内容"},
        {"Number2", 5, Text, "奖励数量2"},
        {"VessikReward", 6, Text, "Vessik奖励内容"},
        {"Number3", 7, Text, "奖励数量3"},
        {"Description", 8, Text, "奖励描述"},
        {"Double", 9, Int, "VIP双倍奖励"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_TidevarReward = csvColumn(kFields, "TidevarReward");
    static constexpr int ID_Number1 = csvColumn(kFields, "Number1");
    static constexpr int ID_DeathReward = csvColumn(kFields, "DeathReward");
    static constexpr int ID_Number2 = csvColumn(kFields, "Number2");
    static constexpr int ID_VessikReward = csvColumn(kFields, "VessikReward");
    static constexpr int ID_Number3 = csvColumn(kFields, "Number3");
    static constexpr int ID_Description = csvColumn(kFields, "Description");
    static constexpr int ID_Double = csvColumn(kFields, "Double");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view TidevarReward() const { return get<"TidevarReward">(); }
    // An amount, yet Text, so it must be parsed before it is multiplied, for instance when a
    // reward is doubled.
    std::string_view Number1() const { return get<"Number1">(); }
    std::string_view DeathReward() const { return get<"DeathReward">(); }
    std::string_view Number2() const { return get<"Number2">(); }
    std::string_view VessikReward() const { return get<"VessikReward">(); }
    std::string_view Number3() const { return get<"Number3">(); }
    std::string_view Description() const { return get<"Description">(); }
    // The label is VIP double reward. The value is an integer whose meaning is not fixed here, and
    // the doubling itself is not done in this class.
    std::int32_t Double() const { return get<"Double">(); }
};

}  // namespace game
