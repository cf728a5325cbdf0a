#pragma once
#include <cstdint>

#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Refines by 24_10, picks another duplicate through the single-choice picker, and leads a
// class-9 piece below five stars to the star-up screen.
class EquipAdvancedScreenMediator : public BaseScreenMediatorOf<EquipAdvancedScreen> {
public:
    using BaseScreenMediatorOf<EquipAdvancedScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onAdvanced(std::int32_t equipPos, std::int32_t targetPos);
    void onChange();
};

}  // namespace game
