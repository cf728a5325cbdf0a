/*
 * Builds small fights in memory for tests, with time and chance under the test's control. The
 * constructor loads the skill and buff tables, after which add() turns stats and skill ids into a
 * fighter wired to the shared signals and puts it in the battle list. A cast sent through the
 * damage signal is logged and then resolved by the damage command, while the fighters' hit
 * callback logs who struck whom. Tests move the loop by hand, then read these logs and the
 * fighters' state.
 */
#pragma once
// What the fight tests share: small hand-written tables, the loop on a manual clock with its
// tweens, a scripted source of chance, the skill results and fighters of given stats.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Skill.h"
#include "game/skill/FightDamageCommand.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/FightHP.h"
#include "game/skill/FightRandom.h"
#include "game/skill/SkillResultManager.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

namespace fighttest {

// Draws the given numbers in order, then `rest`.
class ScriptedRandom final : public game::FightRandom {
public:
    double next() override {
        // Counted before the empty check, so draws answered by the fallback count too.
        ++draws;
        if (values.empty()) return rest;
        const double v = values.front();
        values.pop_front();
        return v;
    }
    // Appends to whatever is still queued, so numbers left from an earlier script come first.
    // After script({0.0, 0.0}) two draws give 0 and the third gives 0.99.
    void script(std::initializer_list<double> v) { values.insert(values.end(), v); }
    std::deque<double> values;
    double rest = 0.99;  // no dodge, no crit, no stun for ordinary stats
    int draws = 0;
};

// Skills: 1xxxx/2xxxx/active rage skills of the choice rules, hits of the damage rules.
inline constexpr const char* kSkills =
    "c\r\nt\r\n"
    "SkillId,SkillName,SkillClass,PassiveType,ContactMethodCondition,FriendlyTarget,ResultForMe,EnemyTarget,Result,"
    "CastingEffe,FlightEffe,HitEffe,CastinsSound,HitSound,SkillPerformance\r\n"
    "10001,甲技,0,1,0,9,,0,ChangeHP:0$-100$0$1,,,,,,\r\n"
    "20001,乙技,0,1,0,9,,1,ChangeHP:0$-100$0$1,,,,,,\r\n"
    "30001,丙技,0,1,100,9,,0,ChangeHP:0$-100$0$1,,,,,,\r\n"
    "30002,丁技,0,1,100,9,,0,ChangeHP:0$-100$0$1,,,,,,\r\n"
    "30003,戊技,3,1,100,9,,0,ChangeHP:0$-100$0$1,,,,,,\r\n"
    "30004,己技,1,1,100,9,,0,ChangeHP:0$-100$0$1,,,,,,\r\n"
    "40001,被动,0,2,0,9,Damage:5,9,,,,,,,\r\n"
    "50001,列击,0,1,0,9,,6,ChangeHP:0$-100$0$1,,fly$auto$8,hit$auto$8$0$300,,,\r\n"
    "999999,蓄势,0,1,0,9,,9,,,,,,,\r\n";
// For the ATK row, a fighter with 200 ATK ends at 200 + 10 + 40 = 250: the 10 is flat and the 20 a
// percentage.
inline constexpr const char* kBuffs =
    "c\r\nt\r\nID,Name,Round,Efficiency,End,SkillResult\r\n"
    "0,眩晕,1,stun$auto$8,,Vertigo\r\n"
    "900001,怒气满,99,rage$add$10,,Damage:0\r\n"
    "1001,战意,2,atk,,ChangeNature:ATK$10$20\r\n"
    "1002,不屈,2,revive,revive$add$12$0$600,Resurrection\r\n"
    "1003,假死,0,,,Resurrection\r\n"
    "1004,狂怒,1,,,Damage:30\r\n";

// The defaults make a plain fighter, so a test names only the stats its rule depends on.
struct Stats {
    std::int32_t HP = 1000, ATK = 100, Armor = 0, ArmorPen = 0, MagicResist = 0, MagicPen = 0;
    std::int32_t CriticalChance = 0, Tough = 0, AR = 0, Dodge = 0, SuckB = 0, Rebound = 0, Stun = 0, StunResist = 0;
    std::int32_t ClassCount = 0;
};

class FightFixture : public ::testing::Test {
protected:
    FightFixture() : loop(clock), tweens(loop), results(loop, tweens, random) {
        load(kSkills, "Skill");
        load(kBuffs, "Buff");
        results.csvManager = &csv;
        damage.addForever([this](game::FightHP& a, const std::vector<std::shared_ptr<game::FightHP>>& all,
                                 const game::Skill& s) {
            // Logged before the command runs, so a cast shows up even when every hit is dodged.
            casts.push_back(s.SkillId());
            game::FightDamageCommand(results).execute(a, all, s);
        });
    }
    void load(const char* text, const char* name) { csv.analysisCsv(name, text); }

