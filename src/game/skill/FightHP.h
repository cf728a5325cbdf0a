#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/skill/Fighter.h"
#include "game/skill/RecyledObjectManager.h"
#include "game/skill/effect/EffectData.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"
#include "runtime/tween/TweenTarget.h"

namespace game {

class Buff;
class EffectRender;
class FightDamageSignal;
class SkillResultManager;

// One combatant during one idle fight: side, slot, hit points and rage (real numbers), buffs,
// stat augments, the effect requests the effect layer has not taken yet, and its damage
// labels. Hit-point and rage changes take effect at once; labels, the death animation and
// the effects follow through delayed calls, which do nothing once the fighter is disposed.
// The display reaches a fighter only through the signals it raises, its effect queue and
// the effect layer pointer the screen sets.
class FightHP : public std::enable_shared_from_this<FightHP> {
public:
    static constexpr std::string_view TYPE_MINE = "mine";
    static constexpr std::string_view TYPE_EMERY = "emery";
    static constexpr std::string_view FIGHT_NORMAL = "fight_normal";
    static constexpr std::string_view FIGHT_CRIT = "fight_crit";
    static constexpr std::int32_t kRageFullBuff = 900001;
    static constexpr std::int32_t kStunBuff = 0;
    static constexpr double kHitRage = 50;

    // Shared by every fighter of the battle and wired by the loop.
    using AttackSignal = rt::Signal<std::string_view, FightHP&>;  // (kind: "behit", "buff", "dead")
    using NuqiSignal = rt::Signal<FightHP&>;
    using ShowDamageSignal = rt::Signal<FightHP&, std::int32_t, std::string_view>;  // (fighter, change, fight kind)
    using SoundSignal = rt::Signal<std::string_view>;
    // The loop's log of one hit (kind 4): attacker, target, hit-point change.
    using FightLog = std::function<void(FightHP&, FightHP&, std::int32_t)>;

    struct BuffEntry {
        std::int32_t index = 0;
        const Buff* buff = nullptr;
    };

    FightHP(std::string_view type, std::shared_ptr<Fighter> fighter, FightDamageSignal* damage,
            SkillResultManager* results);
    ~FightHP();
    FightHP(const FightHP&) = delete;
    FightHP& operator=(const FightHP&) = delete;

    void setAttackSignal(AttackSignal* attack, NuqiSignal* nuqi, ShowDamageSignal* damage, FightLog log,
                         SoundSignal* sound);
    // The other side; empty for any text that is no side.
    static std::string_view GetEmery(std::string_view side);
    // Whether two sides are the same; sides are mostly the constants above, told apart
    // by their place without comparing their letters.
    static bool sameSide(std::string_view a, std::string_view b) {
        return a.data() == b.data() ? a.size() == b.size() : a == b;
    }

    // The fighter's step: kind 1 an active turn, 2 the passive casts; true when it cast.
    bool startFight(int kind, const std::vector<std::shared_ptr<FightHP>>& all);
    // Whether it can act now; spends a stun.
    bool couldFight();

    double hp() const { return _hp; }
    void setHp(double v);
    double gas() const { return gas_; }
    void setGas(double v);
    Fighter& fighter() { return *fighter_; }
    const Fighter& fighter() const { return *fighter_; }
    std::string_view fightType() const { return fightType_; }
    void setFightType(std::string_view t) { fightType_ = t == FIGHT_CRIT ? FIGHT_CRIT : FIGHT_NORMAL; }
    bool isDead() const { return dead_; }
    bool disposed() const { return disposed_; }

    void addNatureAugment(std::string_view name, std::int32_t v);
    void addNatureAugment(Nature n, std::int32_t v) {
        if (!disposed_) augments_[std::size_t(n)] += v;
    }
    void removeNatureAugment(Nature n) {
        if (!disposed_) augments_[std::size_t(n)] = 0;
    }
    void subductionNatureAugment(std::string_view name, std::int32_t v);
    void removeNatureAugment(std::string_view name);
    // The fighter's field of that name plus its augment.
    std::int32_t getAlterNature(std::string_view name) const;
    std::int32_t getAlterNature(Nature n) const { return fighter_->field(n) + augments_[std::size_t(n)]; }

    bool pushBuff(const Buff& buff);
    void clearBuffFromID(std::int32_t id);
    void clearAllBuff(bool disposing);
    const std::vector<BuffEntry>& buffs() const { return buffs_; }

    void pushEff(Recycled<EffectData> effect);
    std::vector<Recycled<EffectData>> effArr;

    void PlayAttack(std::string_view kind);
    void PlaySound(std::string_view name);
    void ShowDamage(std::int32_t value);
    // The hit log of the loop (nothing when unwired).
    void logHit(FightHP& target, std::int32_t change);
    bool haveShowBeiDongSkill() const;

    void dispose();

    // The skill of the current active turn (none before the first); `lastCast` is the skill
    // dispatched last, passive casts included, which the log names before the first turn.
    const Skill* skill = nullptr;
    const Skill* lastCast = nullptr;
    std::string_view type = TYPE_EMERY;
    std::int32_t pos = 0;
    // Hit points straight, with no rule (a revive sets it so).
    double _hp = 0;
    bool isAddGas = false;
    std::int32_t fightCunt = 1;
    double showHP = 0.5;
    EffectRender* effectRender = nullptr;
    rt::Signal<const Buff&> clearBuff;

    SkillResultManager& results() { return *results_; }

private:
    void requestLabel(std::int32_t value);
    // Runs fn(*this) after `seconds` (at once for none), unless the fighter is disposed or
    // gone by then.
    template <class Fn>
    void later(double seconds, Fn fn);

    std::shared_ptr<Fighter> fighter_;
    FightDamageSignal* damage_;
    SkillResultManager* results_;
    double gas_ = 0;
    bool full_ = false;
    bool dead_ = false;
    bool disposed_ = false;
    std::string_view fightType_ = FIGHT_NORMAL;
    std::array<std::int32_t, std::size_t(Nature::Count)> augments_{};
    std::map<std::string, std::int32_t, std::less<>> otherAugments_;
    std::vector<BuffEntry> buffs_;
    std::vector<rt::Connection> labelTimers_;
    // What the fighter's own delayed calls (labels, its death) hang on: they die with it.
    // Small calls on it fit their function's own buffer.
    rt::TweenTarget calls_;

    AttackSignal* attack_ = nullptr;
    NuqiSignal* nuqi_ = nullptr;
    ShowDamageSignal* showDamage_ = nullptr;
    SoundSignal* sound_ = nullptr;
    FightLog log_;
};

}  // namespace game
