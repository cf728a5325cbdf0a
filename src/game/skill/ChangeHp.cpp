/*
 * Resolves one hit between two fighters: a dodge draw, a percent with random spread, the target's
 * defence, a critical and the damage bonus, then the hit-point changes, a possible stun, rage and
 * the log. Random draws are taken in the order dodge, spread, critical, stun, and a dodge ends the
 * hit after the first. Damage is a negative amount, so a negative percent hurts and a positive one
 * heals.
 */
#include "game/skill/ChangeHp.h"

#include <algorithm>
#include <cmath>

#include "game/skill/FightHP.h"
#include "game/skill/FightRandom.h"
#include "game/skill/SkillResultManager.h"
#include "game/utils/MathUtils.h"
#include "runtime/tween/TweenManager.h"

namespace game {
namespace {

// The chance x / (100 + x) of an edge x = max(0, a - b).
double chance(std::int32_t a, std::int32_t b) {
    // The result stays below 1: 150 against 50 gives 100 / 200 = 0.5, and a negative edge counts
    // as 0.
    const double x = std::max(0.0, double(a) - double(b));
    return x / (100 + x);
}

}  // namespace

void ChangeHp::execute(const SkillRun& run) {
    BaseSkill::execute(run);
    FightHP* a = fightHP_;
    FightHP* t = target_;
    if (!a || !t) return;  // the console's runs have no fighters
    FightRandom& random = manager_.random();
    const std::int32_t kind = intArg(run.numbers, 0), base = intArg(run.numbers, 1), spread = intArg(run.numbers, 2);
    const std::int32_t hits = std::max(1, intArg(run.numbers, 3));

    // Dodge: a draw of exactly 0 dodges even at no edge.
    if (random.next() <= chance(t->getAlterNature(Nature::Dodge), a->getAlterNature(Nature::AR))) {
        t->ShowDamage(0);
        a->logHit(*t, 0);
        return;
    }
    const double percent = base + random.next() * spread;
    double v = 0;
    if (kind == 0 || kind == 1) {
        const Nature defence = kind == 0 ? Nature::Armor : Nature::MagicResist;
        const Nature pen = kind == 0 ? Nature::ArmorPen : Nature::MagicPen;
        const double guard = std::max(0.0, double(t->getAlterNature(defence)) - double(a->getAlterNature(pen)));
        // With ATK 200, percent -150 and guard 100 this is -300 * 0.5 = -150.
        v = MathUtils::ToInt32(double(a->getAlterNature(Nature::ATK)) * percent / 100 * (100 / (100 + guard)));
    }
    if (random.next() <= chance(a->getAlterNature(Nature::CriticalChance), t->getAlterNature(Nature::Tough))) {
        t->setFightType(FightHP::FIGHT_CRIT);
        v *= 2;
    } else {
        t->setFightType(FightHP::FIGHT_NORMAL);
    }
    // setHp splits its damage label by this count, so it must be set before the target's hit
    // points change.
    t->fightCunt = hits;
    v = MathUtils::ToInt32(v * (1 + double(a->getAlterNature(Nature::Damage)) / 100));
    const std::int32_t change = MathUtils::ToInt32(v);
    // With v at -150 and SuckB at 10 the attacker gains 15; abs makes it a gain whatever the sign
    // of v.
    a->setHp(a->hp() + MathUtils::ToInt32(std::abs(v * a->getAlterNature(Nature::SuckB) / 100)));
    a->setHp(a->hp() - MathUtils::ToInt32(std::abs(v * t->getAlterNature(Nature::Rebound) / 100)));
    t->setHp(t->hp() + v);
    if (random.next() <= chance(a->getAlterNature(Nature::Stun), t->getAlterNature(Nature::StunResist))) {
        // A delayed stun may come due after either fighter is gone, so it holds weak references
        // and checks both again.
        auto self = a->weak_from_this(), other = t->weak_from_this();
        SkillResultManager* m = &manager_;
        auto stun = [m, self, other] {
            auto sa = self.lock();
            auto st = other.lock();
            if (sa && st && !sa->disposed() && !st->disposed()) m->executeSkillResult("AddBuff:0", sa.get(), st.get());
        };
        if (run.delay > 0) manager_.tweens().delayedCall("showXY", run.delay, std::move(stun));
        else stun();
    }
    a->setGas(a->gas() + FightHP::kHitRage);
    a->logHit(*t, change);
}

}  // namespace game
