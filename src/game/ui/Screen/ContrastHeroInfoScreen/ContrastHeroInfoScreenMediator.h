#pragma once
#include "game/ui/Screen/ContrastHeroInfoScreen/ContrastHeroInfoScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ContrastHeroInfoScreenMediator : public BaseScreenMediatorOf<ContrastHeroInfoScreen> {
public:
    using BaseScreenMediatorOf<ContrastHeroInfoScreen>::BaseScreenMediatorOf;
};

}  // namespace game
