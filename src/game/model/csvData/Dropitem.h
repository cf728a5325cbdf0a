/*
 * Declares a four-column row that keeps both the item list and its probabilities as unparsed text,
 * leaving any splitting to the reader.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Dropitem". One drop; loaded, not read.
class Dropitem : public CsvRow<Dropitem, 4> {
public:
    static constexpr std::string_view kName = "Dropitem";
    static constexpr CsvField kFields[] = {
        {"DROP_ID", 1, Int, "掉落ID"},
        {"DROP_PROBABILITY", 2, Int, "掉落概率"},
        {"DROP_ITEMS", 3, Text, "掉落物品"},
        {"DROP_ITEMS_PROBABILITY", 4, Text, "掉落物品概率"},
    };

    // Needs kFields declared above it, since csvColumn reads the array while compiling; a name
    // missing there stops the build.
    static constexpr int ID_DROP_ID = csvColumn(kFields, "DROP_ID");
    static constexpr int ID_DROP_PROBABILITY = csvColumn(kFields, "DROP_PROBABILITY");
    static constexpr int ID_DROP_ITEMS = csvColumn(kFields, "DROP_ITEMS");
    static constexpr int ID_DROP_ITEMS_PROBABILITY = csvColumn(kFields, "DROP_ITEMS_PROBABILITY");

    std::int32_t DROP_ID() const { return get<"DROP_ID">(); }
    std::int32_t DROP_PROBABILITY() const { return get<"DROP_PROBABILITY">(); }
    // Gives "" both for an empty text and for no text; GetValue(ID_DROP_ITEMS).isNone() tells them
    // apart.
    std::string_view DROP_ITEMS() const { return get<"DROP_ITEMS">(); }
    std::string_view DROP_ITEMS_PROBABILITY() const { return get<"DROP_ITEMS_PROBABILITY">(); }
};

}  // namespace game
