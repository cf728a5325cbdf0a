/*
 * Keeps one fighter's state through a fight and decides what it casts. startFight picks a skill
 * and dispatches the damage signal; the results of that cast come back through setHp, setGas,
 * pushBuff and the augment methods. Adding a buff runs its skill result and removing it stops that
 * result, so both can re-enter this class, and state is updated before such calls where it
 * matters. The signals and the log are optional, but the result manager is used without a null
 * check.
 */
#include "game/skill/FightHP.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/model/csvData/Buff.h"
#include "game/model/csvData/Skill.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/SkillResultManager.h"
#include "game/utils/MathUtils.h"
#include "game/utils/StringUtils.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

namespace game {
namespace {

// Tests the first decimal digit: 2005 passes, 1200 and -2 don't.
bool beginsWithTwo(std::int32_t id) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, id);
    return r.ptr != buf && buf[0] == '2';
}

}  // namespace

FightHP::FightHP(std::string_view side, std::shared_ptr<Fighter> fighter, FightDamageSignal* damage,
                 SkillResultManager* results)
    : type(side == TYPE_MINE ? TYPE_MINE : TYPE_EMERY),
      fighter_(fighter ? std::move(fighter) : std::make_shared<Fighter>()),
      damage_(damage),
      results_(results) {
    // The fighter starts at full HP, which is also the cap in setHp, and its slot is renumbered to
    // start from 1.
    _hp = fighter_->HP;
    pos = fighter_->pos + 1;
    // A fight's requests and buffs fit without regrowing (the effect layer takes the
    // requests every frame; with no screen they stay until the fight ends).
    effArr.reserve(16);
    buffs_.reserve(4);
}

FightHP::~FightHP() = default;

void FightHP::setAttackSignal(AttackSignal* attack, NuqiSignal* nuqi, ShowDamageSignal* damage, FightLog log,
                              SoundSignal* sound) {
    attack_ = attack;
    nuqi_ = nuqi;
    showDamage_ = damage;
    log_ = std::move(log);
    sound_ = sound;
}

std::string_view FightHP::GetEmery(std::string_view side) {
    if (sameSide(side, TYPE_MINE)) return TYPE_EMERY;
    if (sameSide(side, TYPE_EMERY)) return TYPE_MINE;
    return {};
}

template <class Fn>
void FightHP::later(double seconds, Fn fn) {
    // A call without delay runs at once, as the tweens would run it; most labels and effects
    // of a fight have none.
    if (!(seconds > 0)) {
        if (!disposed_) fn(*this);
        return;
    }
    // Capturing plain this is enough, because the call hangs on the member calls_ and ends with
    // the fighter.
    results_->tweens().delayedCall(calls_, seconds, [this, fn = std::move(fn)]() mutable {
        if (!disposed_) fn(*this);
    });
}

bool FightHP::startFight(int kind, const std::vector<std::shared_ptr<FightHP>>& all) {
    auto& skills = fighter_->Skills;
    if (kind == 1) {
        // couldFight comes first because it spends a stun: a stunned fighter loses this turn and
        // is free on the next unless stunned again.
        if (!couldFight() || skills.empty()) return false;
        // The default is the first skill whose id begins with 2, or the first skill of all when
        // none does.
        const Skill* choice = skills.front();
        for (const Skill* s : skills)
            if (beginsWithTwo(s->SkillId())) {
                choice = s;
                break;
            }
        // A rage skill replaces the choice when its cost is covered by the current rage and its
        // class lies between that of the choice so far and ClassCount. On equal classes the later
        // one in the list wins.
        for (const Skill* s : skills) {
            const auto need = s->ContactMethodCondition();
            if (s->PassiveType() == 1 && need > 0 && need <= gas_ && s->SkillClass() <= fighter_->ClassCount &&
                s->SkillClass() >= choice->SkillClass())
                choice = s;
        }
        skill = choice;
        lastCast = choice;
        // Rage is paid before the dispatch, since the cast resolves inside it. When isAddGas was
        // set this also uses it up, so the cast's own hits add no rage unless the flag is set
        // again.
        if (choice->ContactMethodCondition() != 0) setGas(0);
        if (damage_) damage_->dispatch(*this, all, *choice);
        return true;
    }
    if (kind == 2) {
        bool cast = false;
        // A cast may end this fighter's fight (a disposal from a listener): iterate a copy.
        const auto list = skills;
        for (const Skill* s : list) {
            if (s->PassiveType() != 2 || s->SkillClass() > fighter_->ClassCount) continue;
            lastCast = s;
            cast = true;
            if (damage_) damage_->dispatch(*this, all, *s);
        }
        return cast;
    }
    return false;
}

