#pragma once
#include "game/network/packets/classes/SGrabPlayerInfoToClient.h"
#include "game/ui/Screen/RoberScreen/RoberScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// The rob list's mediator: asks for the targets of the treasure handed over (28_27) when
// the plunder screen hands one over or "Btn_refresh" is pressed, and robs one: its line-up
// (36_3) goes into the idle battle, or without tries a purchase is asked for.
class RoberScreenMediator : public BaseScreenMediatorOf<RoberScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void askTargets();
    void onRob(const SGrabPlayerInfoToClient& row);

    SGrabPlayerInfoToClient robbed_;
};

}  // namespace game
