#pragma once
#include <vector>

#include "runtime/signal/Signal.h"

namespace game {

class Buff;
class EffectData;
class EffectRender;

// What an effect layer plays for: the effect requests queued on a fighter (taken last
// first, every display frame), the fighter's layer, and its buff-cleared signal. A fighter
// of the idle battle is one.
class EffectTarget {
public:
    virtual ~EffectTarget() = default;
    void pushEff(EffectData* effect) { effects.push_back(effect); }

    std::vector<EffectData*> effects;
    EffectRender* effectRender = nullptr;
    rt::Signal<const Buff&> clearBuff;
};

}  // namespace game
