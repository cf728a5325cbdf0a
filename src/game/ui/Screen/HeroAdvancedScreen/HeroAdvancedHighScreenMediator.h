#pragma once
#include <cstdint>

#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedHighScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Sends the deify, breakthrough or sanctify (23_16, modal); on success plays the result
// and returns to the advance view, whose back target stays as its opener set it.
class HeroAdvancedHighScreenMediator : public BaseScreenMediatorOf<HeroAdvancedHighScreen> {
public:
    using BaseScreenMediatorOf<HeroAdvancedHighScreen>::BaseScreenMediatorOf;
    BaseScreen* onClose() override;

private:
    void subscribe() override;
    void onAdvanced(std::int32_t heroPos);
};

}  // namespace game
