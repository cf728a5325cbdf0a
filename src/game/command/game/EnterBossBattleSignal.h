#pragma once
#include <cstdint>

#include "runtime/signal/Signal.h"

namespace game {

// Boss fight: id, boss level, remaining HP, fight bonus.
class EnterBossBattleSignal : public rt::Signal<std::int32_t, std::int32_t, std::int32_t, std::int32_t> {
public:
    static constexpr const char* kName = "EnterBossBattleSignal";
};

}  // namespace game
