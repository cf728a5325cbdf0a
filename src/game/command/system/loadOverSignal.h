#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// A screen's asset load ended or failed.
class loadOverSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "loadOverSignal";
};

}  // namespace game
