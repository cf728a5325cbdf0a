#include "game/skill/FightDamageCommand.h"

#include "game/model/csvData/Skill.h"
#include "game/skill/FightHP.h"
#include "game/skill/FightTargets.h"
#include "game/skill/RecyledObjectManager.h"
#include "game/skill/SkillResultManager.h"
#include "game/skill/effect/EffectData.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"
#include "runtime/tween/TweenManager.h"

namespace game {
namespace {

constexpr double kBackRowDelay = 0.1;

// Queues a new request of that effect on the fighter after `delay`, unless it was disposed.
// The request is made when it is due, so a call that never runs holds nothing.
template <class Then>
void queueLater(rt::TweenManager& tweens, std::string_view name, double delay, FightHP& on, std::string_view effect,
                std::string_view kind, FightHP* target, std::string_view text, Then then) {
    auto run = [effect, kind, text, then](FightHP& me, FightHP* to) mutable {
        if (!effect.empty()) {
            auto request = RecyledObjectManager::New<EffectData>();
            request->initData(effect, kind, to, text);
            me.pushEff(std::move(request));
        }
        then(me);
    };
    // A call without delay runs at once, as the tweens would run it.
    if (!(delay > 0)) {
        if (!on.disposed() && !(target && target->disposed())) run(on, target);
        return;
    }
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

}  // namespace

FightDamageCommand::FightDamageCommand(rt::Injector& injector)
    : FightDamageCommand(injector.getInstance<SkillResultManager>()) {}

FightDamageCommand::FightDamageCommand(SkillResultManager& results) : results_(results), tweens_(results.tweens()) {}

void FightDamageCommand::execute(FightHP& a, const std::vector<std::shared_ptr<FightHP>>& all, const Skill& s) {
    FightRandom& random = results_.random();
    for (FightHP* t : FightTargets::select(s.FriendlyTarget(), a, a.type, all, random))
        apply(a, *t, s.ResultForMe(), {}, {}, s.FlightEffe(), 0, false);

    const auto enemies = FightTargets::select(s.EnemyTarget(), a, FightHP::GetEmery(a.type), all, random);
    const bool column = s.EnemyTarget() == FightTargets::kColumnRule;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        FightHP& t = *enemies[i];
        std::string_view flight = s.FlightEffe();
        double extra = 0;
        if (column && enemies.size() == 2) {
            if (i == 0) flight = {};
            else extra = kBackRowDelay;
        } else if (column && t.pos > 3) {
            extra = kBackRowDelay;
        }
        apply(a, t, s.Result(), s.HitEffe(), s.HitSound(), flight, extra, true);
    }
    if (!enemies.empty() && StringUtils::NotEmpty(s.Result())) a.PlaySound(s.CastinsSound());

    if (StringUtils::NotEmpty(s.CastingEffe())) {
        const auto casting = EffectData::parse(s.CastingEffe());
        const std::string_view word = StringUtils::NotEmpty(s.SkillPerformance()) ? s.SkillPerformance() : std::string_view();
        if (!word.empty())
            queueLater(tweens_, "CastingEffe", casting.delay, a, "mc_skillName", EffectData::WORD, nullptr, word,
                       [](FightHP&) {});
        queueLater(tweens_, "CastingEffe", casting.delay, a, s.CastingEffe(), EffectData::NORMAL, nullptr, {},
                   [](FightHP& me) { me.PlayAttack("buff"); });
    }
}

void FightDamageCommand::apply(FightHP& a, FightHP& t, std::string_view results, std::string_view hit,
                               std::string_view hitSound, std::string_view flight, double extraDelay, bool enemy) {
    if (StringUtils::IsNullOrEmpty(results)) return;
    double d = 0;
    if (enemy && StringUtils::NotEmpty(hit)) {
        const auto h = EffectData::parse(hit);
        queueLater(tweens_, "HitEffe", h.delay + extraDelay, t, hit, EffectData::NORMAL, nullptr, {},
                   [hitSound](FightHP& me) { me.PlaySound(hitSound); });
        queueLater(tweens_, "HitEffe", h.timer + extraDelay, t, {}, {}, nullptr, {},
                   [](FightHP& me) { me.PlayAttack("behit"); });
        d = h.timer + extraDelay;
        t.showHP = d;
        a.showHP = d;
    }
    if (StringUtils::NotEmpty(flight)) {
        const auto f = EffectData::parse(flight);
        queueLater(tweens_, "FlyEffe", f.delay, a, flight, EffectData::FLY, &t, {}, [](FightHP&) {});
    }
    for (std::size_t start = 0; start <= results.size();) {
        auto end = results.find('|', start);
        if (end == std::string_view::npos) end = results.size();
        results_.executeSkillResult(results.substr(start, end - start), &a, &t, d);
        start = end + 1;
    }
}

}  // namespace game
