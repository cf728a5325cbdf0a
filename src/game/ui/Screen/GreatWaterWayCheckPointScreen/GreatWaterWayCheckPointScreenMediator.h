#pragma once
#include <string>

#include "game/ui/Screen/GreatWaterWayCheckPointScreen/GreatWaterWayCheckPointScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class Map;

// Shows the routes of the current stage on every show, the pending card draw first; a route
// enters its voyage fight, the reset (39_13) returns to the entry screen. It also speaks for
// the two pop-ups of the trial: the card draw (39_11) and the cheer (39_7).
class GreatWaterWayCheckPointScreenMediator : public BaseScreenMediatorOf<GreatWaterWayCheckPointScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void onBtn(const std::string& name);
    void onRoute(const Map& map);
    void onDraw();
    void onCheer(const std::string& name);
    void allClear();

    bool cardShown_ = false;
};

}  // namespace game
