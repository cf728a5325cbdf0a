/*
 * Turns the arguments (stat name, flat amount, percent) into one amount, which execute adds to the
 * target's augment and clear takes off again.
 */
#include "game/skill/ChangeNature.h"

#include "game/skill/FightHP.h"
#include "game/utils/MathUtils.h"

namespace game {
namespace {

// Reads the base field, not the augmented stat, so other augments don't disturb the amount taken
// off later: flat 5, base 200 and percent 10 give 25 both times while the base stands.
std::int32_t amountOf(const FightHP& t, std::span<const std::string_view> args, std::int32_t flat,
                      std::int32_t percent) {
    const std::string_view name = args.empty() ? std::string_view() : args[0];
    return MathUtils::ToInt32(double(flat) + double(t.fighter().field(name)) * percent / 100);
}

}  // namespace

void ChangeNature::execute(const SkillRun& run) {
    BaseSkill::execute(run);
    if (!target_) return;
    target_->addNatureAugment(textArg(run.args, 0),
                              amountOf(*target_, run.args, intArg(run.numbers, 1), intArg(run.numbers, 2)));
}

void ChangeNature::clear(const SkillStop& stop) {
    BaseSkill::clear(stop);
    if (!target_) return;
    target_->subductionNatureAugment(textArg(stop.args, 0),
                                     amountOf(*target_, stop.args, intArg(stop.numbers, 1), intArg(stop.numbers, 2)));
}

}  // namespace game
