/*
 * Exposes one card reward row through named columns, two of them integers and three text, with the
 * table below as the single source of their order and types.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "CardReward". One card reward of the voyage trial.
class CardReward : public CsvRow<CardReward, 5> {
public:
    static constexpr std::string_view kName = "CardReward";
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Conditions", 2, Int, "翻牌条件"},
        {"Type", 3, Text, "奖励类型"},
        {"Number", 4, Text, "奖励数量"},
        {"Probability", 5, Text, "获得概率"},
    };

    // These are computed at compile time from the table, so moving an entry there needs no edit
    // here.
    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Conditions = csvColumn(kFields, "Conditions");
    static constexpr int ID_Type = csvColumn(kFields, "Type");
    static constexpr int ID_Number = csvColumn(kFields, "Number");
    static constexpr int ID_Probability = csvColumn(kFields, "Probability");

    std::int32_t ID() const { return get<"ID">(); }
    std::int32_t Conditions() const { return get<"Conditions">(); }
    std::string_view Type() const { return get<"Type">(); }
    // The amount and the chance stay text, as the reward type does, whereas the condition is
    // already an integer.
    std::string_view Number() const { return get<"Number">(); }
    std::string_view Probability() const { return get<"Probability">(); }
};

}  // namespace game
