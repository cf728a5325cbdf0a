#pragma once
#include <functional>

#include "runtime/context/Command.h"
#include "runtime/display/Stage.h"

namespace game {

// Starts the channel SDK where the launcher has not. This build uses no platform
// (Config.usePlatform false on the desktop), so the ready callback runs at once; with a
// platform configured the SDK bridges are missing and that is logged.
class InitSDKCommand : public rt::Command {
public:
    void execute(rt::Stage& stage, const std::function<void()>& initCallBack);
};

}  // namespace game
