#pragma once
#include <string>

#include "game/ui/Screen/BossListScreen/BossListScreen.h"
#include "game/ui/Screen/WorldBossScreen/BossPopUpMediator.h"

namespace game {

// The picker's choice opens the world boss behind its level gate ("WorldBossScreen_bxlz"
// for 8001, "_ssjl" for 8002), sets the boss once that screen is built and closes; a
// refused gate leaves the picker open with the gate's toast.
class BossListScreenMediator : public BossPopUpMediator<BossListScreen> {
public:
    using BossPopUpMediator::BossPopUpMediator;

private:
    void subscribe() override;
    void onSelect(const std::string& button);
};

}  // namespace game
