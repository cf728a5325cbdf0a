#pragma once
#include "game/manager/UIManager.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// The mediator base of the world boss's pop-ups: a pop-up is centred once built (its
// layout comes after its first show began), and closing takes it off the pop-up layer
// and changes no screen. Opened by name on the content navigator, one goes back as
// any screen does, since leaving the navigator would leave it empty.
template <class V>
class BossPopUpMediator : public BaseScreenMediatorOf<V> {
public:
    using BaseScreenMediatorOf<V>::BaseScreenMediatorOf;
    void onInit() override {
        BaseScreenMediatorOf<V>::onInit();
        auto& popUps = this->uiManager.popUps();
        if (popUps.isPopUp(&this->view())) popUps.centerPopUp(this->view());
    }
    BaseScreen* onClose() override {
        V& v = this->view();
        if (!this->uiManager.popUps().isPopUp(&v)) return BaseScreenMediatorOf<V>::onClose();
        v.close();
        return nullptr;
    }
};

}  // namespace game
