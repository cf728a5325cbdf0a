/*
 * Draws one hero into page and strip symbols that the caller has already built, and decides which
 * treasures fit a slot. The class keeps no state: what differs between screens comes in through
 * HeroPageRules, and the tap connections go out into the caller's bag. Gear is addressed by one
 * running position, three per hero, so position / 3 is the hero's slot and position % 3 the place
 * on the page. The same treasure filter serves the empty-slot markers here and the line-up's
 * picker.
 */
#include "game/ui/Screen/HerosScreen/HeroPage.h"

#include <algorithm>
#include <string>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {

// Indexed by the place on the page, so entry k belongs to "equip_k" and to equipment part k + 1.
constexpr const char* kMarkers[3] = {"spr_new_wq", "spr_new_fj", "spr_new_ch"};
constexpr const char* kTreasureMarker = "spr_new_bw1";

void setText(KiroSprite& page, const std::string& name, const std::string& text) {
    if (auto* t = page.getTextField(name)) t->setText(text);
}

// Finds the first view lying at place k of its hero: position 7 is place 1, as 7 % 3 = 1. A
// negative position has a remainder of zero or below, so -1 matches no place. Null when the list
// is absent or nothing matches.
template <class View>
std::shared_ptr<View> inSlot(const std::optional<std::vector<std::shared_ptr<View>>>& views, std::int32_t k,
                             std::int32_t (*posOf)(const View&)) {
    if (!views) return nullptr;
    for (const auto& v : *views)
        if (v && posOf(*v) % 3 == k) return v;
    return nullptr;
}

std::int32_t equipPos(const EquipmentFightInfo& e) { return e.sEquipmentInfoToClient->dwPos; }
std::int32_t treasurePos(const TreasureFightInfo& t) { return t.sTquipmentInfoToClient->dwPos; }

// Does nothing without a button or an icon, so callers can pass on whatever lookup or builder gave
// them.
void showIcon(FendraButton* slot, rt::DisplayObjectPtr icon) {
    if (slot && icon) slot->setDefaultIcon(std::move(icon));
}

}  // namespace

// Keeps the list's order and drops entries without a record. For position 7 the wearer is hero
// slot 2: if it wears kind A at 6 and kind B at 7, pieces of A are left out, while B and kinds not
// worn stay in.
std::vector<std::shared_ptr<TreasureFightInfo>> HeroPage::treasuresFor(
    const UserData& user, const std::vector<std::shared_ptr<TreasureFightInfo>>& list, std::int32_t pos) {
    const auto current = user.getTreasureFromPos(pos);
    const auto worn = user.getTreasuresFromHeropos(pos / 3);
    // With nothing at `pos` the value is not used, since sameAsHere also asks for `current`.
    const std::int32_t keptItem = current && current->treasure ? current->treasure->ItemID() : -1;
    std::vector<std::shared_ptr<TreasureFightInfo>> out;
    for (const auto& t : list) {
        if (!t || !t->sTquipmentInfoToClient) continue;
        const bool wornKind = std::find(worn.begin(), worn.end(), t->ID()) != worn.end();
        // Lets the kind worn at `pos` back in, although it is in `worn` too; without this the
        // piece could not be swapped for another of its kind.
        const bool sameAsHere = current && t->treasure && t->treasure->ItemID() == keptItem;
        if (!wornKind || sameAsHere) out.push_back(t);
    }
    return out;
}

void HeroPage::drawStrip(KiroSprite& entry, const HeroFightInfo& hero, bool coloured) {
    if (!hero.hero() || !hero.sHeroInfoToClient) return;
    const auto& rec = *hero.sHeroInfoToClient;
    if (auto* img = entry.getImageLoader<FendraImageLoader>("img"))
        if (auto icon = IntegrateManager::getIcon(hero.hero(), rec.dwClass)) img->addChild(icon);
    auto* label = entry.getTextField("label");
    if (!label) return;
    // The coloured form hands the label to the name helper to write into; the plain form takes the
    // returned text and leaves the label's colour alone.
    if (coloured)
        IntegrateManager::GetClassQualItemName(hero.HeroName(), rec.dwClass, hero.hero()->Qual(), label);
    else
        label->setText(IntegrateManager::GetClassQualItemName(hero.HeroName(), rec.dwClass, hero.hero()->Qual()));
}

