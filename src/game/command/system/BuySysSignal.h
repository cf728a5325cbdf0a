#pragma once
#include <string>

#include "runtime/signal/Signal.h"

namespace game {

// A purchase of a system resource, by its kind ("tili": stamina).
class BuySysSignal : public rt::Signal<std::string> {
public:
    static constexpr const char* kName = "BuySysSignal";
};

}  // namespace game
