/*
 * Typed access over CsvRow to a coat skill row, with names, columns and value kinds set in
 * kFields.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Waitaoskill". One coat skill; loaded, not read.
class Waitaoskill : public CsvRow<Waitaoskill, 5> {
public:
    static constexpr std::string_view kName = "Waitaoskill";
    // The five entries match the 5 given to CsvRow; change both together.
    static constexpr CsvField kFields[] = {
        {"WTSKILLID", 1, Int, "外套技能ID"},
        {"WTSKILL_NAME", 2, Text, "外套技能名称"},
        {"WTSKILL_TYPE", 3, Text, "外套技能效果"},
        {"CONTACT_METHOD_CONDITION", 4, Text, "触发条件"},
        {"OVERVIEW", 5, Text, "外套技能说明"},
    };

    static constexpr int ID_WTSKILLID = csvColumn(kFields, "WTSKILLID");
    static constexpr int ID_WTSKILL_NAME = csvColumn(kFields, "WTSKILL_NAME");
    static constexpr int ID_WTSKILL_TYPE = csvColumn(kFields, "WTSKILL_TYPE");
    static constexpr int ID_CONTACT_METHOD_CONDITION = csvColumn(kFields, "CONTACT_METHOD_CONDITION");
    static constexpr int ID_OVERVIEW = csvColumn(kFields, "OVERVIEW");

    std::int32_t WTSKILLID() const { return get<"WTSKILLID">(); }
    std::string_view WTSKILL_NAME() const { return get<"WTSKILL_NAME">(); }
    // The label describes this as the effect of the skill, not a category, and it is text rather
    // than an enum value.
    std::string_view WTSKILL_TYPE() const { return get<"WTSKILL_TYPE">(); }
    // Labelled as the trigger condition. The view refers to text held elsewhere, so copy it into a
    // std::string if it has to last longer.
    std::string_view CONTACT_METHOD_CONDITION() const { return get<"CONTACT_METHOD_CONDITION">(); }
    std::string_view OVERVIEW() const { return get<"OVERVIEW">(); }
};

}  // namespace game
