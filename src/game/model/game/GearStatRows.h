#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/StatCells.h"

namespace game {

// The attribute cells of the gear tables, parsed once per table and kept with it (the table
// manager's derivedOf; rows never change once loaded), so that the combat views of a whole
// line-up are built without reading a cell's text.
template <class Row, class Entry>
class ParsedRows {
public:
    // The entry of a row of the table; the zero entry for any other row (the empty row).
    const Entry& of(const Row* row) const {
        const std::less<const Row*> before;
        if (rows_.empty() || before(row, rows_.data()) || !before(row, rows_.data() + rows_.size())) return zero();
        return entries_[std::size_t(row - rows_.data())];
    }
    static const Entry& zero() {
        static const Entry none;
        return none;
    }

protected:
    explicit ParsedRows(const std::vector<Row>& rows) : rows_(rows) { entries_.reserve(rows.size()); }

    const std::vector<Row>& rows_;
    std::vector<Entry> entries_;
};

struct EquipmentStats {
    StatCells::Stats base{}, strengthen{}, refining{};
    // The ItemID of the row's unbroken piece (the row its NoBreach names), if there is one.
    std::optional<std::int32_t> baseItem;
};

class EquipmentStatRows : public ParsedRows<Equipment, EquipmentStats> {
public:
    using Entry = EquipmentStats;
    explicit EquipmentStatRows(const std::vector<Equipment>& rows);
};

struct TreasureStats {
    static constexpr int kClasses = 10;  // class 0 has no column and no bonus
    StatCells::Stats base{};
    std::array<StatCells::Stats, kClasses> classes{};
    std::array<std::uint16_t, kClasses> ids{};  // bit s: stat s stands in that class column
};

class TreasureStatRows : public ParsedRows<Treasure, TreasureStats> {
public:
    using Entry = TreasureStats;
    static constexpr int kClasses = TreasureStats::kClasses;
    explicit TreasureStatRows(const std::vector<Treasure>& rows);
    // The class column of class 1..9 of a row; empty for any other class.
    static std::string_view classColumn(const Treasure& row, std::int32_t cls);
};

}  // namespace game
