#pragma once
#include <functional>

#include "runtime/signal/Signal.h"

namespace game {

// The first load starts; the payload takes the progress ratio 0..1.
class StartLoadSignal : public rt::Signal<std::function<void(double)>> {
public:
    static constexpr const char* kName = "StartLoadSignal";
};

}  // namespace game
