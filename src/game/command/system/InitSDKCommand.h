#pragma once
#include <functional>

#include "runtime/context/Command.h"
#include "runtime/display/Stage.h"

namespace game {

// Starts the channel SDK where the launcher has not; without a platform the ready callback
// runs at once.
class InitSDKCommand : public rt::Command {
public:
    void execute(rt::Stage& stage, const std::function<void()>& initCallBack);
};

}  // namespace game
