#pragma once
#include "game/ui/Screen/WorldBossScreen/BossPopUpMediator.h"
#include "game/ui/Screen/ZhuzhenScreen/ZhuzhenScreen.h"

namespace game {

// A tapped option sends its cheer (28_10) and the pop-up closes after the reply, refused
// or not. Nothing hands it its options, so when shown without them it offers the
// non-VIP options of the first boss.
class ZhuzhenScreenMediator : public BossPopUpMediator<ZhuzhenScreen> {
public:
    using BossPopUpMediator::BossPopUpMediator;
    void onInit() override;

private:
    void subscribe() override;
    void onCheer(int row);
};

}  // namespace game
