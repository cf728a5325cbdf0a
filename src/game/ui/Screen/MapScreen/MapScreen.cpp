/*
 * Draws one section as a list: a row per map, then an award row and, outside a chapter, a give-up
 * row. setCollection stores the kind of section in data_, takes pve_ from it and builds rows_;
 * fill hands these ids to the list, whose drawer picks the row builder by id. Rows read their
 * progress from userData or the dungeon's data when drawn, so a change there shows after update.
 * Taps leave through btnSignal, sdSignal and awardSignal, and the screen itself sends no request.
 */
#include "game/ui/Screen/MapScreen/MapScreen.h"

#include <algorithm>
#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Monster.h"
#include "game/model/game/DescoveryData.h"
#include "game/model/game/EnemyHero.h"
#include "game/model/game/StorehouseData.h"
#include "game/model/networkData/UserData.h"
#include "game/utils/TimeLabel.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/RichText.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// Reads a "$"-separated id list: "101$0$103" gives 101, 0, 103. Zeros stay in, so an id's index
// still matches its place in the text.
std::vector<std::int32_t> idsOf(std::string_view text) {
    std::vector<std::int32_t> ids;
    for (std::string_view cell : IntegrateManager::splitCells(text, "$")) ids.push_back(CsvValue::toInt32(cell));
    return ids;
}

// The exploration map's enemies at the dungeon's level, read up to the first id without a
// Hero row.
std::int64_t heroHP(const CsvManager& csv, const Map& map, std::int32_t level) {
    std::int64_t total = 0;
    for (std::int32_t id : idsOf(map.CheckpointNpc())) {
        auto enemy = enemyHero(csv, id, level);
        if (!enemy) break;
        total += enemy->HP();
    }
    return total;
}

// Adds in 64 bits, because several 32-bit HP values together can pass the 32-bit range.
std::int64_t sum(const std::vector<std::int32_t>& v) {
    std::int64_t s = 0;
    for (std::int32_t x : v) s += x;
    return s;
}
}  // namespace

MapScreen::MapScreen() : BaseScreen(NAME, kGroup) {
    btnSignal = creatSignal<std::string, std::int32_t>();
    awardSignal = creatSignal<>();
    sdSignal = creatSignal<std::int32_t, std::int32_t>();
    // The opener sets the way back before the screen shows.
    ifOncePreviousScreen = true;
}

// The share already beaten, rounded down: 100 left of 300 gives 66. A total of zero gives 0 and
// avoids the division.
std::int32_t MapScreen::percent(std::int64_t remaining, std::int64_t total) {
    if (total <= 0) return 0;
    return std::int32_t(100 * (total - remaining) / total);
}

// Besides returning the percentage, this may write to the caller's npcHP. Monsters of 300 and 100
// HP with {100, 100} left give 50; with an empty list, npcHP becomes {300, 100} and the result is
// 0.
std::int32_t MapScreen::storehousePercent(const CsvManager& csv, const Map& map, std::vector<std::int32_t>& npcHP) {
    const auto ids = idsOf(map.CheckpointNpc());
    std::int64_t total = 0;
    std::vector<const Monster*> monsters;
    for (std::int32_t id : ids) {
        const Monster* m = id != 0 ? csv.getAppointData<Monster, "MonsterID">(CsvValue(id)) : nullptr;
        // A null is kept for id 0 or an unknown monster, so that index i means the same enemy here
        // and in npcHP.
        monsters.push_back(m);
        if (m) total += m->HP();
    }
    const std::int64_t left = sum(npcHP);
    if (left != 0) return percent(left, total);
    // Not fought yet: the enemies start from their full HP.
    if (npcHP.size() < ids.size()) npcHP.resize(ids.size(), 0);
    // Entries without a monster are left as they are.
    for (std::size_t i = 0; i < monsters.size(); ++i)
        if (monsters[i]) npcHP[i] = monsters[i]->HP();
    return 0;
}

void MapScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_mapScreen");
    tile_ = find<rt::TextField>("tile");
    list_ = find<FendraList>("List_map");
    if (auto* close = find<FendraButton>("btn_close")) setCloseBtn(*close);
    if (list_)
        list_->drawRowsWith([this](const std::any& data, const std::string&) -> rt::DisplayObjectPtr {
            // Rows are plain ids. kAwardRow and kGiveUpRow are markers among them, so they must be
            // tested before the id is looked up as a map.
            const auto* id = std::any_cast<std::int32_t>(&data);
            if (!id) return nullptr;
            if (*id == kAwardRow) return awardRow();
            if (*id == kGiveUpRow) return giveUpRow();
            const CsvManager* csv = assetManager ? &assetManager->csvManager() : nullptr;
            const Map* map = csv ? csv->getAppointData<Map, "MapID">(CsvValue(*id)) : nullptr;
            return map ? mapRow(*map) : nullptr;
        });
    // setCollection may have run before the layout existed, when its own fill returned early; this
    // call shows those rows.
    fill();
}

std::vector<std::int32_t> MapScreen::checkpointIds(const Pve& pve) { return idsOf(pve.CheckpointsID()); }

void MapScreen::setCollection(const std::vector<std::int32_t>& mapIds, Section section) {
    // data_ is stored first because pve_ is taken from it. For a descovery, pve_ points inside the
    // object that data_ keeps alive; for a chapter, it is the caller's pointer and must stay valid
    // while shown.
    data_ = std::move(section);
    pve_ = nullptr;
    if (auto* s = std::get_if<std::shared_ptr<StorehouseData>>(&data_)) pve_ = *s ? (*s)->_pve : nullptr;
    else if (auto* d = std::get_if<std::shared_ptr<DescoveryData>>(&data_)) pve_ = *d ? &(*d)->pve : nullptr;
    else if (auto* c = std::get_if<const Pve*>(&data_)) pve_ = *c;
    rows_ = mapIds;
    rows_.push_back(kAwardRow);
    if (!isChapter()) rows_.push_back(kGiveUpRow);
    // The chapter rows compare their ids with what reach stores, so it has to run before they are
    // drawn.
    if (isChapter()) reach();
    fill();
}

void MapScreen::update() {
    if (!isChapter()) return fill();
    reach();
    fill();
    // The display index is the position in rows_: with maps 101, 102, 103 and 102 reached, the
    // list scrolls to index 1. If the reached map belongs to another chapter, the list is not
    // scrolled.
    const auto at = std::find(rows_.begin(), rows_.end(), checkMapId_);
    if (list_ && at != rows_.end()) list_->scrollToDisplayIndex(int(at - rows_.begin()));
}

// Picks which progress counts for this chapter by the first digit of its section ID: 3 takes the
// purgatory fields, 1 the normal ones. For another digit, or without avatar data, the earlier
// values stay.
void MapScreen::reach() {
    if (!pve_ || !userData || !userData->AvatarInfo) return;
    const auto& a = *userData->AvatarInfo;
    const std::string id = std::to_string(pve_->SectionID());
    if (id.starts_with('3')) {
        checkMapId_ = a.dwPurgatoryMapID;
        checkSectionID_ = a.dwPurgatorySectionID;
    } else if (id.starts_with('1')) {
        checkMapId_ = a.dwMapID;
        checkSectionID_ = a.dwSectionID;
    }
}

// The chapter's reward is open when it has not been taken, the player's section lies beyond this
// one and no map record shows other than 3 stars. Section 105 thus needs checkSectionID_ of at
// least 106.
bool MapScreen::claimable() const {
    if (!isChapter() || !pve_ || !userData) return false;
    const std::int32_t section = pve_->SectionID();
    const auto& taken = userData->listPerfectRewardInfo;
    if (std::find(taken.begin(), taken.end(), section) != taken.end() || section >= checkSectionID_) return false;
    // Each map by its own star record; a map without one does not count against the chapter.
    for (std::int32_t id : rows_) {
        // The marker rows share rows_ with the maps and have no stars.
        if (id == kAwardRow || id == kGiveUpRow) continue;
        for (const auto& star : userData->listMapStarInGameInfo)
            if (star && star->dwMapID == id) {
                if (star->byStar != 3) return false;
                // The first record found for a map decides.
                break;
            }
    }
    return true;
}

