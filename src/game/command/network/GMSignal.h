#pragma once
#include <string>

#include "runtime/signal/Signal.h"

namespace game {

// A game-master command.
class GMSignal : public rt::Signal<std::string> {
public:
    static constexpr const char* kName = "GMSignal";
};

}  // namespace game
