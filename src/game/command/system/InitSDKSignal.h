#pragma once
#include <functional>
#include "runtime/display/Stage.h"

#include "runtime/signal/Signal.h"

namespace game {

// Start the channel SDK on the native stage; the callback runs once it is ready.
class InitSDKSignal : public rt::Signal<rt::Stage&, std::function<void()>> {
public:
    static constexpr const char* kName = "InitSDKSignal";
};

}  // namespace game
