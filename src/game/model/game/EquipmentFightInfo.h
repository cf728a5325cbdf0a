#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/EquipmentNature.h"
#include "game/model/csvData/Item.h"
#include "game/model/game/GearStatRows.h"
#include "game/model/game/StatCells.h"
#include "game/network/packets/classes/SEquipmentInfoToClient.h"

namespace game {

class CsvManager;

// The combat view of one piece of equipment: the store's own record (shared, never copied,
// so strengthening and refining pushes show at the next read) with its Equipment row, that
// row's Item row and the row's three attribute cells parsed into stat vectors. A piece
// without an Equipment row is an empty view: empty rows (every number 0), zero vectors,
// every value 0.
//
// A piece advanced in place (its record takes another equipment id) is read from its new
// rows, and its vectors are parsed again from the new row, at the next read of anything
// that depends on the row.
class EquipmentFightInfo {
public:
    static constexpr std::string_view TYPE_NORMAL = "normal";
    static constexpr std::string_view TYPE_EMPTY = "empty";

    EquipmentFightInfo(std::shared_ptr<SEquipmentInfoToClient> record, const CsvManager* csv);

    // A view on a new empty record and no row; its type is TYPE_EMPTY.
    static std::shared_ptr<EquipmentFightInfo> creatTempEmpty(const CsvManager* csv);
    // A view of an unowned piece of that row at level 0 and class 0.
    static std::shared_ptr<EquipmentFightInfo> creatFromEquip(const Equipment& row, const CsvManager* csv);

    std::int32_t ID() const { return sEquipmentInfoToClient->dwEquipmentID; }
    const Equipment* equipment() const;
    const Item* item() const;
    // False for an empty view (no Equipment row).
    bool hasRow() const;
    // The ItemID of the unbroken piece of this one (the row its NoBreach names), if any.
    std::optional<std::int32_t> baseItemID() const { return rows().stats->baseItem; }

    // The stat now: base + (level + 3) x (strengthening + refining x class); 0 for an id
    // outside 1..14 and for an empty view.
    std::int32_t getValue(std::int32_t stat) const;
    // The stat at another strengthening level and refining class; with `relative` the
    // record's level and class are added to them. The next class at the current level is
    // (stat, 0, 1, true).
    std::int32_t getAddValue(std::int32_t stat, std::int32_t level = 0, std::int32_t cls = 0, bool relative = false) const;
    // Names ("攻击力：") and current values of the base attributes, one per line ("<br>").
    std::string getNature() const;
    std::string getNatureValue() const;
    // Coins from level lv to lv + 1 at quality q; a negative lv or q means the piece's own.
    std::int32_t getLevelUpEquipMoney(std::int32_t level = -1, std::int32_t quality = -1) const;
    // The strengthening level the coins spent so far buy at the next quality.
    std::int32_t getNextQualLevelUp() const;
    // Coins for the next refining class.
    std::int32_t getAdvancedEquipMoney() const;
    // Sets the stats of the strengthening and refining cells to their values again: the
    // vectors are the row's own, parsed once, so they hold them already.
    void update();
    // Re-reads the rows (and parses the vectors again) when the record's equipment id is not
    // the one they were read for; a new id without a row keeps the rows held.
    void ifChangeID() const;

    std::shared_ptr<SEquipmentInfoToClient> sEquipmentInfoToClient;
    std::string_view type = TYPE_NORMAL;

    // The base vector (AttributeValue) and the per-level (StrengthenAttributeValue) and
    // per-class (RefiningAttributeValue) increments; beside the increments the stat ids of
    // their cells in cell order, with the values.
    EquipmentNature equipmentNature() const { return StatCells::nature(rows().stats->base); }
    EquipmentNature strengthenEquipmentNature() const { return StatCells::nature(rows().stats->strengthen); }
    EquipmentNature refiningEquipmentNature() const { return StatCells::nature(rows().stats->refining); }
    std::vector<std::int32_t> strengthenAttribute() const { return StatCells::ids(equipment()->StrengthenAttributeValue()); }
    std::vector<std::int32_t> strengthenAttributeNature() const {
        return StatCells::values(equipment()->StrengthenAttributeValue());
    }
    std::vector<std::int32_t> refiningAttribute() const { return StatCells::ids(equipment()->RefiningAttributeValue()); }
    std::vector<std::int32_t> refiningAttributeNature() const {
        return StatCells::values(equipment()->RefiningAttributeValue());
    }

    // Adds the fourteen values now to `sums` (by stat id), for a hero's gear sum.
    void addValuesTo(std::array<std::int64_t, 15>& sums) const;

private:
    // What the view reads from its row; it follows the record's id, so it is re-read under
    // const reads.
    struct Rows {
        const Equipment* equipment;
        const Item* item;
        std::int32_t readFor = 0;  // the equipment id the rows were looked up for
        const EquipmentStatRows::Entry* stats;  // the row's cells, parsed
    };
    const Rows& rows() const;
    void readRows(const Equipment* row) const;
    std::int32_t valueAt(std::int32_t stat, std::int32_t level, std::int32_t cls) const;

    const CsvManager* csv_;
    mutable Rows rows_;
};

}  // namespace game
