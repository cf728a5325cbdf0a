#include "game/ui/Screen/HappyShopScreen/HappyShopScreen.h"

#include "game/components/FendraTab.h"
#include "runtime/controls/Button.h"

namespace game {

HappyShopScreen::HappyShopScreen() : HappyShopView(NAME) { listSignal = creatSignal<>(); }

void HappyShopScreen::initialize() {
    HappyShopView::initialize();
    tab_shangcheng = find<FendraTab>("tab_shangcheng");
    if (!tab_shangcheng) return;
    listeners() += tab_shangcheng->toggleGroup.onChange().add([this] {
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

void HappyShopScreen::setIndex(std::int32_t type) {
    index_ = type;
    listSignal->dispatch();
}

}  // namespace game
