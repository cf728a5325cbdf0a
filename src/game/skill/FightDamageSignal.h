#pragma once
#include <memory>
#include <vector>

#include "runtime/signal/Signal.h"

namespace game {

class FightHP;
class Skill;

// A fighter casts a skill: (acting fighter, every fighter of the fight, the skill). Its
// command resolves the whole cast before the dispatch returns.
class FightDamageSignal : public rt::Signal<FightHP&, const std::vector<std::shared_ptr<FightHP>>&, const Skill&> {
public:
    static constexpr const char* kName = "FightDamageSignal";
};

}  // namespace game
