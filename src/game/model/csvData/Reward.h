/*
 * Describes the 7 columns of the "Reward" table: a condition, the value it is tested against and
 * the award given. The row just hands these out; no condition is evaluated here. Column constants
 * and accessors are both tied to kFields by column name.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Reward". One award; loaded, not read.
class Reward : public CsvRow<Reward, 7> {
public:
    static constexpr std::string_view kName = "Reward";
    // CONDITIONS is what to test and VALUE the figure to test it against, both Int, so one is of
    // little use without the other.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"TITLE", 2, Text, "标题"},
        {"CONDITIONS", 3, Int, "判断条件"},
        {"VALUE", 4, Int, "判断值"},
        {"ICON", 5, Int, "奖励图标"},
        {"REWARD", 6, Text, "奖励类型及数量"},
        {"DESCRIPTION", 7, Text, "描述"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_TITLE = csvColumn(kFields, "TITLE");
    static constexpr int ID_CONDITIONS = csvColumn(kFields, "CONDITIONS");
    static constexpr int ID_VALUE = csvColumn(kFields, "VALUE");
    static constexpr int ID_ICON = csvColumn(kFields, "ICON");
    static constexpr int ID_REWARD = csvColumn(kFields, "REWARD");
    static constexpr int ID_DESCRIPTION = csvColumn(kFields, "DESCRIPTION");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view TITLE() const { return get<"TITLE">(); }
    std::int32_t CONDITIONS() const { return get<"CONDITIONS">(); }
    std::int32_t VALUE() const { return get<"VALUE">(); }
    // An integer here, unlike icon columns that hold text, so it cannot be passed on as a resource
    // name as it is.
    std::int32_t ICON() const { return get<"ICON">(); }
    // Labelled as reward type and amount, so both sit in a single text that the caller has to
    // split.
    std::string_view REWARD() const { return get<"REWARD">(); }
    std::string_view DESCRIPTION() const { return get<"DESCRIPTION">(); }
};

}  // namespace game
