#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/csvData/CsvCells.h"
#include "game/model/csvData/EquipmentNature.h"

namespace game {

// The attribute cells of the gear tables ("$"-separated pairs of stat id and value joined by
// "~") as the combat views read them: into a plain vector of the fourteen stats, indexed by
// stat id (index 0 unused), which the views read many times for every fight value.
struct StatCells {
    using Stats = std::array<std::int32_t, 15>;

    static constexpr bool isStat(std::int32_t id) { return id >= 1 && id <= 14; }
    static std::int32_t at(const Stats& s, std::int32_t id) { return isStat(id) ? s[std::size_t(id)] : 0; }

    // A later pair for a stat replaces an earlier one; an id outside 1..14 sets nothing.
    // With `ids`, bit s tells that stat s stands in the cell.
    static Stats parse(std::string_view cell, std::uint16_t* ids = nullptr) {
        Stats s{};
        std::uint16_t mask = 0;
        CsvCells::forEachPair(cell, [&](const CsvCells::Pair& p) {
            if (!isStat(p.first)) return;
            s[std::size_t(p.first)] = p.second;
            mask = std::uint16_t(mask | (1u << p.first));
        });
        if (ids) *ids = mask;
        return s;
    }
    // The cell's stat ids, or its values, in cell order.
    static std::vector<std::int32_t> ids(std::string_view cell) { return column(cell, true); }
    static std::vector<std::int32_t> values(std::string_view cell) { return column(cell, false); }

    static EquipmentNature nature(const Stats& s) {
        EquipmentNature n;
        for (std::int32_t id = 1; id <= 14; ++id) n.SetValue(id, CsvValue(s[std::size_t(id)]));
        return n;
    }

    // One line per pair of the cell, joined by "<br>": what `line` writes for its stat id.
    template <class Line>
    static std::string lines(std::string_view cell, Line&& line) {
        std::string out;
        bool first = true;
        CsvCells::forEachPair(cell, [&](const CsvCells::Pair& p) {
            if (!first) out += "<br>";
            first = false;
            line(out, p.first);
        });
        return out;
    }
    // A stat's display name with the full-width colon, as the name texts show it.
    static void name(std::string& out, std::int32_t stat) {
        out += EquipmentNature::GetMessage(stat);
        out += "：";
    }

private:
    static std::vector<std::int32_t> column(std::string_view cell, bool ids) {
        std::vector<std::int32_t> out;
        CsvCells::forEachPair(cell, [&](const CsvCells::Pair& p) { out.push_back(ids ? p.first : p.second); });
        return out;
    }
};

}  // namespace game
