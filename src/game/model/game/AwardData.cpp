/*
 * Turns two "$"-joined cells into reward lines by splitting both, then matching them by position.
 * Each id is parsed and looked up in the Item table before its count is read.
 */
#include "game/model/game/AwardData.h"

#include <charconv>
#include <string>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Item.h"
#include "runtime/log/Log.h"

namespace game {

namespace {
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> out;
    // Without this, empty text would give one empty piece and a needless log line. Inner gaps are
    // kept: "5$$7" gives "5", "" and "7".
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find('$', start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

bool toInt(std::string_view s, std::int32_t& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole piece must be a number, so "12x" and "" fail.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

std::vector<AwardData> AwardData::pairs(const CsvManager& tables, std::string_view ids, std::string_view counts,
                                        std::string_view table, std::int32_t rowID) {
    const auto where = [&] { return std::string(table) + " " + std::to_string(rowID); };
    const auto idList = split(ids);
    const auto countList = split(counts);
    std::vector<AwardData> out;
    for (std::size_t i = 0; i < idList.size(); ++i) {
        std::int32_t id = 0;
        const Item* item = toInt(idList[i], id) ? tables.getAppointData<Item, "ItemID">(CsvValue(id)) : nullptr;
        if (!item) {
            rt::log("Csv", where() + ": no item " + std::string(idList[i]) + ", its reward is left out");
            // The index still advances, so later ids keep their own counts.
            continue;
        }
        std::int32_t count = 0;
        if (i >= countList.size() || !toInt(countList[i], count)) {
            rt::log("Csv", where() + ": no count for item " + std::to_string(id) + ", taken as 0");
            // For "12x", from_chars has already stored 12 before toInt refuses it, so this reset
            // is needed.
            count = 0;
        }
        out.push_back({item, count});
    }
    return out;
}

}  // namespace game
