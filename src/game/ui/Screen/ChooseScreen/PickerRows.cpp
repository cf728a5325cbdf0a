/*
 * Fills row symbols built by the screens from one owned record, and finds a drawn symbol again
 * from its list index. The draw functions share small helpers that skip a child the symbol lacks,
 * so one function can serve several symbols. A record without its table row or its client record
 * leaves the symbol untouched. Nothing is kept between calls.
 */
#include "game/ui/Screen/ChooseScreen/PickerRows.h"

#include <algorithm>
#include <any>
#include <string>

#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Item.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "runtime/controls/List.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

// The first record that has its client data decides, in the order hero, piece, treasure; one
// without that data is passed over.
std::int32_t PickerRow::pos() const {
    if (hero && hero->sHeroInfoToClient) return hero->sHeroInfoToClient->dwPos;
    if (equip && equip->sEquipmentInfoToClient) return equip->sEquipmentInfoToClient->dwPos;
    if (treasure && treasure->sTquipmentInfoToClient) return treasure->sTquipmentInfoToClient->dwPos;
    return -1;
}

std::int32_t PickerRow::quality() const {
    if (hero && hero->hero()) return hero->hero()->Qual();
    if (equip && equip->item()) return equip->item()->Qual();
    if (treasure && treasure->item) return treasure->item->Qual();
    return 0;
}

namespace {

void setText(KiroSprite& row, std::string_view name, const std::string& text) {
    if (auto* t = row.getTextField(name)) t->setText(text);
}

// The icon goes into the row's image loader "icon"; the loader is what a tap inspects.
FendraImageLoader* putIcon(KiroSprite& row, std::shared_ptr<KiroSprite> icon) {
    // The loader is returned even when there was no icon to add, so the caller can still attach
    // the tip. Null means the row has no loader.
    auto* loader = row.getImageLoader<FendraImageLoader>("icon");
    if (loader && icon) loader->addChild(icon);
    return loader;
}

void statBox(KiroSprite& row, const std::string& captions, const std::string& values) {
    auto* box = row.optionalChild<KiroSprite>("info");
    if (!box) return;
    // Emptied first, so that drawing the same row again does not stack boxes; without info the box
    // stays empty.
    box->removeChildren();
    if (auto info = IntegrateManager::getItemInfo(captions, values, 1)) box->addChild(info);
}

}  // namespace

void PickerRows::stars(KiroSprite& row, std::int32_t quality) {
    auto* clip = row.getMovie("xx");
    // An empty clip has to leave here, since the clamp below would get an upper bound of -1, under
    // its lower bound.
    if (!clip || clip->totalFrames() <= 0) return;
    // In a clip of 5 frames quality 3 shows frame 2 and quality 7 stops at frame 4. Quality 0
    // gives -1 and is lifted to frame 0, the same as quality 1.
    clip->gotoAndStop(std::clamp(quality - 1, 0, clip->totalFrames() - 1));
}

std::string PickerRows::wornText(const UserData* user, std::int32_t pos) {
    if (!user) return {};
    // The lookup yields a hero record, whose table row must be there too before its name is read.
    auto wearer = user->getHeroNameFromEquip(pos);
    if (!wearer || !wearer->hero()) return {};
    return "已被 " + std::string(wearer->HeroName()) + " 装备";
}

void PickerRows::drawHero(KiroSprite& row, const std::shared_ptr<HeroFightInfo>& hero, bool tapInfo, bool classInName) {
    if (!hero || !hero->hero() || !hero->sHeroInfoToClient) return;
    const auto& rec = *hero->sHeroInfoToClient;
    std::string name(hero->HeroName());
    // Class 2 makes the name end in "+2"; class 0 adds nothing.
    if (classInName && rec.dwClass > 0) name += "+" + std::to_string(rec.dwClass);
    setText(row, "heroname", name);
    auto* icon = putIcon(row, IntegrateManager::getIcon(hero->hero(), rec.dwClass, rec.dwLevel));
    if (icon && tapInfo) ShowTipManager::setHero(*icon, hero);
    stars(row, hero->hero()->Qual());
    // A stat the hero does not have is shown as 0.
    setText(row, "label_ATK", std::to_string(hero->GetValue(1).value_or(0)));
    setText(row, "label_HP", std::to_string(hero->GetValue(2).value_or(0)));
}

