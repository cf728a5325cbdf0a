#pragma once
#include <cstdint>

#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Opens the multi-select picker on the feed array and sends the level-up (23_7, modal);
// on success plays the levels the store's pushes have already given the hero.
class HeroLevelUpScreenMediator : public BaseScreenMediatorOf<HeroLevelUpScreen> {
public:
    using BaseScreenMediatorOf<HeroLevelUpScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onAddHero();
    void onLevelUp();

    std::int32_t levelAtPress_ = 0;
};

}  // namespace game
