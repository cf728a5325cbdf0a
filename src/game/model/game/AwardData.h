#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

class CsvManager;
class Item;

// One reward line of the award screens: an item and how many.
struct AwardData {
    const Item* item = nullptr;
    std::int32_t count = 0;

    // The i-th id of `ids` with the i-th count of `counts` (both joined by "$"). An id
    // without an Item row is left out, a missing or unreadable count is taken as 0; each
    // with one "Csv" line naming `table` and `rowID`.
    static std::vector<AwardData> pairs(const CsvManager& tables, std::string_view ids, std::string_view counts,
                                        std::string_view table, std::int32_t rowID);
};

}  // namespace game