bool FightHP::couldFight() {
    if (_hp <= 0) return false;
    if (getAlterNature(Nature::buff_vertigo) > 0) {
        clearBuffFromID(kStunBuff);
        return false;
    }
    return true;
}

void FightHP::setGas(double v) {
    if (_hp == 0) v = 0;
    // Each change needs isAddGas set beforehand and uses it up; without it the call is ignored,
    // even for a reset to 0.
    if (!isAddGas) return;
    isAddGas = false;
    gas_ = std::max(0.0, v);
    // The buff is added only on reaching MaxGas and removed only on falling below it, with full_
    // remembering which side rage is on. Rage is not capped here, and zero rage never counts as
    // full, even with a MaxGas of 0.
    if (gas_ >= fighter_->MaxGas && gas_ != 0) {
        if (!full_) {
            full_ = true;
            results_->executeSkillResult("AddBuff:900001", this, this);
        }
    } else if (full_) {
        full_ = false;
        clearBuffFromID(kRageFullBuff);
    }
    if (nuqi_) nuqi_->dispatch(*this);
}

void FightHP::setHp(double v) {
    if (v < _hp) {
        const double total = v - _hp;
        // Damage of several hits is shown as several labels, with the rounding left over in the
        // last: -100 over 3 hits gives -33, -33 and -34. The hit points themselves drop once,
        // below.
        const std::int32_t n = std::max(1, fightCunt);
        const std::int32_t share = MathUtils::ToInt32(total / n);
        if (n == 1) {
            requestLabel(share);
        } else {
            requestLabel(share);
            for (std::int32_t k = 1; k < n; ++k) {
                const std::int32_t value = k == n - 1 ? MathUtils::ToInt32(total - double(share) * (n - 1)) : share;
                // Drops the connections that are finished, so the list doesn't grow through a long
                // fight.
                std::erase_if(labelTimers_, [](const rt::Connection& c) { return !c.connected(); });
                labelTimers_.push_back(results_->loop().setTimeout(100 * k, [this, value] { requestLabel(value); }));
            }
        }
    } else {
        // The label shows the change asked for, not the capped one: at 90 of 100, setting 120
        // shows 30 and leaves 100.
        requestLabel(MathUtils::ToInt32(v - _hp));
    }
    _hp = std::min(v, double(fighter_->HP));
    if (_hp <= 0 && !dead_) {
        setGas(0);
        clearAllBuff(false);
        // Checked again because stopping the buffs may have changed the hit points; only a fighter
        // still at or below 0 dies.
        if (_hp <= 0) {
            later(1.5, [](FightHP& me) { me.PlayAttack("dead"); });
            dead_ = true;
            _hp = 0;
        }
    } else if (_hp <= 0) {
        _hp = 0;
    }
}

void FightHP::requestLabel(std::int32_t value) {
    // A zero change shows nothing and leaves showHP waiting for the next label.
    if (value == 0) return;
    // The fight type is read when the label appears, not when it is requested.
    later(showHP, [value](FightHP& me) {
        if (me.showDamage_) me.showDamage_->dispatch(me, value, me.fightType_);
    });
    // A delay set for a hit serves one label; later ones go back to 0.5 s.
    showHP = 0.5;
}

void FightHP::addNatureAugment(std::string_view name, std::int32_t v) {
    if (disposed_) return;
    // Names known as a Nature live in the fixed array, others in the map, where an entry is made
    // on first use.
    if (auto n = natureOf(name)) return addNatureAugment(*n, v);
    auto it = otherAugments_.find(name);
    if (it == otherAugments_.end()) it = otherAugments_.emplace(std::string(name), 0).first;
    it->second += v;
}

