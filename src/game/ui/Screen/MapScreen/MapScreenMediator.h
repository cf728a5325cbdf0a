#pragma once
#include <cstdint>
#include <string>

#include "game/ui/Screen/MapScreen/MapScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// The checkpoint map's requests by the type of its section: a storehouse dungeon's fight
// (the storehouse battle entry), give-up (44_9, after a dialog) and award (44_7); an
// exploration dungeon's fight, give-up (34_13) and award (34_11). Rows are drawn again
// 100 ms after each show.
class MapScreenMediator : public BaseScreenMediatorOf<MapScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    static constexpr std::int64_t kRedrawMs = 100;
    void onInit() override;

private:
    void subscribe() override;
    void onBtn(const std::string& name, std::int32_t mapId);
    void onAward();
    void giveUpStorehouse();
    void closeMap();
    // Stamina left for a fight; without it the stamina purchase is offered.
    bool hasStamina();
};

}  // namespace game
