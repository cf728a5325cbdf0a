#pragma once
#include "game/ui/Screen/SalaryAwardScreen/SalaryAwardScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class SalaryAwardScreenMediator : public BaseScreenMediatorOf<SalaryAwardScreen> {
public:
    using BaseScreenMediatorOf<SalaryAwardScreen>::BaseScreenMediatorOf;
};

}  // namespace game
