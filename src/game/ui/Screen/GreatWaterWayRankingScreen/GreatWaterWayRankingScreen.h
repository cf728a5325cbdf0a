#pragma once
#include "game/ui/base/BaseScreen.h"

namespace game {

// The voyage trial's ranking ("spr_greatWaterWayRankingScreen"): its layout only.
class GreatWaterWayRankingScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "GreatWaterWayRankingScreen";
    static constexpr const char* kLayout = "GreatWaterWay";
    GreatWaterWayRankingScreen();

protected:
    void initialize() override;
};

}  // namespace game
