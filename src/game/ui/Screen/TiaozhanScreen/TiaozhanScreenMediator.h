#pragma once
#include <vector>

#include "game/ui/Screen/TiaozhanScreen/TiaozhanScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Fills the hub's tiles with the tries of the moment on every show (a redraw on a player
// update keeps those counts) and opens the tapped tile's screen, behind the level gate,
// or its pop-up.
class TiaozhanScreenMediator : public BaseScreenMediatorOf<TiaozhanScreen> {
public:
    using BaseScreenMediatorOf<TiaozhanScreen>::BaseScreenMediatorOf;
    // Daily arena fights and plunder tries, fixed in the client.
    static constexpr std::int32_t kDailyFights = 15;

    // The seven tiles with the player's counts now.
    std::vector<ErjiObject> tiles() const;

private:
    void subscribe() override;
    void onInit() override;
    void onOpen(const ErjiObject& tile);
};

}  // namespace game
