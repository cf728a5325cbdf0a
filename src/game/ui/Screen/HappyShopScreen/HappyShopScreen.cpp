/*
 * Switches the shared shop view between two shops by its tab bar. A tab change moves the header to
 * the frame named after the button, then setIndex() stores the shop type and raises listSignal.
 */
#include "game/ui/Screen/HappyShopScreen/HappyShopScreen.h"

#include "game/components/FendraTab.h"
#include "runtime/controls/Button.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

HappyShopScreen::HappyShopScreen() : HappyShopView(NAME) { listSignal = creatSignal<>(); }

void HappyShopScreen::initialize() {
    HappyShopView::initialize();
    tab_shangcheng = find<FendraTab>("tab_shangcheng");
    if (!tab_shangcheng) return;
    // The header names the shop shown: its frames are labelled after the tab buttons.
    head_ = find<rt::LayoutMovieClip>("head");
    auto showHead = [this] {
        auto* b = tab_shangcheng->toggleGroup.selectedItem();
        if (head_ && b) head_->gotoAndStop(b->name());
    };
    // The listener below hears changes only, so the tab selected at the start needs this call. It
    // sets the header without raising listSignal.
    showHead();
    listeners() += tab_shangcheng->toggleGroup.onChange().add([this, showHead] {
        showHead();
        auto* b = tab_shangcheng->toggleGroup.selectedItem();
        if (!b) return;
        if (b->name() == "Btn_yx") setIndex(StrangeShop::kPrestige);
        else if (b->name() == "Btn_sm") setIndex(StrangeShop::kMystery);
    });
}

void HappyShopScreen::selectShopTab(int position) {
    if (tab_shangcheng) tab_shangcheng->toggleGroup.setSelectedIndex(position);
}

int HappyShopScreen::shopTab() const { return tab_shangcheng ? tab_shangcheng->toggleGroup.selectedIndex() : -1; }

// The signal carries no argument, so the type is stored before it is raised.
void HappyShopScreen::setIndex(std::int32_t type) {
    index_ = type;
    listSignal->dispatch();
}

}  // namespace game
