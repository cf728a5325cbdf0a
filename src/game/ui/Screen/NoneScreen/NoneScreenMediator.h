/*
 * Makes the main UI visible whenever the empty screen's mediator is initialized, once the base
 * class has done its own part.
 */
#pragma once
#include "game/manager/UIManager.h"
#include "game/ui/Screen/NoneScreen/NoneScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class NoneScreenMediator : public BaseScreenMediatorOf<NoneScreen> {
public:
    using BaseScreenMediatorOf<NoneScreen>::BaseScreenMediatorOf;

    void onInit() override {
        BaseScreenMediatorOf::onInit();
        uiManager.setMainVisible(true);
    }
};

}  // namespace game
