#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/skill/SkillResultManager.h"
#include "runtime/context/Command.h"

namespace rt {
class Injector;
class TweenManager;
}  // namespace rt

namespace game {

class FightHP;
class Skill;

// Resolves one cast: selects allies and enemies by the skill's target rules, schedules the
// hit, flight and casting effects, and runs every result on every target at once.
class FightDamageCommand : public rt::Command {
public:
    explicit FightDamageCommand(rt::Injector& injector);
    explicit FightDamageCommand(SkillResultManager& results);

    void execute(FightHP& a, const std::vector<std::shared_ptr<FightHP>>& all, const Skill& skill);

private:
    // Applies the skill's results for that side to one target, with its hit effect, sound
    // and flight effect (none when `flight` is empty).
    void apply(FightHP& a, FightHP& t, const SkillResultManager::CastPlan& plan, bool enemy, std::string_view flight,
               double extraDelay);

    SkillResultManager& results_;
    rt::TweenManager& tweens_;
};

}  // namespace game
