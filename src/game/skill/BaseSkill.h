#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

class Buff;
class FightHP;
class SkillResultManager;

// A run of a result: its arguments, then the hit delay (seconds), acting fighter, target,
// and the arguments as integers (numberOf each).
struct SkillRun {
    std::span<const std::string_view> args;
    double delay = 0;
    FightHP* fightHP = nullptr;
    FightHP* target = nullptr;
    std::span<const std::int32_t> numbers;
};
// A stop of a buff's result: its arguments, then disposing, the buff, the entry's index,
// acting fighter, target and the arguments as integers.
struct SkillStop {
    std::span<const std::string_view> args;
    bool isDispose = false;
    const Buff* buff = nullptr;
    std::int32_t index = 0;
    FightHP* fightHP = nullptr;
    FightHP* target = nullptr;
    std::span<const std::int32_t> numbers;
};

// The base of the result handlers. Each handler is one shared object: every call sets its
// fields anew from the call.
class BaseSkill {
public:
    explicit BaseSkill(SkillResultManager& manager) : manager_(manager) {}
    virtual ~BaseSkill() = default;

    virtual void execute(const SkillRun& run);
    virtual void clear(const SkillStop& stop);

    // An argument as an integer: leading spaces skipped, 0 when it is no number.
    static std::int32_t numberOf(std::string_view arg);

protected:
    // Argument i as an integer (absent or no number: 0).
    static std::int32_t intArg(std::span<const std::int32_t> numbers, std::size_t i) {
        return i < numbers.size() ? numbers[i] : 0;
    }
    static std::string_view textArg(std::span<const std::string_view> args, std::size_t i);

    SkillResultManager& manager_;
    FightHP* fightHP_ = nullptr;
    FightHP* target_ = nullptr;
    double delay_ = 0;
    bool isDispose_ = false;
    const Buff* buff_ = nullptr;
    std::int32_t index_ = 0;
};

}  // namespace game
