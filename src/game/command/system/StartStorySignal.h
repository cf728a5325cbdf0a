#pragma once
#include <cstdint>
#include <string>

#include "runtime/signal/Signal.h"

namespace game {

// Story kind ("startfight", "endfight", "id" or "Del") and story id.
class StartStorySignal : public rt::Signal<std::string, std::int32_t> {
public:
    static constexpr const char* kName = "StartStorySignal";
};

}  // namespace game
