#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "game/model/csvData/CsvCells.h"

namespace game {

// One line per pair of an attribute cell, in cell order, joined by "<br>": what `line`
// writes for the pair's stat id. The gear views' name and value texts.
template <class Line>
std::string natureLines(std::string_view cell, Line&& line) {
    std::string out;
    bool first = true;
    for (const CsvCells::Pair& p : CsvCells::pairList(cell)) {
        if (!first) out += "<br>";
        first = false;
        line(out, p.first);
    }
    return out;
}

// Parses an attribute cell into a fresh vector (a later pair for a stat replaces an earlier
// one) and, when asked, records its ids and values in cell order.
inline void parseAttributes(std::string_view cell, EquipmentNature& nature, std::vector<std::int32_t>* ids = nullptr,
                            std::vector<std::int32_t>* values = nullptr) {
    nature = EquipmentNature();
    if (ids) ids->clear();
    if (values) values->clear();
    for (const CsvCells::Pair& p : CsvCells::pairList(cell)) {
        nature.SetValue(p.first, CsvValue(p.second));
        if (ids) ids->push_back(p.first);
        if (values) values->push_back(p.second);
    }
}

// The display name of a stat with the full-width colon, as the name texts show it.
inline void natureName(std::string& out, std::int32_t stat) {
    out += EquipmentNature::GetMessage(stat);
    out += "：";
}

}  // namespace game
