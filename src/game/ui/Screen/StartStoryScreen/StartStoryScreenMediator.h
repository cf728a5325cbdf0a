#pragma once
#include "game/ui/Screen/StartStoryScreen/StartStoryScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// On every show: plays the opening story, and when it ends prepares the scripted first battle
// (and, with no battle screen to show it, goes on at home).
class StartStoryScreenMediator : public BaseScreenMediatorOf<StartStoryScreen> {
public:
    static constexpr int kOpeningStory = 100101;
    using BaseScreenMediatorOf::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void goOnWithoutBoard();
};

}  // namespace game
