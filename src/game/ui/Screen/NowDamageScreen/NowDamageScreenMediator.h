#pragma once
#include "game/ui/Screen/NowDamageScreen/NowDamageScreen.h"
#include "game/ui/Screen/WorldBossScreen/BossPopUpMediator.h"

namespace game {

// Asks the ranking (28_22) at every show; the reply's rows replace the list.
class NowDamageScreenMediator : public BossPopUpMediator<NowDamageScreen> {
public:
    using BossPopUpMediator::BossPopUpMediator;
    void onInit() override;
};

}  // namespace game
