#pragma once
#include <string>

#include "runtime/signal/Signal.h"

namespace game {

// Badge counts: kind, isMan (full), isDel.
class ShowCountSignal : public rt::Signal<std::string, bool, bool> {
public:
    static constexpr const char* kName = "ShowCountSignal";
};

}  // namespace game
