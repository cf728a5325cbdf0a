/*
 * Declares a seventeen-column row in which ID sits near the end, so code must go by the named
 * constants or getters and not assume that column 1 is the key. CsvRow takes cell types, defaults
 * and name lookups from the field list, and the constants and getters are checked against that
 * list while compiling.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Descovery". One exploration event.
class Descovery : public CsvRow<Descovery, 17> {
public:
    // classInfo() builds the store key from this spelling, giving "[class Descovery]", so changing
    // it changes the key of the table.
    static constexpr std::string_view kName = "Descovery";
    // The entry count must equal the 17 given to CsvRow, or the static_assert in classInfo() stops
    // the build. By their captions, the Probability fields ending in ten, in twenty and without a
    // suffix cover levels up to 10, 20 and 30, and Lv30Probability applies once level 30 is
    // reached.
    static constexpr CsvField kFields[] = {
        {"EventType", 1, Int, "特殊事件类型"},
        {"Events", 2, Int, "奖励类型"},
        {"Number", 3, Text, "奖励数量"},
        {"TidevarProbabilityten", 4, Int, "Tidevar10级以下概率"},
        {"DeathProbabilityten", 5, Int, "死神10级以下概率"},
        {"VessikProbabilityten", 6, Int, "Vessik10级以下概率"},
        {"TidevarProbabilitytwenty", 7, Int, "Tidevar20级以下概率"},
        {"DeathProbabilitytwenty", 8, Int, "死神20级以下概率"},
        {"VessikProbabilitytwenty", 9, Int, "Vessik20级以下概率"},
        {"TidevarProbability", 10, Int, "Tidevar30级以下概率"},
        {"DeathProbability", 11, Int, "死神30级以下概率"},
        {"VessikProbability", 12, Int, "Vessik30级以下概率"},
        {"Lv30Probability", 13, Int, "达到30级事件概率"},
        {"RetentionTime", 14, Int, "战役保留时间"},
        {"Description", 15, Text, "描述"},
        {"ID", 16, Int, "ID"},
        {"icon", 17, Text, "事件头像"},
    };

    static constexpr int ID_EventType = csvColumn(kFields, "EventType");
    static constexpr int ID_Events = csvColumn(kFields, "Events");
    // A text column, though its caption speaks of an amount: SetValue with an integer leaves this
    // cell without text.
    static constexpr int ID_Number = csvColumn(kFields, "Number");
    static constexpr int ID_TidevarProbabilityten = csvColumn(kFields, "TidevarProbabilityten");
    static constexpr int ID_DeathProbabilityten = csvColumn(kFields, "DeathProbabilityten");
    static constexpr int ID_VessikProbabilityten = csvColumn(kFields, "VessikProbabilityten");
    static constexpr int ID_TidevarProbabilitytwenty = csvColumn(kFields, "TidevarProbabilitytwenty");
    static constexpr int ID_DeathProbabilitytwenty = csvColumn(kFields, "DeathProbabilitytwenty");
    static constexpr int ID_VessikProbabilitytwenty = csvColumn(kFields, "VessikProbabilitytwenty");
    static constexpr int ID_TidevarProbability = csvColumn(kFields, "TidevarProbability");
    static constexpr int ID_DeathProbability = csvColumn(kFields, "DeathProbability");
    static constexpr int ID_VessikProbability = csvColumn(kFields, "VessikProbability");
    static constexpr int ID_Lv30Probability = csvColumn(kFields, "Lv30Probability");
    static constexpr int ID_RetentionTime = csvColumn(kFields, "RetentionTime");
    static constexpr int ID_Description = csvColumn(kFields, "Description");
    // This is 16, not 1: column 1 is EventType.
    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_icon = csvColumn(kFields, "icon");

    std::int32_t EventType() const { return get<"EventType">(); }
    std::int32_t Events() const { return get<"Events">(); }
    // Returned as raw text, so a caller wanting a number has to convert it.
    std::string_view Number() const { return get<"Number">(); }
    std::int32_t TidevarProbabilityten() const { return get<"TidevarProbabilityten">(); }
    std::int32_t DeathProbabilityten() const { return get<"DeathProbabilityten">(); }
    std::int32_t VessikProbabilityten() const { return get<"VessikProbabilityten">(); }
    std::int32_t TidevarProbabilitytwenty() const { return get<"TidevarProbabilitytwenty">(); }
    std::int32_t DeathProbabilitytwenty() const { return get<"DeathProbabilitytwenty">(); }
    std::int32_t VessikProbabilitytwenty() const { return get<"VessikProbabilitytwenty">(); }
    std::int32_t TidevarProbability() const { return get<"TidevarProbability">(); }
    std::int32_t DeathProbability() const { return get<"DeathProbability">(); }
    std::int32_t VessikProbability() const { return get<"VessikProbability">(); }
    std::int32_t Lv30Probability() const { return get<"Lv30Probability">(); }
    std::int32_t RetentionTime() const { return get<"RetentionTime">(); }
    // The view points at bytes kept by the table or the row, so it must not outlive them.
    std::string_view Description() const { return get<"Description">(); }
    std::int32_t ID() const { return get<"ID">(); }
    std::string_view icon() const { return get<"icon">(); }
};

}  // namespace game
