#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class CsvManager;
class DescoveryData;
class FendraList;
class KiroSprite;
class Map;
class Pve;
class StorehouseData;

// The checkpoint map ("spr_mapScreen" of "Pve"): the fight maps of one section, an award
// row and, for a dungeon, a give-up row. What it shows and sends follows the type of the
// section it is given: a storehouse dungeon or an exploration dungeon.
// Fight and give-up buttons raise btnSignal(name, map id), the award button awardSignal.
class MapScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "MapScreen";
    static constexpr const char* kGroup = "PveScreen";
    static constexpr const char* kLayout = "Pve";
    static constexpr const char* kFight = "Btn_tz";
    static constexpr const char* kGiveUp = "Btn_fq";
    static constexpr const char* kAward = "Btn_lq";
    static constexpr std::int32_t kCleared = 2147483647;
    static constexpr std::int32_t kFinished = 2147483646;
    static constexpr std::int32_t kAwardRow = 0;
    static constexpr std::int32_t kGiveUpRow = -1;

    using Section = std::variant<std::monostate, std::shared_ptr<StorehouseData>, std::shared_ptr<DescoveryData>>;

    MapScreen();

    std::shared_ptr<rt::Signal<std::string, std::int32_t>> btnSignal;
    std::shared_ptr<rt::Signal<>> awardSignal;

    void setCollection(const std::vector<std::int32_t>& mapIds, Section section);
    // Draws every row again from the current records.
    void update();

    // Progress of the current map in whole percent: ⌊100(T − s)/T⌋ ("0%" when T is 0 and s
    // is not).
    static std::int32_t percent(std::int64_t remaining, std::int64_t total);
    // The storehouse record's current-map progress; a fresh record (no HP left on it) gets
    // each enemy's full HP, in CheckpointNpc order, and progress 0.
    static std::int32_t storehousePercent(const CsvManager& csv, const Map& map, std::vector<std::int32_t>& npcHP);

    const Section& data() const { return data_; }
    const Pve* pve() const { return pve_; }
    FendraList* list() const { return list_; }

protected:
    void initialize() override;

private:
    std::shared_ptr<KiroSprite> mapRow(const Map& map);
    std::shared_ptr<KiroSprite> awardRow();
    std::shared_ptr<KiroSprite> giveUpRow();
    void drop(KiroSprite& row, int slot, std::int32_t itemId, std::int32_t count, bool counted);
    void fill();

    Section data_;
    const Pve* pve_ = nullptr;
    std::vector<std::int32_t> rows_;  // map ids, then the award row, then the give-up row
    rt::TextField* tile_ = nullptr;
    FendraList* list_ = nullptr;
};

}  // namespace game
