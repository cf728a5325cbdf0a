#pragma once
#include <cstdint>
#include <string>

#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace rt {
class Injector;
}

namespace game {

class UserData;

// Fetches the trial state once per login, hands over to the stage screen while a run is
// under way, else shows the state; the challenge enters a run (39_3).
class GreatWaterWayScreenMediator : public BaseScreenMediatorOf<GreatWaterWayScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

    // The VIP level's allowance less the attempts used (0 without a state or a VIP row).
    static std::int32_t attemptsLeft(rt::Injector& injector, const UserData& userData);

private:
    void subscribe() override;
    void showState();
    void onBtn(const std::string& name);
};

}  // namespace game