void PickerRows::drawEquip(KiroSprite& row, const std::shared_ptr<EquipmentFightInfo>& equip,
                           std::string_view nameField, bool withLevel, const UserData* user) {
    if (!equip || !equip->hasRow() || !equip->sEquipmentInfoToClient) return;
    const auto& rec = *equip->sEquipmentInfoToClient;
    const Item* item = equip->item();
    // Without an Item row the name comes from the equipment table and the quality counts as 0,
    // which stars() shows as its first frame.
    IntegrateManager::GetClassQualItemName(item ? item->Name() : equip->equipment()->EquipmentName(), rec.dwClass,
                                           item ? item->Qual() : 0, row.getTextField(nameField));
    auto* icon = putIcon(row, IntegrateManager::getIcon(equip->equipment(), rec.dwClass, withLevel ? rec.dwLevel : 0));
    if (icon) ShowTipManager::setEquip(*icon, equip);
    stars(row, item ? item->Qual() : 0);
    statBox(row, equip->getNature(), equip->getNatureValue());
    // The text is set even when nobody wears the piece, so that whatever the label held before
    // does not remain.
    if (auto* zb = row.optionalChild<rt::TextField>("Label_zb")) zb->setText(wornText(user, rec.dwPos));
}

void PickerRows::drawTreasure(KiroSprite& row, const std::shared_ptr<TreasureFightInfo>& treasure,
                              std::string_view nameField, const UserData* user) {
    if (!treasure || !treasure->hasRow() || !treasure->sTquipmentInfoToClient) return;
    const auto& rec = *treasure->sTquipmentInfoToClient;
    const Item* item = treasure->item;
    // Unlike a piece, a treasure has no second table to take its name from.
    IntegrateManager::GetClassQualItemName(item ? item->Name() : std::string_view(), rec.dwClass,
                                           item ? item->Qual() : 0, row.getTextField(nameField));
    auto* icon = putIcon(row, IntegrateManager::getIcon(item, rec.dwClass));
    if (icon) ShowTipManager::setTreasure(*icon, treasure);
    stars(row, item ? item->Qual() : 0);
    statBox(row, treasure->getNature(), treasure->getNatureValue());
    if (auto* zb = row.optionalChild<rt::TextField>("Label_zb")) zb->setText(wornText(user, rec.dwPos));
    if (auto* exp = row.optionalChild<rt::TextField>("expValue")) exp->setText(treasure->expText());
}

namespace {
// Searches depth first below the renderer and tests a child before going into it, so the row
// symbol is found ahead of any "spr_" sprite nested inside it. The rfind at 0 is a starts-with
// test.
KiroSprite* rowIn(rt::DisplayObject* renderer) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(renderer);
    if (!box) return nullptr;
    for (const auto& child : box->children()) {
        if (auto* k = dynamic_cast<KiroSprite*>(child.get()); k && k->spriteName.rfind("spr_", 0) == 0) return k;
        if (auto* inner = rowIn(child.get())) return inner;
    }
    return nullptr;
}
}  // namespace

KiroSprite* PickerRows::rowAt(const rt::List* list, int index) {
    // A null renderer passes through the cast in rowIn() and comes back as null.
    return list ? rowIn(list->rendererForIndex(index)) : nullptr;
}

// Items that are not PickerRow are left out, so an index here matches the list's index only when
// there are none of those.
std::vector<std::int32_t> PickerRows::positions(const rt::ListCollection& rows) {
    std::vector<std::int32_t> out;
    for (const auto& item : rows.items())
        if (const auto* r = std::any_cast<PickerRow>(&item)) out.push_back(r->pos());
    return out;
}

}  // namespace game
