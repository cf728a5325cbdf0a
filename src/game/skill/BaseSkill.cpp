/*
 * Holds what the result handlers share: execute and clear copy a call's context into the fields,
 * while the arguments stay in the call's spans and are read through the static helpers.
 */
#include "game/skill/BaseSkill.h"

#include <charconv>

namespace game {

void BaseSkill::execute(const SkillRun& run) {
    delay_ = run.delay;
    fightHP_ = run.fightHP;
    target_ = run.target;
}

void BaseSkill::clear(const SkillStop& stop) {
    isDispose_ = stop.isDispose;
    buff_ = stop.buff;
    index_ = stop.index;
    fightHP_ = stop.fightHP;
    target_ = stop.target;
}

std::int32_t BaseSkill::numberOf(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    std::int32_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Trailing text is ignored, so "12a" gives 12, while a number too large for 32 bits gives 0.
    return r.ec == std::errc() ? v : 0;
}

std::string_view BaseSkill::textArg(std::span<const std::string_view> args, std::size_t i) {
    return i < args.size() ? args[i] : std::string_view();
}

}  // namespace game
