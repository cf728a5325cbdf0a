#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/skill/TextPlaceCache.h"
#include "game/skill/effect/EffectData.h"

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
class Skill;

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
    struct Split;

public:
    // A result text split once, for running it many times: what executeSkillResult does
    // with the text, without finding its split again.
    struct Prepared;
    // What a cast of one skill row needs from its texts, worked out on its first cast: the
    // result texts split at "|" and each split, the effect texts parsed, which texts are
    // empty. It points into the row's texts.
    struct CastPlan;
    // The plan of that row, made anew when the row's texts are no longer the ones it was
    // made of (the tables were loaded again).
    const CastPlan& castPlan(const Skill& skill);
    // executeSkillResult(prepared.text, a, t, delay), with no search for the split.
    void run(const Prepared& prepared, FightHP* a, FightHP* t, double delay = 0);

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
    // The arguments of a split laid over its text, and their numbers: a run needs nothing
    // of the split but its handler.
    struct Args {
        std::array<std::string_view, Split::kMaxArgs> views;
        std::array<std::int32_t, Split::kMaxArgs> numbers;
        std::size_t count = 0;
        Args(const Split& s, std::string_view text);
        std::span<const std::string_view> span() const { return {views.data(), count}; }
        std::span<const std::int32_t> numberSpan() const { return {numbers.data(), count}; }
    };
    Split split(std::string_view text) const;
    BaseSkill* handler(std::string_view lowerName) const;
    void runSplit(const Split& s, std::string_view text, FightHP* a, FightHP* t, double delay);
    void runSplit(const Split& s, const Args& args, std::string_view text, FightHP* a, FightHP* t, double delay);
    // Logs a result name without a handler.
    static void unknown(const Split& s, std::string_view text);

    rt::Loop& loop_;
    rt::TweenManager& tweens_;
    FightRandom& random_;
    std::vector<std::pair<std::string, std::unique_ptr<BaseSkill>>> handlers_;
    bool console_ = false;
    TextPlaceCache<Split> splits_;
    struct KeptPlan;
    std::unordered_map<const Skill*, std::unique_ptr<KeptPlan>> plans_;
};

struct SkillResultManager::Prepared {
    Prepared(std::string_view text, const Split& split) : text(text), split(split), args(split, text) {}
    std::string_view text;
    Split split;
    Args args;  // laid over `text` once
};

struct SkillResultManager::CastPlan {
    int friendlyRule = 0, enemyRule = 0;
    // The pieces of ResultForMe and Result; a side whose text is empty or "undefined" has
    // none and its targets get nothing, not even the effects.
    std::vector<Prepared> forMe, onEnemy;
    bool forMeRuns = false, onEnemyRuns = false;
    std::string_view hit, hitSound, flight, casting, castSound, word;  // empty when none
    EffectData::Fields hitAt, flightAt, castingAt;
};

}  // namespace game