    const game::Skill* skill(int id) { return csv.getAppointData<game::Skill, "SkillId">(game::CsvValue(id)); }

    // A fighter on `side` in slot `slot` (1-6) with those stats and skills, in the battle list.
    game::FightHP& add(std::string_view side, int slot, Stats s = {}, std::vector<int> skills = {}) {
        auto f = std::make_shared<game::Fighter>();
        f->HP = s.HP;
        f->ATK = s.ATK;
        f->Armor = s.Armor;
        f->ArmorPen = s.ArmorPen;
        f->MagicResist = s.MagicResist;
        f->MagicPen = s.MagicPen;
        f->CriticalChance = s.CriticalChance;
        f->Tough = s.Tough;
        f->AR = s.AR;
        f->Dodge = s.Dodge;
        f->SuckB = s.SuckB;
        f->Rebound = s.Rebound;
        f->Stun = s.Stun;
        f->StunResist = s.StunResist;
        f->ClassCount = s.ClassCount;
        // Slots count from 1 but positions from 0: slot 6 becomes pos 5.
        f->pos = slot - 1;
        f->Name = std::string(side) + std::to_string(slot);
        for (int id : skills) {
            // Each id needs a row in the loaded skill table, because the row is read straight
            // away.
            const game::Skill* row = skill(id);
            f->Skills.push_back(row);
            // Full rage is the highest rage condition among the active skills, whatever their
            // class. Skills 10001 and 30001 give max(0, 100) = 100; 10001 alone leaves 0.
            if (row->PassiveType() == 1) f->MaxGas = std::max(f->MaxGas, row->ContactMethodCondition());
        }
        all.push_back(std::make_shared<game::FightHP>(side, f, &damage, &results));
        // Refers to the heap object, not the list slot, so it stays valid as more fighters are
        // added, until the list is cleared.
        auto& hp = *all.back();
        hp.setAttackSignal(&attack, &nuqi, &labels, [this](game::FightHP& a, game::FightHP& t, std::int32_t v) {
            // Keeps names rather than references, so the log can still be read after the fighters
            // are gone.
            hits.push_back({a.fighter().Name, t.fighter().Name, v});
        }, &sound);
        return hp;
    }

    struct Hit {
        std::string attacker, target;
        std::int32_t change;
        bool operator==(const Hit&) const = default;
    };

    // Members are built in this order and destroyed in reverse: the loop needs the clock, the
    // results need loop, tweens and random, and the fighters go before the tables and signals they
    // point to.
    rt::ManualClock clock;
    rt::Loop loop;
    rt::TweenManager tweens;
    ScriptedRandom random;
    game::CsvManager csv;
    game::SkillResultManager results;
    game::FightDamageSignal damage;
    game::FightHP::AttackSignal attack;
    game::FightHP::NuqiSignal nuqi;
    game::FightHP::ShowDamageSignal labels;
    game::FightHP::SoundSignal sound;
    std::vector<std::shared_ptr<game::FightHP>> all;
    std::vector<int> casts;
    std::vector<Hit> hits;
};

}  // namespace fighttest
