#pragma once
#include <cstdint>

#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Sends the advance (23_9, modal) or, at class 9 and 19, opens the high view; opens the
// duplicate picker; refreshes the advance view on every show.
class HeroAdvancedScreenMediator : public BaseScreenMediatorOf<HeroAdvancedScreen> {
public:
    using BaseScreenMediatorOf<HeroAdvancedScreen>::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void onAdvanced(std::int32_t heroPos, std::int32_t targetPos);
    void onChange();
};

}  // namespace game
