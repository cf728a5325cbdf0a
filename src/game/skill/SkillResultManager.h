#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/skill/TextPlaceCache.h"

namespace rt {
class Loop;
class TweenManager;
}  // namespace rt

namespace game {

class BaseSkill;
class Buff;
class CsvManager;
class FightHP;
class FightRandom;

// Runs the result texts of skills and buffs ("name[:arg$arg...]") by their handlers and
// stops a buff's result when the buff ends. A text is split once where it lies (a row's
// text comes back on every cast). Holds what the results act through: the loop
// (one-shot timers), the tweens (named delayed calls), the one source of chance and the
// tables.
class SkillResultManager {
public:
    SkillResultManager(rt::Loop& loop, rt::TweenManager& tweens, FightRandom& random);
    ~SkillResultManager();
    SkillResultManager(const SkillResultManager&) = delete;
    SkillResultManager& operator=(const SkillResultManager&) = delete;

    // Runs one result with acting fighter `a`, target `t` and the hit delay in seconds.
    // An empty text does nothing; a name without a handler is logged on "Skill".
    void executeSkillResult(std::string_view text, FightHP* a, FightHP* t, double delay = 0);
    // Stops one buff result.
    void stopBuff(std::string_view text, const Buff* buff, int index, FightHP* a, FightHP* t, bool disposing = false);

    // The debug console's "skill" command (developer builds): runs the typed result with
    // no fighters.
    void registerConsoleCommand();

    const CsvManager* csvManager = nullptr;
    rt::Loop& loop() { return loop_; }
    rt::TweenManager& tweens() { return tweens_; }
    FightRandom& random() { return random_; }

private:
    // A result text split up: its handler (none for an unknown name) and where its name and
    // up to kMaxArgs arguments lie in it.
    struct Split {
        static constexpr std::size_t kMaxArgs = 16;
        static constexpr std::size_t kMaxName = 32;
        struct Part {
            std::uint32_t at = 0, size = 0;
            std::string_view in(std::string_view text) const { return text.substr(at, size); }
        };
        BaseSkill* handler = nullptr;
        Part name;
        std::array<Part, kMaxArgs> args{};
        std::array<std::int32_t, kMaxArgs> numbers{};
        std::size_t argCount = 0;
    };
    // The arguments of a split laid over its text.
    struct Args {
        std::array<std::string_view, Split::kMaxArgs> views;
        std::size_t count = 0;
        Args(const Split& s, std::string_view text);
        std::span<const std::string_view> span() const { return {views.data(), count}; }
        static std::span<const std::int32_t> numbers(const Split& s) { return {s.numbers.data(), s.argCount}; }
    };
    Split split(std::string_view text) const;
    BaseSkill* handler(std::string_view lowerName) const;

    rt::Loop& loop_;
    rt::TweenManager& tweens_;
    FightRandom& random_;
    std::vector<std::pair<std::string, std::unique_ptr<BaseSkill>>> handlers_;
    bool console_ = false;
    TextPlaceCache<Split> splits_;
};

}  // namespace game
