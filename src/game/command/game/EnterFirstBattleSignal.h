#pragma once
#include "runtime/signal/Signal.h"

namespace game {

// The scripted first battle.
class EnterFirstBattleSignal : public rt::Signal<> {
public:
    static constexpr const char* kName = "EnterFirstBattleSignal";
};

}  // namespace game
