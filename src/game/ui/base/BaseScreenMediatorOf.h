#pragma once
#include "game/ui/base/BaseScreen.h"
#include "game/ui/base/BaseScreenMediator.h"

namespace game {

// A screen mediator for views of exactly type V (the view map's key).
template <class V>
class BaseScreenMediatorOf : public BaseScreenMediator {
public:
    using BaseScreenMediator::BaseScreenMediator;

protected:
    V& view() const { return *static_cast<V*>(viewPointer()); }
    BaseScreen& mediated() const final { return view(); }
};

}  // namespace game
