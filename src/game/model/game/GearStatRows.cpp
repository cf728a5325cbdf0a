/*
 * Parses the attribute cells of the gear tables into entries that ParsedRows::of finds by a row's
 * position. Entries must therefore be added one per row, in table order, and the row vector must
 * outlive them.
 */
#include "game/model/game/GearStatRows.h"

#include <unordered_map>

namespace game {

namespace {

// The class columns ValueOne .. ValueNine, by class 1..9.
constexpr std::array<int, 9> kClassColumns{Treasure::ID_ValueOne,   Treasure::ID_ValueTwo,  Treasure::ID_ValueThree,
                                           Treasure::ID_ValueFour,  Treasure::ID_ValueFive, Treasure::ID_ValueSix,
                                           Treasure::ID_ValueSeven, Treasure::ID_ValueEight, Treasure::ID_ValueNine};

}  // namespace

EquipmentStatRows::EquipmentStatRows(const std::vector<Equipment>& rows) : ParsedRows(rows) {
    std::unordered_map<std::int32_t, std::int32_t> itemOf;  // ID -> ItemID of the first row of the id
    // emplace keeps the first ItemID when an id occurs twice. The map is filled before the second
    // loop, so NoBreach may name a later row.
    for (const Equipment& r : rows) itemOf.emplace(r.ID(), r.ItemID());
    for (const Equipment& r : rows) {
        const auto base = itemOf.find(r.NoBreach());
        entries_.push_back(Entry{StatCells::parse(r.AttributeValue()), StatCells::parse(r.StrengthenAttributeValue()),
                                 StatCells::parse(r.RefiningAttributeValue()),
                                 base == itemOf.end() ? std::nullopt : std::optional<std::int32_t>(base->second)});
    }
}

TreasureStatRows::TreasureStatRows(const std::vector<Treasure>& rows) : ParsedRows(rows) {
    for (const Treasure& r : rows) {
        Entry& e = entries_.emplace_back();
        e.base = StatCells::parse(r.AttributeValue());
        // Starts at 1, leaving class 0 zeroed; parse also fills the id mask of the class.
        for (std::int32_t c = 1; c < kClasses; ++c)
            e.classes[std::size_t(c)] = StatCells::parse(classColumn(r, c), &e.ids[std::size_t(c)]);
    }
}

std::string_view TreasureStatRows::classColumn(const Treasure& row, std::int32_t cls) {
    if (cls < 1 || cls > 9) return {};
    // Class 3 reads index 2, ValueThree.
    return row.GetValue(kClassColumns[std::size_t(cls - 1)]).asText();
}

}  // namespace game
