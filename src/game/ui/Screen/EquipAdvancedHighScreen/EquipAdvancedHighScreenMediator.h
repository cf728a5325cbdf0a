#pragma once
#include "game/ui/Screen/EquipAdvancedHighScreen/EquipAdvancedHighScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Sends the star-up (24_10 eating nothing) and, once the result clip has played, shows
// the refining screen with the piece as the store now holds it.
class EquipAdvancedHighScreenMediator : public BaseScreenMediatorOf<EquipAdvancedHighScreen> {
public:
    using BaseScreenMediatorOf<EquipAdvancedHighScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onAdvanced();
    void onEnd();
};

}  // namespace game
