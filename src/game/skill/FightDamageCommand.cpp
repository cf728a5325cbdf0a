/*
 * Carries one cast from its plan to its targets: friendly ones first, then enemies, then the
 * caster's own sound and casting effects. For each target, apply passes the results to the manager
 * during the call, with the hit time as their delay, while effects, sounds and poses go through
 * queueLater and may come due after execute has returned.
 */
#include "game/skill/FightDamageCommand.h"

#include "game/model/csvData/Skill.h"
#include "game/skill/FightHP.h"
#include "game/skill/FightTargets.h"
#include "game/skill/RecyledObjectManager.h"
#include "game/skill/SkillResultManager.h"
#include "game/skill/effect/EffectData.h"
#include "runtime/context/Injector.h"
#include "runtime/tween/TweenManager.h"

namespace game {
namespace {

constexpr double kBackRowDelay = 0.1;

// Queues a new request of that effect on the fighter after `delay`, unless it was disposed.
// The request is made when it is due, so a call that never runs holds nothing.
template <class Then>
void queueLater(rt::TweenManager& tweens, std::string_view name, double delay, FightHP& on,
                const EffectData::Fields* effect, std::string_view kind, FightHP* target, std::string_view text,
                Then then) {
    // The effect fields are copied into the call, but kind and text are kept as views, so the
    // characters behind them must outlive the delay.
    auto run = [fields = effect ? *effect : EffectData::Fields(), hasEffect = effect != nullptr, kind, text,
                then](FightHP& me, FightHP* to) mutable {
        if (hasEffect) {
            auto request = RecyledObjectManager::New<EffectData>();
            request->initData(fields, kind, to, text);
            me.pushEff(std::move(request));
        }
        then(me);
    };
    // A call without delay runs at once, as the tweens would run it.
    if (!(delay > 0)) {
        if (!on.disposed() && !(target && target->disposed())) run(on, target);
        return;
    }
    // Weak references keep a waiting call from holding fighters alive. hasAim tells a call that
    // never had a target from one whose target is gone: the first still runs, the second is
    // dropped.
    tweens.delayedCall(name, delay,
                       [self = on.weak_from_this(), aim = target ? target->weak_from_this() : std::weak_ptr<FightHP>(),
                        hasAim = target != nullptr, run]() mutable {
                           auto me = self.lock();
                           if (!me || me->disposed()) return;
                           auto to = aim.lock();
                           if (hasAim && (!to || to->disposed())) return;
                           run(*me, to.get());
                       });
}

const EffectData::Fields kSkillName = EffectData::parse("mc_skillName");

}  // namespace

FightDamageCommand::FightDamageCommand(rt::Injector& injector)
    : FightDamageCommand(injector.getInstance<SkillResultManager>()) {}

FightDamageCommand::FightDamageCommand(SkillResultManager& results) : results_(results), tweens_(results.tweens()) {}

void FightDamageCommand::execute(FightHP& a, const std::vector<std::shared_ptr<FightHP>>& all, const Skill& s) {
    FightRandom& random = results_.random();
    const auto& plan = results_.castPlan(s);
    for (FightHP* t : FightTargets::select(plan.friendlyRule, a, a.type, all, random))
        apply(a, *t, plan, false, plan.flight, 0);

    const auto enemies = FightTargets::select(plan.enemyRule, a, FightHP::GetEmery(a.type), all, random);
    const bool column = plan.enemyRule == FightTargets::kColumnRule;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        FightHP& t = *enemies[i];
        std::string_view flight = plan.flight;
        double extra = 0;
        // A column with two targets shows a single flight, aimed at the second one, which is also
        // hit 0.1 s later. A lone target counts as back row when its slot, numbered from 1, is
        // above 3; it keeps the flight and gets the same extra delay.
        if (column && enemies.size() == 2) {
            if (i == 0) flight = {};
            else extra = kBackRowDelay;
        } else if (column && t.pos > 3) {
            extra = kBackRowDelay;
        }
        apply(a, t, plan, true, flight, extra);
    }
    // The cast sound needs at least one selected enemy, so a purely friendly cast plays none here.
    if (!enemies.empty() && plan.onEnemyRuns) a.PlaySound(plan.castSound);

    if (!plan.casting.empty()) {
        const auto& casting = plan.castingAt;
        if (!plan.word.empty())
            queueLater(tweens_, "CastingEffe", casting.delay, a, &kSkillName, EffectData::WORD, nullptr, plan.word,
                       [](FightHP&) {});
        queueLater(tweens_, "CastingEffe", casting.delay, a, &casting, EffectData::NORMAL, nullptr, {},
                   [](FightHP& me) { me.PlayAttack("buff"); });
    }
}

void FightDamageCommand::apply(FightHP& a, FightHP& t, const SkillResultManager::CastPlan& plan, bool enemy,
                               std::string_view flight, double extraDelay) {
    // A side whose results don't run gets no hit or flight effects either.
    if (!(enemy ? plan.onEnemyRuns : plan.forMeRuns)) return;
    double d = 0;
    if (enemy && !plan.hit.empty()) {
        const auto& h = plan.hitAt;
        // The effect and its sound start at h.delay, the "behit" pose at h.timer. With delay 0.2,
        // timer 0.5 and extra 0.1 they come at 0.3 and 0.6, and d is 0.6.
        queueLater(tweens_, "HitEffe", h.delay + extraDelay, t, &h, EffectData::NORMAL, nullptr, {},
                   [hitSound = plan.hitSound](FightHP& me) { me.PlaySound(hitSound); });
        queueLater(tweens_, "HitEffe", h.timer + extraDelay, t, nullptr, {}, nullptr, {},
                   [](FightHP& me) { me.PlayAttack("behit"); });
        d = h.timer + extraDelay;
        // Must be set before the results run below: their hit-point changes request labels, which
        // wait showHP seconds and so appear with the pose. The caster gets it too, as a hit can
        // change its hit points.
        t.showHP = d;
        a.showHP = d;
    }
    if (!flight.empty())
        queueLater(tweens_, "FlyEffe", plan.flightAt.delay, a, &plan.flightAt, EffectData::FLY, &t, {}, [](FightHP&) {});
    for (const auto& piece : enemy ? plan.onEnemy : plan.forMe) results_.run(piece, &a, &t, d);
}

}  // namespace game
