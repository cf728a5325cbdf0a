#pragma once
#include <string>

#include "runtime/signal/Signal.h"

namespace game {

// A guide step's voice.
class PlayGuideSoundSignal : public rt::Signal<std::string> {
public:
    static constexpr const char* kName = "PlayGuideSoundSignal";
};

}  // namespace game
