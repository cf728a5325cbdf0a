#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// stops a buff's result when the buff ends. Holds what the results act through: the loop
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
    struct Parsed;
    static bool parse(std::string_view text, Parsed& out);
    BaseSkill* handler(std::string_view lowerName) const;

    rt::Loop& loop_;
    rt::TweenManager& tweens_;
    FightRandom& random_;
    std::vector<std::pair<std::string, std::unique_ptr<BaseSkill>>> handlers_;
    bool console_ = false;
};

}  // namespace game
