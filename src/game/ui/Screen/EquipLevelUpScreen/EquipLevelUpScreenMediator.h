#pragma once
#include <cstdint>

#include "game/ui/Screen/EquipLevelUpScreen/EquipLevelUpScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace rt {
class Stage;
}

namespace game {

// Strengthens once (24_7, answered by 24_9) or automatically: request after request, 500 ms
// apart, with every touch blocked, until the piece reaches the player's level, the server
// refuses, the wait fails or the screen leaves.
class EquipLevelUpScreenMediator : public BaseScreenMediatorOf<EquipLevelUpScreen> {
public:
    static constexpr const char* kCapText = "武器等级不能超过主人的等级。";
    static constexpr std::int64_t kAutoPauseMs = 500;

    using BaseScreenMediatorOf<EquipLevelUpScreen>::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onLeave() override;
    void onLevelUp();
    void onAuto();
    void send();
    void endAuto();
    bool belowCap() const;
    std::int32_t level() const;

    std::int32_t upLevel = 0;
    bool auto_ = false;
    rt::Stage* blocked_ = nullptr;  // the stage whose touches the run holds
};

}  // namespace game