// Leaves the page untouched when the hero, its table row or its server record is missing. The
// card, tips, texts and icons are set on the given symbol, so a fresh page is expected for each
// hero.
void HeroPage::draw(KiroSprite& page, const std::shared_ptr<HeroFightInfo>& hero, const HeroPageRules& rules,
                    rt::ConnectionBag& taps) {
    if (!hero || !hero->hero() || !hero->sHeroInfoToClient) return;
    const auto& rec = *hero->sHeroInfoToClient;
    const std::int32_t h = rec.dwPos;
    if (rules.nameQuality)
        IntegrateManager::GetClassQualItemName(hero->HeroName(), rec.dwClass, *rules.nameQuality,
                                               page.getTextField("nameLabel"));
    if (auto* holder = page.getSprite("bighero")) {
        if (auto card = IntegrateManager::getHeroCard(*hero->hero(), rec.dwLevel, rec.dwClass)) holder->addChild(card);
        ShowTipManager::setHero(*holder, hero);
    }
    setText(page, "label_fight", std::to_string(hero->FightValue()));
    setText(page, "label_atk", std::to_string(hero->ATK()));
    setText(page, "label_hp", std::to_string(hero->HP()));
    if (auto* fate = page.getTextField("label_fate")) {
        fate->setRichText(true);  // the fate text is marked up
        fate->setText(hero->getFateString());
        // The tips on the fate text and on "yuanfen" go with a slot handler; a screen that passes
        // none shows the fates without them.
        if (rules.onSlot) ShowTipManager::setHeroAndFate(*fate, hero);
    }
    if (rules.onSlot)
        if (auto* yuanfen = page.optionalChild<FendraButton>("yuanfen")) ShowTipManager::setHeroAndFate(*yuanfen, hero);
    // Gives null when the screen supplies no symbol builder, which showIcon then ignores.
    auto marker = [&](const char* symbol) -> rt::DisplayObjectPtr { return rules.symbol ? rules.symbol(symbol) : nullptr; };
    for (std::int32_t k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k);
        // The hero's slot and the place make the running position: slot 2 has 6, 7 and 8. This is
        // the number onSlot reports.
        const std::int32_t pos = h * 3 + k;
        auto* equipSlot = page.getButton<FendraButton>("equip_" + n);
        // A piece without a table row is treated like an empty slot and may get the marker
        // instead.
        if (auto piece = inSlot(hero->equipmentFightInfos, k, &equipPos); piece && piece->hasRow()) {
            showIcon(equipSlot, IntegrateManager::getIcon(piece->item(), 0, piece->sEquipmentInfoToClient->dwLevel));
            // The item may be null; the name is then empty and the quality 0.
            const Item* item = piece->item();
            IntegrateManager::GetClassQualItemName(item ? item->Name() : std::string_view(),
                                                   piece->sEquipmentInfoToClient->dwClass, item ? item->Qual() : 0,
                                                   page.getTextField("label_equip_" + n));
        } else if (rules.bag && !rules.bag->getNotActiveEquipFromPart(k + 1).empty()) {
            // Shown when the bag holds an unworn piece for this place; parts count from 1, places
            // from 0.
            showIcon(equipSlot, marker(kMarkers[k]));
        }
        auto* treasureSlot = page.getButton<FendraButton>("treasure_" + n);
        const auto worn = inSlot(hero->treasureFightInfos, k, &treasurePos);
        // A worn treasure is drawn before the lock is looked at, so the player's level does not
        // hide it.
        if (worn && worn->hasRow()) {
            showIcon(treasureSlot, IntegrateManager::getIcon(worn->item, worn->sTquipmentInfoToClient->dwClass));
            IntegrateManager::GetClassQualItemName(worn->item ? worn->item->Name() : std::string_view(),
                                                   worn->sTquipmentInfoToClient->dwClass,
                                                   worn->item ? worn->item->Qual() : 0,
                                                   page.getTextField("label_treasure_" + n));
        }
        if (auto* lock = page.getSprite("suo_" + n)) {
            const std::int32_t need = rules.levelLock[std::size_t(k)];
            // The needed level itself opens the slot: with 29 for place 1, level 29 hides the lock
            // and level 28 shows it labelled 29.
            if (rules.level >= need) {
                lock->setVisible(false);
                // The bag is filtered by kind first, so a treasure the hero already wears
                // elsewhere does not raise the marker.
                if (!worn && rules.bag && !treasuresFor(*rules.bag, rules.bag->getNotActiveTreasure(), pos).empty())
                    showIcon(treasureSlot, marker(kTreasureMarker));
            } else {
                lock->setVisible(true);
                if (auto* label = lock->getTextField("label"))
                    label->setText(std::to_string(need) + (rules.lockLabelWithText ? "级解锁" : ""));
            }
        }
        if (rules.onSlot) {
            // Copied because the tap handlers outlive this call, while `rules` is a reference to
            // the caller's object.
            auto onSlot = rules.onSlot;
            if (equipSlot) taps.add(equipSlot->onTriggered().add([onSlot, pos] { onSlot(EQUIP, pos); }));
            if (treasureSlot) taps.add(treasureSlot->onTriggered().add([onSlot, pos] { onSlot(TREASURE, pos); }));
        }
    }
}

}  // namespace game
