#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// A story dialogue ended.
class EndStorySignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "EndStorySignal";
};

}  // namespace game
