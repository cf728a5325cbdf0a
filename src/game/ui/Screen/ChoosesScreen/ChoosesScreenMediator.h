#pragma once
#include "game/ui/Screen/ChoosesScreen/ChoosesScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Closes the multi-select picker by its back link when it is done.
class ChoosesScreenMediator : public BaseScreenMediatorOf<ChoosesScreen> {
public:
    using BaseScreenMediatorOf<ChoosesScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
};

}  // namespace game
