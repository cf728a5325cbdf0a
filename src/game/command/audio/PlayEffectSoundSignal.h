#pragma once
#include <string>

#include "runtime/signal/Signal.h"

namespace game {

// One sound effect by name.
class PlayEffectSoundSignal : public rt::Signal<std::string> {
public:
    static constexpr const char* kName = "PlayEffectSoundSignal";
};

}  // namespace game
