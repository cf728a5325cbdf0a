/*
 * Declares a three-column row of one integer and two texts for CsvRow's generic access.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Eexplain". One help text; loaded, not read.
class Eexplain : public CsvRow<Eexplain, 3> {
public:
    static constexpr std::string_view kName = "Eexplain";
    // Reordering entries moves the cells but not the column numbers, which are written out in each
    // entry.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"CORRESPONDING_INTERFACE", 2, Text, "对应界面"},
        {"TEXT", 3, Text, "说明内容"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_CORRESPONDING_INTERFACE = csvColumn(kFields, "CORRESPONDING_INTERFACE");
    static constexpr int ID_TEXT = csvColumn(kFields, "TEXT");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view CORRESPONDING_INTERFACE() const { return get<"CORRESPONDING_INTERFACE">(); }
    // The view shares the row's or table's storage; copy the text to keep it longer.
    std::string_view TEXT() const { return get<"TEXT">(); }
};

}  // namespace game
