/*
 * Fills a page list and an icon strip with one side's heroes and selects the hero the caller asked
 * for. Both setters store the opponent and the level first, then pass a name, a hero list and a
 * way to find that hero to show. Before the build, show only stores its arguments; initialize
 * binds the two lists and calls it again with them.
 */
#include "game/ui/Screen/ContrastHeroInfoScreen/ContrastHeroInfoScreen.h"

#include <utility>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"
#include "game/network/packets/classes/SOfflinePlayerInfoPvpToClient.h"
#include "game/ui/Screen/HerosScreen/HeroPage.h"
#include "runtime/display/TextField.h"

namespace game {

ContrastHeroInfoScreen::ContrastHeroInfoScreen() : BaseScreen(NAME, kAssetGroup) { backSignal = creatSignal<>(); }

void ContrastHeroInfoScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_ContrastHeroInfo");
    onTap(find<FendraButton>("Btn_fanhui"), [this] { backSignal->dispatch(); });
    pages_.bind(
        find<FendraList>("List_hero"), find<FendraList>("List_littleIcon"),
        [this](const HeroPtr& hero, rt::ConnectionBag& taps) { return drawPage(hero, taps); },
        [this](const HeroPtr& hero) -> rt::DisplayObjectPtr {
            auto entry = layoutSprite(kLayout, "spr_stripEntry");
            HeroPage::drawStrip(*entry, *hero, true);
            return entry;
        },
        nullptr, listeners());
    // Replays what a setter stored before the build. shown_ is passed by value, so the move back
    // into the member works on a copy. If no setter has run yet, this shows an empty name and no
    // heroes.
    show(name_, shown_, at_, bySlot_);
}

rt::DisplayObjectPtr ContrastHeroInfoScreen::drawPage(const HeroPtr& hero, rt::ConnectionBag& taps) {
    auto page = layoutSprite(kLayout, "spr_contrastHeroPage");
    HeroPageRules rules;
    rules.levelLock = levelLock;
    rules.level = lv_;
    rules.lockLabelWithText = false;
    rules.nameQuality = kNameQuality;
    HeroPage::draw(*page, hero, rules, taps);
    return page;
}

void ContrastHeroInfoScreen::show(const std::string& name, std::vector<HeroPtr> heroes, const HeroPtr& at, bool bySlot) {
    name_ = name;
    shown_ = std::move(heroes);
    at_ = at;
    bySlot_ = bySlot;
    if (!isInitialized()) return;  // the build shows it
    if (auto* t = layout() ? layout()->optionalChild<rt::TextField>("PlayerName") : nullptr) t->setText(name_);
    pages_.fill(shown_, 0);
    if (!at_) return;
    // -1 stands for a hero without a server record.
    const std::int32_t slot = at_->sHeroInfoToClient ? at_->sHeroInfoToClient->dwPos : -1;
    const HeroFightInfo* same = at_.get();
    // The own line-up holds other objects than the opponent's, so it is matched by slot: a hero
    // with dwPos 2 selects the own hero with dwPos 2. The opponent's side is matched by identity,
    // so the hero must be one of the list's own objects.
    pages_.selectWhere([&](const HeroFightInfo& h) { return bySlot_ ? h.sHeroInfoToClient->dwPos == slot : &h == same; });
}

void ContrastHeroInfoScreen::setHeroData(Opponent opponent, std::vector<HeroPtr> heroes, const HeroPtr& hero) {
    _hero = std::move(opponent);
    _list = std::move(heroes);
    // Set before show, because drawPage reads lv_ when it draws a page.
    lv_ = _hero ? _hero->dwLevel : 0;
    show(_hero ? _hero->szPlayerName : std::string(), _list, hero, false);
}

void ContrastHeroInfoScreen::setMyData(const UserData& user, const HeroPtr& hero, Opponent opponent,
                                       std::vector<HeroPtr> heroes) {
    _hero = std::move(opponent);
    _list = std::move(heroes);
    lv_ = user.AvatarInfo ? user.AvatarInfo->dwPlayerLevel : 0;
    show(user.AvatarInfo ? user.AvatarInfo->szPlayerName : std::string(), user.getActiveHero(), hero, true);
}

}  // namespace game
