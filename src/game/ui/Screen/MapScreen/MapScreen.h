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
// section it is given: a storehouse dungeon, an exploration dungeon or a chapter.
// Fight and give-up buttons raise btnSignal(name, map id), the award button awardSignal, a
// chapter map's sweep button sdSignal(map id, fights left or kSweepMax).
class MapScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "MapScreen";
    static constexpr const char* kGroup = "PveScreen";
    static constexpr const char* kLayout = "Pve";
    static constexpr const char* kFight = "Btn_tz";
    static constexpr const char* kGiveUp = "Btn_fq";
    static constexpr const char* kAward = "Btn_lq";
    static constexpr const char* kSweep = "Btn_sd";
    static constexpr std::int32_t kSweepMax = 10;
    static constexpr std::int32_t kNoLimit = 2147483647;
    static constexpr std::int32_t kCleared = 2147483647;
    static constexpr std::int32_t kFinished = 2147483646;
    static constexpr std::int32_t kAwardRow = 0;
    static constexpr std::int32_t kGiveUpRow = -1;

    // A chapter is its Pve row itself (rows live as long as the tables).
    using Section =
        std::variant<std::monostate, std::shared_ptr<StorehouseData>, std::shared_ptr<DescoveryData>, const Pve*>;

    MapScreen();

    std::shared_ptr<rt::Signal<std::string, std::int32_t>> btnSignal;
    std::shared_ptr<rt::Signal<>> awardSignal;
    std::shared_ptr<rt::Signal<std::int32_t, std::int32_t>> sdSignal;

    static std::vector<std::int32_t> checkpointIds(const Pve& pve);
    void setCollection(const std::vector<std::int32_t>& mapIds, Section section);
    // Draws every row again from the current records; a chapter first takes the player's
    // furthest map and chapter again and scrolls its furthest map into view.
    void update();

    bool isChapter() const { return std::holds_alternative<const Pve*>(data_); }
    // The chapter's reach: the player's furthest map and chapter in its line (normal or
    // purgatory), kept from before for a section id of neither line.
    std::int32_t checkMapId() const { return checkMapId_; }
    std::int32_t checkSectionID() const { return checkSectionID_; }
    // A chapter's perfect-clear award is claimable: not taken, the chapter passed, and every
    // map of it that has a star record at three stars.
    bool claimable() const;
    // Fights left today on a chapter map; kNoLimit for a map without limit.
    std::int32_t fightsLeft(const Map& map) const;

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
    std::shared_ptr<KiroSprite> sharedMapRow(const char* symbol, const Map& map);
    std::shared_ptr<KiroSprite> chapterRow(const Map& map);
    // A dungeon record's checkpoint (0 for a chapter).
    std::int32_t dungeonAt() const;
    void reach();
    std::shared_ptr<KiroSprite> awardRow();
    std::shared_ptr<KiroSprite> giveUpRow();
    void drop(KiroSprite& row, int slot, std::int32_t itemId, std::int32_t count, bool counted);
    void fill();

    Section data_;
    const Pve* pve_ = nullptr;
    std::vector<std::int32_t> rows_;  // map ids, then the award row, then a dungeon's give-up row
    std::int32_t checkMapId_ = 0;
    std::int32_t checkSectionID_ = 0;
    rt::TextField* tile_ = nullptr;
    FendraList* list_ = nullptr;
};

}  // namespace game