// A Reset of 0 means no limit. Otherwise the fights already made are taken off: Reset 3 with one
// fight gives 2. Without user data the full number is left.
std::int32_t MapScreen::fightsLeft(const Map& map) const {
    if (map.Reset() == 0) return kNoLimit;
    return map.Reset() - (userData ? userData->getMapcountInfo(map.MapID()) : 0);
}

// The map id at which the dungeon stands, or 0 for a chapter or an empty dungeon pointer. mapRow
// compares it with map ids, awardRow with kCleared.
std::int32_t MapScreen::dungeonAt() const {
    if (auto* s = std::get_if<std::shared_ptr<StorehouseData>>(&data_); s && *s) return (*s)->_storehousePVEToClient->dwCheckpointsID;
    if (auto* d = std::get_if<std::shared_ptr<DescoveryData>>(&data_); d && *d) return (*d)->sDescoveryInfoToClient.dwCheckpointsID;
    return 0;
}

void MapScreen::fill() {
    // Without a layout there is nothing to fill; the data stays in the members until initialize
    // calls this again.
    if (!layout()) return;
    if (tile_) {
        if (std::holds_alternative<std::shared_ptr<StorehouseData>>(data_)) tile_->setText("大秘宝");
        else if (pve_) tile_->setText(std::string(pve_->SectionName()));
    }
    // The list gets a new collection with a copy of rows_, so its rows are drawn from current data
    // even when the ids have not changed.
    if (list_) list_->setDataProvider(std::make_shared<rt::ListCollection>(std::vector<std::any>(rows_.begin(), rows_.end())));
}

// Fills one drop place of a row; slot 2 means the children "dropicon2" and "label2". An unknown
// item leaves the place untouched, and count matters just when `counted` is set.
void MapScreen::drop(KiroSprite& row, int slot, std::int32_t itemId, std::int32_t count, bool counted) {
    const CsvManager* csv = assetManager ? &assetManager->csvManager() : nullptr;
    const Item* item = csv ? csv->getAppointData<Item, "ItemID">(CsvValue(itemId)) : nullptr;
    if (!item) return;
    const std::string n = std::to_string(slot);
    if (auto* icon = row.getSprite("dropicon" + n)) {
        icon->addChild(IntegrateManager::getEasyIcon(item));
        ShowTipManager::setItem(*icon, item);
    }
    const std::string name = std::string(item->Name()) + (counted ? "*" + std::to_string(count) : std::string());
    if (auto* label = row.getTextField("label" + n)) {
        label->setRichText(true);
        // The label reads markup for the quality colour, so the item's name is escaped first;
        // otherwise a character in it could be taken as a tag.
        label->setText(IntegrateManager::GetColorText(rt::RichText::escape(name), item->Qual()));
    }
}

// The part that chapter and dungeon rows have in common; the callers add buttons and progress to
// the sprite it returns.
std::shared_ptr<KiroSprite> MapScreen::sharedMapRow(const char* symbol, const Map& map) {
    auto spr = layoutSprite(kLayout, symbol);
    auto& row = *spr;
    if (auto* t = row.getTextField("mapname")) t->setText(std::string(map.CheckpointName()));
    if (auto* icon = row.getImageLoader<FendraImageLoader>("icon")) icon->addChild(IntegrateManager::getIcon(&map));
    if (auto* t = row.getTextField("label_exp")) t->setText(std::to_string(map.ExpRewards()));
    if (auto* t = row.getTextField("label_money")) t->setText(std::to_string(map.SilverAward()));
    int slot = 1;
    for (std::string_view id : IntegrateManager::splitCells(map.SpecialDrop(), "$")) {
        if (slot > 2) break;
        // An empty cell uses up no place: "5001$$5002$5003" puts 5001 in slot 1 and 5002 in slot
        // 2, and the third item finds no slot.
        if (id.empty()) continue;
        drop(row, slot++, CsvValue::toInt32(id), 0, false);
    }
    return spr;
}

