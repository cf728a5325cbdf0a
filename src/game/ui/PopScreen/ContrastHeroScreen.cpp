/*
 * Shows the heroes of two players and reports the one picked from either list. setHeroInfo()
 * builds the layout if needed, copies both hero lists and fills two collections with (side, index)
 * pairs; the list controls pass such a pair to drawRow() to make a row. A row's button leads to
 * choose(), which dispatches ckSignal with the side and the hero and then closes the screen. Side
 * 0 is the user and side 1 the opponent throughout.
 */
#include "game/ui/PopScreen/ContrastHeroScreen.h"

#include <any>
#include <string>
#include <utility>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/classes/SOfflinePlayerInfoPvpToClient.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// Indexed by side. The names also prefix child paths, so the list of side 1 is found as
// "Info/HeroList".
constexpr const char* kSides[2] = {"MyInfo", "Info"};
using RowRef = std::pair<std::int32_t, std::size_t>;  // side, index into that side's heroes
}  // namespace

ContrastHeroScreen::ContrastHeroScreen()
    : data_{std::make_shared<rt::ListCollection>(), std::make_shared<rt::ListCollection>()} {
    ckSignal = creatSignal<std::int32_t, HeroPtr>();
}

void ContrastHeroScreen::initialize() {
    BaseUI::initialize();
    build();
}

void ContrastHeroScreen::build() {
    // Reached from both initialize() and setHeroInfo(), whichever comes first; the later call must
    // not build the layout or connect the taps a second time.
    if (layout()) return;
    buildLayout(FirstLoadLayout::kLibrary, "spr_contrastHero");
    onTap(find<FendraButton>("Btn_close"), [this] { close(); });
    for (std::int32_t s = 0; s < 2; ++s) {
        auto* list = find<FendraList>(std::string(kSides[s]) + "/HeroList");
        if (!list) continue;
        // The rows' view buttons take their own taps.
        list->drawRowsWith(
            [this](const std::any& data, const std::string& symbol, rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
                // The pointer form of any_cast gives null for an item of another type, so such an
                // item draws no row instead of throwing.
                const auto* row = std::any_cast<RowRef>(&data);
                return row ? drawRow(row->first, row->second, symbol, taps) : nullptr;
            },
            FendraList::RowTap::ButtonsAndRow);
        list->setDataProvider(data_[s]);
    }
}

KiroSprite* ContrastHeroScreen::side(std::int32_t s) const { return find<KiroSprite>(kSides[s ? 1 : 0]); }

void ContrastHeroScreen::setHeroInfo(const UserData& user, const SOfflinePlayerInfoPvpToClient& opponent,
                                     const std::vector<HeroPtr>& heroes) {
    build();
    // Both lists are replaced before the collections are refilled below, because drawRow() looks
    // each pair up in heroes_.
    heroes_[0] = user.getActiveHero();
    heroes_[1] = heroes;
    const std::string names[2] = {user.AvatarInfo ? user.AvatarInfo->szPlayerName : std::string(),
                                  opponent.szPlayerName};
    const std::int32_t fights[2] = {user.getAllFight(), opponent.dwMight};
    for (std::int32_t s = 0; s < 2; ++s) {
        const std::string box = kSides[s];
        if (auto* t = find<rt::TextField>(box + "/PlayerName")) t->setText(names[s]);
        if (auto* t = find<rt::TextField>(box + "/PlayerFighting")) t->setText(std::to_string(fights[s]));
        data_[s]->removeAll();
        for (std::size_t i = 0; i < heroes_[s].size(); ++i) data_[s]->addItem(RowRef{s, i});
    }
}

std::shared_ptr<rt::DisplayObject> ContrastHeroScreen::drawRow(std::int32_t s, std::size_t index,
                                                               const std::string& symbol, rt::ConnectionBag& taps) {
    // A pair holds an index, not the hero itself, so one past the current list, or one that finds
    // a null hero, draws nothing.
    if (index >= heroes_[s].size() || !heroes_[s][index]) return nullptr;
    const auto& hero = *heroes_[s][index];
    const auto& rec = *hero.sHeroInfoToClient;
    auto spr = layoutSprite(FirstLoadLayout::kLibrary, symbol);
    if (auto* img = spr->getImageLoader("img"))
        if (auto icon = IntegrateManager::getIcon(hero.hero())) img->addChild(icon);
    if (auto* t = spr->getTextField("Hname"))
        t->setText(IntegrateManager::GetClassQualItemName(hero.HeroName(), rec.dwClass, hero.ColorType()));
    if (auto* t = spr->getTextField("Hlv")) t->setText("Lv." + std::to_string(rec.dwLevel));
    // The connection goes into the bag the list supplies for this row. The tap carries the index,
    // which choose() checks again against the list of that moment.
    if (auto* b = spr->getButton("chakan")) taps.add(b->onTriggered().add([this, s, index] { choose(s, index); }));
    return spr;
}

void ContrastHeroScreen::choose(std::int32_t s, std::size_t index) {
    const auto& list = heroes_[s ? 1 : 0];
    if (index >= list.size()) return;
    auto hero = list[index];  // close() may be what drops the last owner of the row
    // Must come before close(), which removes the listeners from ckSignal.
    ckSignal->dispatch(s ? 1 : 0, hero);
    close();
}

void ContrastHeroScreen::close() {
    // Listeners last for one showing: whoever opens the screen again has to connect to ckSignal
    // again.
    ckSignal->removeAll();
    BaseUI::close();
}

}  // namespace game
