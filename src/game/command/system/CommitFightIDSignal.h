#pragma once
#include <cstdint>

#include "runtime/signal/Signal.h"

namespace game {

// The fight id the guide compares with.
class CommitFightIDSignal : public rt::Signal<std::int32_t> {
public:
    static constexpr const char* kName = "CommitFightIDSignal";
};

}  // namespace game
