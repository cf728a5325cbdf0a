#pragma once
#include <cstdint>

#include "game/ui/Screen/PlunderedScreen/PlunderedScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Treasure plunder's mediator: chooses the treasure rows once, redraws on every show and
// player-data update, composes a complete treasure (25_3) and opens the rob list.
class PlunderedScreenMediator : public BaseScreenMediatorOf<PlunderedScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void onHecheng(std::int32_t treasureID);
    void onDuobao(std::int32_t treasureID);
};

}  // namespace game
