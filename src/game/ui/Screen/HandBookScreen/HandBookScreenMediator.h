#pragma once
#include <cstdint>

#include "game/ui/Screen/HandBookScreen/HandBookScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Redraws the handbook on every show and composes an entry from its fragments: a hero with
// 23_3, a piece with 24_3; either reply redraws whatever its result.
class HandBookScreenMediator : public BaseScreenMediatorOf<HandBookScreen> {
public:
    using BaseScreenMediatorOf<HandBookScreen>::BaseScreenMediatorOf;

    void onInit() override;
    void onCompose(const Hero* hero, const Equipment* equip, std::int32_t shortfall);

private:
    void subscribe() override;
};

}  // namespace game
