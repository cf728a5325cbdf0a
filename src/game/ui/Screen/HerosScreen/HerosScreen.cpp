/*
 * Builds the line-up layout and turns its presses into signals, leaving what they lead to to the
 * listeners. HeroPages keeps the pages and strip together, while HeroPage draws their contents by
 * the rules set here. The strip index is stored in perPage when a button or gear slot is pressed,
 * and the next setCollection hands it back, so the player returns to the same hero. The layout
 * must be built before the lists are bound, as they are looked up in it.
 */
#include "game/ui/Screen/HerosScreen/HerosScreen.h"

#include <algorithm>
#include <utility>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"

namespace game {

HerosScreen::HerosScreen() : BaseScreen(NAME, kAssetGroup) {
    btnSignal = creatSignal<const std::string&, HeroPtr>();
    bzSignal = creatSignal<>();
    huanzhuangSignal = creatSignal<const std::string&, std::int32_t>();
    pageSignal = creatSignal<HeroPtr>();
}

void HerosScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_HerosScreen");
    littleList = find<FendraList>("List_littleIcon");
    pages_.bind(
        find<FendraList>("List_hero"), littleList, [this](const HeroPtr& hero, rt::ConnectionBag& taps) { return drawPage(hero, taps); },
        [this](const HeroPtr& hero) -> rt::DisplayObjectPtr {
            auto entry = layoutSprite(kLayout, "spr_stripEntry");
            HeroPage::drawStrip(*entry, *hero, false);
            return entry;
        },
        [this](const HeroPtr& hero) { pageSignal->dispatch(hero); }, listeners());
    // The name is copied into its handler as a string, which later tells `pressed` which button it
    // was.
    for (const char* name : {"Btn_hj", "Btn_jj", "Btn_sj", "Btn_bz"})
        onTap(find<FendraButton>(name), [this, n = std::string(name)] { pressed(n); });
}

void HerosScreen::pressed(const std::string& name) {
    // Without a selection the index is -1, which is stored as 0.
    perPage = std::max(0, selectedIndex());
    if (name == "Btn_bz") return bzSignal->dispatch();
    // These buttons need a hero, so with an empty line-up the press raises no signal; "Btn_bz"
    // above works without one.
    if (auto hero = selectedHero()) btnSignal->dispatch(name, hero);
}

rt::DisplayObjectPtr HerosScreen::drawPage(const HeroPtr& hero, rt::ConnectionBag& taps) {
    auto page = layoutSprite(kLayout, "spr_heroPage");
    HeroPageRules rules;
    rules.levelLock = levelLock;
    // Before the player's data is there the level counts as 0, which keeps the three locks shown.
    rules.level = userData && userData->AvatarInfo ? userData->AvatarInfo->dwPlayerLevel : 0;
    rules.bag = userData;
    rules.symbol = [this](const std::string& symbol) -> std::shared_ptr<rt::DisplayObject> {
        return layoutSprite(kLayout, symbol);
    };
    // Remembers the index before dispatching, because the listener may change the screen at once.
    rules.onSlot = [this](const std::string& kind, std::int32_t pos) {
        perPage = std::max(0, selectedIndex());
        huanzhuangSignal->dispatch(kind, pos);
    };
    HeroPage::draw(*page, hero, rules, taps);
    return page;
}

// perPage may be past the end when the line-up has become shorter; fill then selects entry 0.
void HerosScreen::setCollection(std::vector<HeroPtr> list) {
    pages_.fill(std::move(list), perPage);
}

// Looks the hero up by its slot, as the strip index need not equal the slot number.
void HerosScreen::scrollToPos(std::int32_t pos, double) {
    pages_.selectWhere([pos](const HeroFightInfo& h) { return h.sHeroInfoToClient->dwPos == pos; });
}

void HerosScreen::selectFirst() { pages_.select(0, true); }

void HerosScreen::setFormationLook(bool up) {
    if (auto* b = button("Btn_bz")) b->setActive(up);
}

void HerosScreen::setAdvanceGlow(bool on) {
    if (auto* b = button("Btn_jj")) b->isShowFG(on);
}

// Null until the layout exists or when it has no such button, so the two look setters above can be
// called early.
FendraButton* HerosScreen::button(const std::string& name) const {
    return layout() ? layout()->optionalChild<FendraButton>(name) : nullptr;
}

}  // namespace game
