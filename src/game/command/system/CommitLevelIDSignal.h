#pragma once
#include <cstdint>

#include "runtime/signal/Signal.h"

namespace game {

// A level id; the formation slots listen directly.
class CommitLevelIDSignal : public rt::Signal<std::int32_t> {
public:
    static constexpr const char* kName = "CommitLevelIDSignal";
};

}  // namespace game
