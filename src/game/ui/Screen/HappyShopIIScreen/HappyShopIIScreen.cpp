/*
 * Takes an encounter's position as the shop type and sets the shared shop view up for a single
 * shop, with a fixed header frame and the tab bar hidden.
 */
#include "game/ui/Screen/HappyShopIIScreen/HappyShopIIScreen.h"

#include "game/components/FendraTab.h"
#include "game/model/game/DescoveryData.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

HappyShopIIScreen::HappyShopIIScreen() : HappyShopView(NAME) {}

void HappyShopIIScreen::setUINeedValue(const DescoveryData& record) { shopType_ = record.sDescoveryInfoToClient.dwPos; }

void HappyShopIIScreen::initialize() {
    HappyShopView::initialize();
    if (auto* head = find<rt::LayoutMovieClip>("head")) head->gotoAndStop("jlt");
    if (auto* tab = find<FendraTab>("tab_shangcheng")) tab->setVisible(false);  // one shop, no tabs
}

}  // namespace game