std::shared_ptr<KiroSprite> MapScreen::chapterRow(const Map& map) {
    auto spr = sharedMapRow("spr_pveIcon", map);
    auto& row = *spr;
    if (!map.SpecialDrop().empty())
        if (auto* none = row.getChild<rt::DisplayObject>("noItem")) none->setVisible(false);
    const std::int32_t id = map.MapID();
    const std::int32_t left = fightsLeft(map);
    // A sweep may cover the fights that remain; an unlimited map uses kSweepMax as its bound
    // instead.
    const std::int32_t sweeps = map.Reset() == 0 ? kSweepMax : left;
    if (auto* t = row.getTextField("label_count")) t->setText(map.Reset() == 0 ? "无限制" : std::to_string(left));
    if (auto* tz = row.getButton<FendraButton>(kFight)) {
        // Maps up to the reached one can be fought while fights are left. This relies on ids
        // rising along the chapter.
        tz->setEnabled(left > 0 && id <= checkMapId_);
        // The id is captured by value, since `map` is just a reference for the length of this
        // call.
        life().hold(tz->onTriggered().add([this, id] { btnSignal->dispatch(kFight, id); }));
    }
    const std::int32_t stars = userData ? userData->getMapstarInfo(id, checkMapId_) : 0;
    if (auto* xx = row.getChild<MaskClip>("xx")) xx->setValue(stars);
    if (auto* sd = row.getButton<FendraButton>(kSweep)) {
        // Sweeping is offered once the map has its full 3 stars.
        sd->setVisible(stars == 3);
        life().hold(sd->onTriggered().add([this, id, sweeps] { sdSignal->dispatch(id, sweeps); }));
    }
    return spr;
}

std::shared_ptr<KiroSprite> MapScreen::mapRow(const Map& map) {
    if (isChapter()) return chapterRow(map);
    auto spr = sharedMapRow("spr_pveExploreIcon", map);
    auto& row = *spr;
    const std::int32_t at = dungeonAt();
    std::vector<std::int32_t>* npcHP = nullptr;
    const DescoveryData* descovery = nullptr;
    // This points at the storehouse's own HP list, not a copy, so the starting HP written by
    // storehousePercent stays in the dungeon's data.
    if (auto* s = std::get_if<std::shared_ptr<StorehouseData>>(&data_); s && *s) npcHP = &(*s)->_storehousePVEToClient->listNPCHP;
    else if (auto* d = std::get_if<std::shared_ptr<DescoveryData>>(&data_); d && *d) descovery = d->get();
    auto* tz = row.getButton<FendraButton>(kFight);
    if (tz) {
        // A dungeon can be fought just at its current map; the ones with lower ids are labelled as
        // passed.
        tz->setEnabled(map.MapID() == at);
        if (map.MapID() < at) tz->setLabel("已通关");
        const std::int32_t id = map.MapID();
        life().hold(tz->onTriggered().add([this, id] { btnSignal->dispatch(kFight, id); }));
    }
    std::int32_t p = 0;
    double bar = 0;
    // Three cases by id: with the dungeon at 2003, map 2002 shows 100%, 2003 its own share and
    // 2004 stays at 0%.
    if (map.MapID() < at) {
        p = 100;
        bar = 1;
    } else if (map.MapID() == at && assetManager) {
        const CsvManager& csv = assetManager->csvManager();
        if (npcHP) {
            p = storehousePercent(csv, map, *npcHP);
        } else if (descovery) {
            const std::int64_t s = sum(descovery->sDescoveryInfoToClient.listNPCHP);
            std::int32_t level = descovery->sDescoveryInfoToClient.dwWhenCreateLevel;
            // A level of 0 in the dungeon's data falls back to the player's present level, so the
            // enemies' full HP can still be worked out.
            if (level == 0 && userData && userData->AvatarInfo) level = userData->AvatarInfo->dwPlayerLevel;
            // No HP left counts as beaten here, while for a storehouse the same sum means that the
            // fight has not begun.
            p = s == 0 ? 100 : percent(s, heroHP(csv, map, level));
        }
        bar = p / 100.0;
    }
    // Maps the fraction onto the bar's own range: 50% on a bar from 10 to 110 sets 60.
    if (auto* b = row.getChild<FendraProgressBar>("bar")) b->setValue(float(bar * (b->maximum() - b->minimum()) + b->minimum()));
    if (auto* t = row.getTextField("per")) t->setText(std::to_string(p) + "%");
    return spr;
}

