#pragma once
#include <string>

#include "runtime/signal/Signal.h"

namespace game {

// Music of a screen, by the screen's short class name.
class ChangeBGMSignal : public rt::Signal<std::string> {
public:
    static constexpr const char* kName = "ChangeBGMSignal";
};

}  // namespace game
