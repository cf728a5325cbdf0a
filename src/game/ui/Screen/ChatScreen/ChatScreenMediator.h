#pragma once
#include "game/ui/Screen/ChatScreen/ChatScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ChatScreenMediator : public BaseScreenMediatorOf<ChatScreen> {
public:
    using BaseScreenMediatorOf<ChatScreen>::BaseScreenMediatorOf;
};

}  // namespace game
