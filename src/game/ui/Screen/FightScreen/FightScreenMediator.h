#pragma once
#include "game/ui/Screen/FightScreen/FightScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ModelData;

// Drives the board on the board screen for testers: an 8 by 5 board in the screen's
// container, started on show, a new round after each round end, stars from every
// cleared tile, a shake when the combo fight starts; the buttons switch auto-play, skip
// the round, pause the round clock and set the tweening speed.
class FightScreenMediator : public BaseScreenMediatorOf<FightScreen> {
public:
    static constexpr float kBoardX = 40;
    static constexpr float kBoardY = 660;
    static constexpr double kBoardWidth = 640;
    static constexpr double kBoardHeight = 400;
    static constexpr double kNextRoundSec = 1;
    static constexpr int kTesterDifficulty = 50;

    using BaseScreenMediatorOf<FightScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onInit() override;
    void onLeave() override;
    ModelData& board() const;
};

}  // namespace game
