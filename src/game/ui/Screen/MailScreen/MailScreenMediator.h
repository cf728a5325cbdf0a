#pragma once
#include "game/ui/Screen/MailScreen/MailScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class MailScreenMediator : public BaseScreenMediatorOf<MailScreen> {
public:
    using BaseScreenMediatorOf<MailScreen>::BaseScreenMediatorOf;
};

}  // namespace game
