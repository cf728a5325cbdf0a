#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// A chat line arrived.
class AddChatInfoSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "AddChatInfoSignal";
};

}  // namespace game