void FightHP::subductionNatureAugment(std::string_view name, std::int32_t v) { addNatureAugment(name, -v); }

void FightHP::removeNatureAugment(std::string_view name) {
    if (disposed_) return;
    if (auto n = natureOf(name)) return removeNatureAugment(*n);
    if (auto it = otherAugments_.find(name); it != otherAugments_.end()) otherAugments_.erase(it);
}

std::int32_t FightHP::getAlterNature(std::string_view name) const {
    if (auto n = natureOf(name)) return getAlterNature(*n);
    auto it = otherAugments_.find(name);
    // A name outside Nature has no base field here, so its value is the augment alone.
    return it == otherAugments_.end() ? 0 : it->second;
}

bool FightHP::pushBuff(const Buff& buff) {
    if (dead_ || disposed_) return false;
    for (auto& e : buffs_)
        if (e.buff->ID() == buff.ID()) {
            // A buff already held restarts its index, but its result doesn't run a second time, so
            // its effects don't stack.
            e.index = 0;
            return false;
        }
    // The entry goes in before the result runs, so code called from there already finds the buff.
    // Only a pointer is kept: the Buff must outlive its entry.
    buffs_.push_back(BuffEntry{0, &buff});
    results_->executeSkillResult(buff.SkillResult(), this, this);
    return true;
}

void FightHP::clearBuffFromID(std::int32_t id) {
    for (;;) {
        auto it = std::find_if(buffs_.begin(), buffs_.end(), [id](const BuffEntry& e) { return e.buff->ID() == id; });
        if (it == buffs_.end()) return;
        // The entry is copied and erased before the listeners and the stop run, as either may
        // change buffs_ and invalidate the iterator. The search then starts over for the same
        // reason.
        const BuffEntry entry = *it;
        buffs_.erase(it);
        clearBuff.dispatch(*entry.buff);
        results_->stopBuff(entry.buff->SkillResult(), entry.buff, entry.index, this, this, false);
    }
}

void FightHP::clearAllBuff(bool disposing) {
    // Takes the newest buff first and looks at the list anew each round, so buffs added while
    // others stop are cleared too.
    while (!buffs_.empty()) {
        const BuffEntry entry = buffs_.back();
        buffs_.pop_back();
        clearBuff.dispatch(*entry.buff);
        results_->stopBuff(entry.buff->SkillResult(), entry.buff, entry.index, this, this, disposing);
    }
}

void FightHP::pushEff(Recycled<EffectData> effect) {
    if (effect && !disposed_) effArr.push_back(std::move(effect));
}

void FightHP::PlayAttack(std::string_view kind) {
    if (attack_) attack_->dispatch(kind, *this);
}

void FightHP::PlaySound(std::string_view name) {
    if (sound_ && StringUtils::NotEmpty(name)) sound_->dispatch(name);
}

void FightHP::ShowDamage(std::int32_t value) {
    // Shows at once and accepts 0, which requestLabel would drop; a dodge relies on that.
    if (showDamage_) showDamage_->dispatch(*this, value, fightType_);
}

void FightHP::logHit(FightHP& target, std::int32_t change) {
    if (log_) log_(*this, target, change);
}

bool FightHP::haveShowBeiDongSkill() const {
    // True when a passive skill (type 2) names a hit, casting or flight effect, whatever its
    // class.
    return std::any_of(fighter_->Skills.begin(), fighter_->Skills.end(), [](const Skill* s) {
        return s->PassiveType() == 2 && (StringUtils::NotEmpty(s->HitEffe()) || StringUtils::NotEmpty(s->CastingEffe()) ||
                                         StringUtils::NotEmpty(s->FlightEffe()));
    });
}

void FightHP::dispose() {
    if (disposed_) return;
    skill = nullptr;
    // Buffs must be stopped before disposed_ is set, since augment changes are ignored afterwards,
    // and before clearBuff loses its listeners, so they still hear of each removal.
    clearAllBuff(true);
    disposed_ = true;
    fighter_->dispose();
    augments_.fill(0);
    otherAugments_.clear();
    effArr.clear();
    labelTimers_.clear();
    clearBuff.removeAll();
    effectRender = nullptr;
}

}  // namespace game
