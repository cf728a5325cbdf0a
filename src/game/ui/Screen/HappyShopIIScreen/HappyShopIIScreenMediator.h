#pragma once
#include "game/ui/Screen/HappyShopIIScreen/HappyShopIIScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// On each show asks for the encounter shop's contents (35_3 with its position) and hears
// the push of that type while shown, keeping the list's scroll; buys and refreshes as the
// other strange shops. Shown without an encounter it sends nothing and lists nothing.
class HappyShopIIScreenMediator : public BaseScreenMediatorOf<HappyShopIIScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void shown(const SStrangeShopInfoToClient& info, bool keepScroll);
};

}  // namespace game