// Draws the section's PerfectReward and the button that claims it. The button's condition depends
// on the kind of section: claimable for a chapter, a cleared dungeon otherwise.
std::shared_ptr<KiroSprite> MapScreen::awardRow() {
    auto spr = layoutSprite(kLayout, isChapter() ? "spr_pveAwardIcon" : "spr_pveExploreAwardIcon");
    int slot = 1;
    if (pve_)
        for (std::string_view entry : IntegrateManager::splitCells(pve_->PerfectReward(), "$")) {
            if (entry.empty()) continue;
            // An entry is an item id and a count joined by "~": "5001~3" is item 5001, three
            // times. Without "~" the whole entry is the id, because substr up to npos takes all of
            // it.
            const auto tilde = entry.find('~');
            const std::int32_t count = tilde == std::string_view::npos ? 0 : CsvValue::toInt32(entry.substr(tilde + 1));
            drop(*spr, slot++, CsvValue::toInt32(entry.substr(0, tilde)), count, true);
        }
    if (auto* lq = spr->getButton<FendraButton>(kAward)) {
        if (isChapter()) {
            const bool ok = claimable();
            // Without user data an empty list takes its place; the const reference keeps that
            // temporary alive to the end of the block.
            const auto& taken = userData ? userData->listPerfectRewardInfo : std::vector<std::int32_t>{};
            const bool took = pve_ && std::find(taken.begin(), taken.end(), pve_->SectionID()) != taken.end();
            lq->setEnabled(ok);
            // A disabled button has two readings: "已领取" when the reward was taken, and the plain
            // label when the chapter is not finished yet.
            lq->setLabel(!ok && took ? "已领取" : "领取");
        } else {
            lq->setEnabled(dungeonAt() == kCleared);
        }
        life().hold(lq->onTriggered().add([this] { awardSignal->dispatch(); }));
    }
    return spr;
}

// The kind of section picks the symbol, even if its pointer is empty. Just a descovery gets a
// countdown, and that needs the data itself.
std::shared_ptr<KiroSprite> MapScreen::giveUpRow() {
    const auto* d = std::get_if<std::shared_ptr<DescoveryData>>(&data_);
    auto spr = layoutSprite(kLayout, d ? "spr_pveExploreGiveUpIcon" : "spr_DelStorehouse");
    // The countdown ends at the creation time plus the retention time: 1000 and 3600 give 4600.
    if (d && *d)
        if (auto* t = spr->getTextField("label_time"))
            if (auto timer = TimeLabel::add(std::static_pointer_cast<rt::TextField>(t->self())))
                timer->endTime((*d)->sDescoveryInfoToClient.dwCreateTime + (*d)->descovery.RetentionTime());
    // The signal wants an id as its second value; as giving up concerns no single map, the row's
    // marker is sent.
    if (auto* fq = spr->getButton<FendraButton>(kGiveUp))
        life().hold(fq->onTriggered().add([this] { btnSignal->dispatch(kGiveUp, kGiveUpRow); }));
    return spr;
}

}  // namespace game
