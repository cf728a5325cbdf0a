#pragma once
#include <functional>

#include "runtime/signal/Signal.h"

namespace game {

class Recharge;

// A recharge through the channel: the row bought (none for the start run), the function
// that refreshes the screen that asked, and isInit (the App Store start run).
class BuyFromPlatformSignal : public rt::Signal<const Recharge*, std::function<void()>, bool> {
public:
    static constexpr const char* kName = "BuyFromPlatformSignal";
};

}  // namespace game
