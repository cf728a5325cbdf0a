#pragma once
#include "game/ui/Screen/KillInfoScreen/KillInfoScreen.h"
#include "game/ui/Screen/WorldBossScreen/BossPopUpMediator.h"

namespace game {

// Asks the report of the boss's last fight (28_14) whenever the opener sets the boss.
class KillInfoScreenMediator : public BossPopUpMediator<KillInfoScreen> {
public:
    using BossPopUpMediator::BossPopUpMediator;

private:
    void subscribe() override;
};

}  // namespace game
