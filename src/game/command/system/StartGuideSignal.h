#pragma once
#include <cstdint>

#include "runtime/signal/Signal.h"

namespace game {

// One step of the new-player guide.
class StartGuideSignal : public rt::Signal<std::int32_t> {
public:
    static constexpr const char* kName = "StartGuideSignal";
};

}  // namespace game
