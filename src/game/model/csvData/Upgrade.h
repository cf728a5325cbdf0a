/*
 * Typed access over CsvRow to the reward a player gets for a level, with the columns defined in
 * kFields.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Upgrade". One level gift.
class Upgrade : public CsvRow<Upgrade, 5> {
public:
    static constexpr std::string_view kName = "Upgrade";
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Lv", 2, Int, "主公等级"},
        {"Type", 3, Text, "奖励类型"},
        {"Number", 4, Text, "奖励数量"},
        {"Description", 5, Text, "奖励描述"},
    };

    // Must follow kFields in the class, because these initializers read it.
    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Lv = csvColumn(kFields, "Lv");
    static constexpr int ID_Type = csvColumn(kFields, "Type");
    static constexpr int ID_Number = csvColumn(kFields, "Number");
    static constexpr int ID_Description = csvColumn(kFields, "Description");

    std::int32_t ID() const { return get<"ID">(); }
    // The label names the level of the player's lord; ID is a separate column.
    std::int32_t Lv() const { return get<"Lv">(); }
    std::string_view Type() const { return get<"Type">(); }
    // The reward amount comes as text, not as an integer, so it needs parsing before use.
    std::string_view Number() const { return get<"Number">(); }
    std::string_view Description() const { return get<"Description">(); }
};

}  // namespace game
