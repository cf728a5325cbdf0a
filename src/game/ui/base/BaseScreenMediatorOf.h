#pragma once
#include "game/ui/base/BaseScreenMediator.h"

namespace game {

// A screen mediator for views of exactly type V (the view map's key).
template <class V>
class BaseScreenMediatorOf : public BaseScreenMediator {
public:
    using BaseScreenMediator::BaseScreenMediator;
    void onRegister() override {
        attach(view());
        BaseScreenMediator::onRegister();
    }

protected:
    V& view() const { return *static_cast<V*>(viewPointer()); }
};

}  // namespace game
