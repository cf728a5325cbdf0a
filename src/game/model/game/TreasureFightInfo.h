#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/csvData/EquipmentNature.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/GearStatRows.h"
#include "game/model/game/StatCells.h"
#include "game/network/packets/classes/STreasureInfoToClient.h"

namespace game {

class CsvManager;

// The combat view of one treasure: the store's own record (the member keeps its shipped
// spelling) with its Treasure row, that row's Item row, the base vector and the refining
// bonus of the record's class. Each class column (ValueOne .. ValueNine) holds the whole
// bonus at that class, not an increment; class 0 has none. A treasure without a row is an
// empty view whose every value is 0.
//
// The bonus is parsed when the view is built; after a refining step `update` parses it
// again from the record's class (and the rows again when the treasure id changed).
class TreasureFightInfo {
public:
    static constexpr std::string_view TYPE_NORMAL = "normal";
    static constexpr std::string_view TYPE_EMPTY = "empty";
    static constexpr std::string_view kFullLevel = "满级";
    // Experience a treasure needs at each refining class 0..10, by item quality 4 and 5.
    static constexpr std::array<std::array<std::string_view, 11>, 2> upExp{{
        {"20", "50", "100", "120", "140", "170", "200", "240", "290", "350", kFullLevel},
        {"30", "75", "150", "180", "210", "255", "300", "360", "435", "525", kFullLevel},
    }};

    TreasureFightInfo(std::shared_ptr<STreasureInfoToClient> record, const CsvManager* csv);

    static std::shared_ptr<TreasureFightInfo> creatTempEmpty(const CsvManager* csv);
    // A view of an unowned treasure of that row at class 0.
    static std::shared_ptr<TreasureFightInfo> creatFromEquip(const Treasure& row, const CsvManager* csv);

    std::int32_t ID() const { return sTquipmentInfoToClient->dwTreasureID; }
    bool hasRow() const;

    // Base plus the bonus of the class parsed last; 0 for an id outside 1..14 and for an
    // empty view.
    std::int32_t getValue(std::int32_t stat) const;
    // The stat at refining class cls (the record's class added with `relative`): base plus
    // the first pair of the stat in that class column, for a stat the bonus held now has;
    // base alone for any other.
    std::int32_t getAddValue(std::int32_t stat, std::int32_t cls = 0, bool relative = false) const;
    std::string getNature() const;
    std::string getNatureValue() const;
    void update();

    // The entry of upExp for an item quality (the nearest row for a quality other than 4
    // or 5) and a class; empty for a class outside the table.
    static std::string_view upExpAt(std::int32_t quality, std::int32_t cls);
    // What the treasure screens show: the record's experience, "/" and the entry of its
    // item quality and class.
    std::string expText() const;

    std::shared_ptr<STreasureInfoToClient> sTquipmentInfoToClient;
    const Treasure* treasure;
    const Item* item;
    std::string_view type = TYPE_NORMAL;

    EquipmentNature equipmentNature() const { return StatCells::nature(stats_->base); }
    EquipmentNature refiningEquipmentNature() const { return StatCells::nature(refining()); }
    // The stat ids of the class column parsed last, in cell order; empty at class 0.
    std::vector<std::int32_t> refiningAttribute() const {
        return StatCells::ids(TreasureStatRows::classColumn(*treasure, parsedClass_));
    }

    // Adds the fourteen values now to `sums` (by stat id), for a hero's gear sum.
    void addValuesTo(std::array<std::int64_t, 15>& sums) const;

private:
    void readRows();
    void readClass();
    const StatCells::Stats& refining() const { return stats_->classes[std::size_t(parsedClass_)]; }

    const CsvManager* csv_;
    std::int32_t readFor_ = 0;      // the treasure id the rows were looked up for
    std::int32_t parsedClass_ = 0;  // the class of the bonus in use: 0 (none) or 1..9
    const TreasureStatRows::Entry* stats_;
};

}  // namespace game
