// The idle battle loop on a manual clock: when fights start, what they fight, how they end,
// what they report, the countdown after them and the three-line log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FightFixture.h"
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Skill.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/skill/AutoFight.h"
#include "game/skill/FightDamageCommand.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/SkillResultManager.h"
#include "game/utils/ServerClock.h"
#include "runtime/console/Console.h"
#include "support/LogCapture.h"

using namespace game;
using fighttest::ScriptedRandom;

namespace {

// No skill 999999 here: heroes and monsters without skills never act, so a round lasts its
// one-second pause and a fight lasts exactly as long as the test lets it.
constexpr const char* kSkills =
    "c\r\nt\r\nSkillId,SkillName,SkillClass,PassiveType,ContactMethodCondition,FriendlyTarget,ResultForMe,EnemyTarget,"
    "Result\r\n"
    "20001,斩击,0,1,0,9,,0,ChangeHP:0$-100$0$1\r\n"
    "30001,怒斩,0,1,100,9,,0,ChangeHP:0$-100$0$1\r\n";
// As in the other tables, two filler lines come before the column names, and rows end in CRLF.
constexpr const char* kBuffs = "c\r\nt\r\nID,Round,SkillResult\r\n0,1,Vertigo\r\n900001,99,Damage:0\r\n";
// 5001 has no skill, so it stands still and is the enemy the fights below rely on.
constexpr const char* kMonsters =
    "c\r\nt\r\nMonsterID,MonsterName,SkillEquipped,HP,ATK,Class\r\n"
    "5001,木桩,,1000,100,0\r\n"
    "5002,山贼,20001,1000,100,0\r\n";
// CheckpointNpc has six places separated by "$", and 0 is an empty place. Map 102 has only empty
// places, so a fight there is won as soon as it starts.
constexpr const char* kMaps =
    "c\r\nt\r\nMapID,CheckpointName,CheckpointNpc,ExpRewards,SilverAward\r\n"
    "101,林·1,5001$0$0$0$0$0,20,100\r\n"
    "102,林·2,0$0$0$0$0$0,21,110\r\n"
    "109,林·首领,0$5001$0$0$0$0,30,200\r\n";
// The chapter's list holds the boss map 109 as well, but ordinary fights choose between 101 and
// 102 only. Min is the base of the countdown after a fight, in seconds.
constexpr const char* kPve = "c\r\nt\r\nSectionID,SectionName,CheckpointsID,Min\r\n1,青木林,109$102$101,30\r\n";
// 9001 has no skill and never acts; 9002 has an ordinary skill and one whose condition is 100
// rage.
constexpr const char* kHeroes =
    "c\r\nt\r\nHeroID,HeroName,Qual,SkillEquipped,InitialHP,InitialATK,ItemID,NoBreach\r\n"
    "9001,岚行者,3,,1000,100,11001,9001\r\n"
    "9002,霜语,4,20001$30001,1000,100,11002,9002\r\n";
// RetentionTime is in seconds: event 7 stays for five, event 8 ends at once.
constexpr const char* kDescovery = "c\r\nt\r\nID,RetentionTime\r\n7,5\r\n8,0\r\n";

std::shared_ptr<SHeroInfoToClient> hero(int id, int pos, int cls = 0) {
    auto h = std::make_shared<SHeroInfoToClient>();
    h->dwHeroID = id;
    h->dwPos = pos;
    h->dwClass = cls;
    h->dwLevel = 1;
    return h;
}

// One report from getAwardChange, with the loop time it arrived added as the last field. The
// defaulted comparison lets whole lists be checked in one expectation.
struct Award {
    std::int32_t map, section;
    bool opponent, won;
    std::int32_t hit;
    bool boss;
    std::int64_t at;
    bool operator==(const Award&) const = default;
};

// Wires a battle loop to a manual clock, scripted random numbers and small tables, and records
// casts, reports and fight starts. Tests move time with loop.advance and then look at the records
// or at the fight's own fields.
class Loop : public ::testing::Test {
protected:
    Loop() : loop(clock), tweens(loop), results(loop, tweens, random), serverClock(&loop), fight(loop, tweens, random, &serverClock) {
        for (auto [name, text] : {std::pair{"Skill", kSkills}, {"Buff", kBuffs}, {"Monster", kMonsters},
                                  {"Map", kMaps}, {"Pve", kPve}, {"Hero", kHeroes}, {"Descovery", kDescovery}})
            csv.analysisCsv(name, text);
        results.csvManager = &csv;
        user.setTables(&csv);
        user.AvatarInfo = std::make_shared<SAvatarInfoToClient>();
        user.AvatarInfo->dwOfflineSectionID = 1;
        user.AvatarInfo->dwBossSurplus = 1;
        user.AvatarInfo->dwDescoverySurplus = 3;
        user.setHeroInfo({hero(9001, 0)});
        // Stands where the damage signal's listener is needed: it notes who cast what, then runs
        // the real damage command so that the fight goes on as usual.
        damage.addForever([this](FightHP& a, const std::vector<std::shared_ptr<FightHP>>& all, const Skill& s) {
            casts.emplace_back(a.fighter().Name, s.SkillId());
            FightDamageCommand(results).execute(a, all, s);
        });
        random.rest = 0;  // the first map of the list; the few hits of these fights are dodged
        listen();
    }
    // Called again after stopFight, which drops the award listeners. Both records carry
    // loop.now(), so tests can compare exact times.
    void listen() {
        awards = fight.getAwardChange.add([this](std::int32_t m, std::int32_t s, bool o, bool w, std::int32_t h, bool b) {
            got.push_back({m, s, o, w, h, b, loop.now()});
        });
        starts = fight.startFightSignal.add([this](int kind, std::int32_t section) {
            started.emplace_back(kind, section, loop.now());
        });
    }
    // Plays the part of a login. Tests call it repeatedly to log in again, with the same account
    // or another one.
    void init() { fight.init(user, csv, damage, results); }
    // Time jumps, as after a stalled frame: whatever is due runs at the new time.
    void jump(std::int64_t ms) {
        // The clock moves the whole way before the loop gets its single turn, so no round can run
        // at a time in between.
        clock.advance(ms);
        loop.turn();
    }
    // The newest fight-start line (kind 0 or 1) of the log.
    std::string startLine() const {
        // Searched from the newest entry backwards, since lines of an earlier fight may still be
        // in the log; the result is empty if no start line is left.
        for (auto it = fight.FightInfo.rbegin(); it != fight.FightInfo.rend(); ++it)
            if (it->type == 0 || it->type == 1) return it->text;
        return {};
    }

    // Members are built in this order, and each one takes references to those above it. The
    // connections come last, so they go before the fight and before the lists their listeners
    // write to.
    rt::ManualClock clock{1000000};
    rt::Loop loop;
    rt::TweenManager tweens;
    ScriptedRandom random;
    CsvManager csv;
    SkillResultManager results;
    FightDamageSignal damage;
    ServerClock serverClock;
    UserData user;
    AutoFight fight;
    std::vector<std::pair<std::string, int>> casts;
    std::vector<Award> got;
    std::vector<std::tuple<int, std::int32_t, std::int64_t>> started;
    rt::Connection awards, starts;
};

TEST_F(Loop, TheFirstFightComesOneSecondAfterInitAndTenAfterAStopAndANewLogin) {
    const auto t0 = loop.now();
    init();
    loop.advance(999);
    EXPECT_TRUE(started.empty());
    // The countdown shows whole seconds, so it still reads 1 one millisecond before the fight.
    EXPECT_EQ(fight.currentTimer, 1);
    loop.advance(1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], std::make_tuple(0, 1, t0 + 1000));
    EXPECT_EQ(fight.currentTimer, 0);
    EXPECT_EQ(fight.fightHP.size(), 2u);  // the map's one monster first, then the hero

    fight.stopFight();
    EXPECT_TRUE(fight.fightHP.empty());
    EXPECT_TRUE(fight.FightInfo.empty());
    EXPECT_EQ(fight.getAwardChange.numListeners(), 0u);
    loop.advance(30000);  // a stopped battle does nothing
    // stopFight removed the award listener, so without this call the second half would record no
    // reports.
    listen();
    started.clear();
    const auto t1 = loop.now();
    init();
    // After a stop, the next login waits ten seconds instead of one; 9999 ms is the last moment
    // without a fight.
    loop.advance(9999);
    EXPECT_TRUE(started.empty());
    loop.advance(1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(std::get<2>(started[0]), t1 + 10000);
}

TEST_F(Loop, WithoutAFormationNothingStartsUntilTheFirstHeroArrives) {
    // Removes the hero the fixture put in, so that init finds nobody to fight with.
    user.setHeroInfo({});
    user.listHeroInfoToClient.clear();
    init();
    loop.advance(5000);
    EXPECT_TRUE(started.empty());
    user.setHeroInfo({hero(9001, 0)});
    // Setting the heroes is followed by this call, after which the usual one-second delay leads to
    // the first fight.
    fight.getMineInfo(true);
    loop.advance(1000);
    EXPECT_EQ(started.size(), 1u);
}

// The next countdown is max(5, base - length) with the fraction cut off. The base is the chapter's
// Min, 30, or 20 against an opponent: 30 - 12 = 18, 30 - 40 falls below the floor and gives 5, and
// 20 - 7.9 = 12.1 gives 12.
TEST_F(Loop, TheNextCountdownIsTheBaseLessTheFightsLengthAtLeastFive) {
    struct Case {
        const char* what;
        bool opponent;
        std::int64_t lengthMs;
        std::int32_t next;
    };
    const std::vector<Case> cases = {
        {"a 12 s fight of a chapter with Min 30", false, 12000, 18},
        {"a 40 s fight: never less than 5", false, 40000, 5},
        {"a 7.9 s opponent fight: 20 less 7.9, cut", true, 7900, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.opponent) {
            SOfflinePlayerInfoPvpToClient rival;
            // The player's own heroes serve as the rival's team; data says who the rival is and
            // monsters who stands on the field.
            rival.szPlayerName = "对手";
            fight.data = rival;
            fight.monsters = user.getActiveHero();
        }
        // Only the first case logs in; the others ask the running loop for the next fight.
        if (!fight.running()) init();
        else fight.startAutoFight();
        while (!fight.fighting()) loop.advance(100);
        // Marks the next end test as won, so the length of the fight depends on the jump alone and
        // not on damage.
        fight.vectory();  // the end test after the jump counts as a win
        jump(c.lengthMs);
        ASSERT_FALSE(fight.fighting());
        EXPECT_EQ(fight.currentTimer, c.next);
        got.clear();
    }
}

TEST_F(Loop, WhatAFightIsAgainstAndWhatItsEndReports) {
    // queue prepares the next fight before it starts, and end interferes between its first step
    // and the next round; either may be null. The awards' times are compared relative to the start
    // of the fight.
    struct Case {
        const char* what;
        std::function<void()> queue;
        std::function<void()> end;  // after the first step
        std::vector<Award> awards;  // time relative to the fight's start
        std::string lastLine;
        std::string firstLine;
    };
    // Queues a fight against another player's team, again made of the player's own heroes. The
    // name in data appears in the start line of the log.
    auto opponent = [this] {
        SGrabPlayerInfoToClient target;
        target.szPlayerName = "夺宝者";
        target.llAccountID = Uint64(1, 2);
        fight.data = target;
        fight.monsters = user.getActiveHero();
    };
    // Leaves only the enemy standing, so the next end test finds the fight lost.
    auto killMine = [this] {
        for (auto& f : fight.fightHP)
            if (f->type == FightHP::TYPE_MINE) f->setHp(0);
    };
    // With both sides at zero the end is a draw, which is neither a win nor a loss and sends no
    // report.
    auto killAll = [this] {
        for (auto& f : fight.fightHP) f->setHp(0);
    };
    const std::vector<Case> cases = {
        {"a map whose enemies are all \"0\" is won at the first step with hit value 0",
         [this] { random.script({0.6}); },  // the second map of [101, 102]
         nullptr, {{102, 1, false, true, 0, false, 0}}, "\n战斗胜利", "遇到敌人....."},
        {"a lost PVE fight reports nothing", nullptr, killMine, {}, "\n战斗失败", "遇到敌人....."},
        {"a lost opponent fight reports won false", opponent, killMine, {{1, 1, true, false, 0, false, 1000}},
         "\n战斗失败", "夺宝挑战：<font family=@FONTNAME color='#FF0000'>夺宝者</font>"},
        {"a draw reports nothing, also against an opponent", opponent, killAll, {}, "两败俱伤:",
         "夺宝挑战：<font family=@FONTNAME color='#FF0000'>夺宝者</font>"},
        {"a queued boss is fought while attempts remain", [this] { fight.bossId = 109; fight.SectionID = 1; },
         [this] { fight.vectory(); }, {{109, 1, false, true, 0, false, 1000}}, "\n战斗胜利", "挑战BOSS....."},
        {"a queued boss without attempts gives way to a map", [this] {
             // The boss is queued but no attempt is left, so the fight must fall back to map 101,
             // the first of the list.
             fight.bossId = 109;
             user.AvatarInfo->dwBossSurplus = 0;
         },
         [this] { fight.vectory(); }, {{101, 1, false, true, 0, false, 1000}}, "\n战斗胜利", "遇到敌人....."},
    };
    // The first fight has nobody who can act, so it ends at the round limit; the cases then start
    // from an idle loop.
    init();
    loop.advance(1000);
    while (fight.fighting()) loop.advance(1000);  // the first, ordinary fight runs out of our way
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before the wait below, which stops on either a running fight or a report. The
        // fight on map 102 starts and ends within one step, so it is never seen running.
        got.clear();
        if (c.queue) c.queue();
        while (!fight.fighting() && got.empty()) loop.advance(100);
        const auto t = std::get<2>(started.back());
        EXPECT_EQ(startLine(), c.firstLine);
        // A queued opponent or boss is used up by one fight; otherwise the next countdown would
        // lead to it again.
        EXPECT_FALSE(fight.monsters.has_value());  // the queue is forgotten at the start
        EXPECT_EQ(fight.bossId, 0);
        if (c.end) c.end();
        // The end forced above is noticed in the next round, one second after the start, hence the
        // 1000 in the expected times.
        loop.advance(1000);
        for (auto& a : got) a.at -= t;
        EXPECT_EQ(got, c.awards);
        EXPECT_EQ(fight.FightInfo.back().text, c.lastLine);
        EXPECT_FALSE(fight.fighting());
        // Gives every case one boss attempt to begin with.
        user.AvatarInfo->dwBossSurplus = 1;
    }
}

TEST_F(Loop, AClassFiveHeroStartsFullOfRageAndCastsItsRageSkillOnItsFirstActiveTurn) {
    user.listHeroInfoToClient = {hero(9002, 0, 5)};
    init();
    loop.advance(1000);  // passive round: nothing to cast; the rage is set full
    ASSERT_TRUE(fight.fighting());
    // The hero comes after the monsters in the list, so the last entry is the player's.
    const auto& me = *fight.fightHP.back();
    EXPECT_EQ(me.gas(), 100);
    loop.advance(1000);  // the first active turn
    ASSERT_FALSE(casts.empty());
    // With 100 rage both skills are possible, since one needs 0 and the other 100; the rage skill
    // must win.
    EXPECT_EQ(casts.front(), (std::pair<std::string, int>{"霜语", 30001}));
}

TEST_F(Loop, TheLogKeepsThreeLinesAndHitLinesReadAsWritten) {
    init();
    loop.advance(1000);
    auto& me = *fight.fightHP.back();
    auto& enemy = *fight.fightHP.front();
    // These fighters have no skill of their own, but a hit line names the attacker's skill, so one
    // is set by hand for both sides.
    me.skill = csv.getAppointData<Skill, "SkillId">(CsvValue(20001));
    enemy.skill = me.skill;
    // Damage arrives as a negative change of health and is printed without its sign.
    fight.addHitInfo(me, enemy, -50);
    EXPECT_EQ(fight.FightInfo.back().text,
              "你的英雄 <font family=@FONTNAME color='#FFD611'>岚行者</font> 使用 <font family=@FONTNAME "
              "color='#66FF00'>斩击</font> 攻击了 <font family=@FONTNAME color='#999999'>木桩</font> ,造成 <font "
              "family=@FONTNAME color='#FF0000'>50</font> 点伤害");
    // The critical suffix is taken from the state of the fighter that is hit, so it is set on the
    // enemy and not on the attacker.
    enemy.setFightType(FightHP::FIGHT_CRIT);
    fight.addHitInfo(me, enemy, -240);
    EXPECT_TRUE(fight.FightInfo.back().text.ends_with(
        "<font family=@FONTNAME color='#FF0000'>240</font> 点伤害<font family=@FONTNAME color='#FF0000'>(暴击)</font>"));
    // The enemy's critical state is still set, yet a change of 0 counts as a dodge.
    fight.addHitInfo(me, enemy, 0);  // a dodge after a crit: the dodge suffix, and no larger hit
    EXPECT_TRUE(fight.FightInfo.back().text.ends_with(
        "<font family=@FONTNAME color='#FF0000'>0</font> 点伤害<font family=@FONTNAME color='#33CCFF'>(闪避)</font>"));
    fight.addHitInfo(enemy, me, -999);  // enemy hits never count
    EXPECT_EQ(fight.FightInfo.back().text,
              "<font family=@FONTNAME color='#FFD611'>木桩</font> 使用 <font family=@FONTNAME color='#66FF00'>斩击</font> "
              "攻击了你的英雄 <font family=@FONTNAME color='#999999'>岚行者</font> ,造成 <font family=@FONTNAME "
              "color='#FF0000'>999</font> 点伤害");
    // The largest hit of the player's side among 50, 240 and 0; the enemy's 999 stays out.
    EXPECT_EQ(fight.maxHit(), 240);
    // Five lines were written, the start line and four hits, and the oldest go first.
    EXPECT_EQ(fight.FightInfo.size(), 3u);  // the start line and the first hit line went
    EXPECT_TRUE(fight.FightInfo.front().text.ends_with("(暴击)</font>"));
}

// An exploration run is asked for through getAwardChange with map 0, and showAward delivers the
// reply. startQY sends the first run at once; further runs wait until the reply has been handled.
TEST_F(Loop, ASingleExplorationRunWithAnEventEndsWhenTheEventDoes) {
    init();
    int runs = 0, over = 0;
    auto r = fight.getAwardChange.add([&](std::int32_t map, std::int32_t, bool, bool, std::int32_t, bool boss) {
        // Map 0 without the boss flag marks a run, which keeps ordinary fights and boss hits out
        // of the count.
        if (map == 0 && !boss) ++runs;
    });
    auto o = fight.QYOver.add([&] { ++over; });
    fight.startQY(1);
    EXPECT_EQ(runs, 1);
    GatewayClienAndGameDescovery_Game2ClienDescoveryRun reply;
    reply.dwEventID = 7;  // RetentionTime 5
    fight.showAward(reply);
    EXPECT_EQ(fight.EventTime, 5);
    // The event lasts its five seconds to the millisecond; then QYOver fires and the shown row is
    // released.
    loop.advance(4999);
    EXPECT_EQ(over, 0);
    loop.advance(1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(fight.descovery, nullptr);
    loop.advance(5000);
    EXPECT_EQ(runs, 1);
    // Several runs: a plain reply asks for the next one 2 s later.
    fight.startQY(3);
    // Event id 0 makes the reply a plain one, with no event to wait for.
    reply.dwEventID = 0;
    fight.showAward(reply);
    loop.advance(1999);
    EXPECT_EQ(runs, 2);
    loop.advance(1);
    EXPECT_EQ(runs, 3);
    // A negative count ends the series although runs remain, and it fires QYOver a second time.
    fight.startQY(-1);
    EXPECT_EQ(fight.QYNum, 0);
    EXPECT_EQ(over, 2);
}

TEST_F(Loop, AnEncounterLastingNoTimeIsShownWithItsRowThenEndsAtOnce) {
    init();
    int runs = 0, over = 0;
    auto r = fight.getAwardChange.add([&](std::int32_t map, std::int32_t, bool, bool, std::int32_t, bool) {
        if (map == 0) ++runs;
    });
    auto o = fight.QYOver.add([&] { ++over; });
    const Descovery* shown = nullptr;
    // The row has to be caught while the signal runs: by the time showAward returns, the event has
    // ended and descovery is null again.
    auto a = fight.showAwardSignal.add([&](const auto&) { shown = fight.descovery; });
    GatewayClienAndGameDescovery_Game2ClienDescoveryRun reply;
    reply.dwEventID = 8;  // RetentionTime 0
    // The same reply is used for a last run, where QYOver follows at once, and for a run with more
    // to come, where the series goes on.
    for (std::int32_t start : {1, 3}) {
        SCOPED_TRACE(start);
        const int before = runs;
        fight.startQY(start);
        fight.showAward(reply);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(fight.descovery, nullptr);
        if (start == 1) {
            EXPECT_EQ(over, 1);
        } else {
            // While tries last the next run follows 2.7 s later.
            loop.advance(2699);
            EXPECT_EQ(runs, before + 1);
            loop.advance(1);
            EXPECT_EQ(runs, before + 2);
        }
    }
}

// The run was already sent when the pause came, so its reply still arrives. It must not put a
// count back or schedule the next run.
TEST_F(Loop, APauseHoldsAgainstTheReplyOfARunStillAwaited) {
    init();
    int runs = 0;
    auto r = fight.getAwardChange.add([&](std::int32_t map, std::int32_t, bool, bool, std::int32_t, bool) {
        if (map == 0) ++runs;
    });
    fight.startQY(5);
    fight.startQY(0);
    GatewayClienAndGameDescovery_Game2ClienDescoveryRun reply;
    fight.showAward(reply);
    EXPECT_EQ(fight.QYNum, 0);
    // Longer than the 2 s and 2.7 s gaps between runs, so a run scheduled by mistake would show up
    // here.
    loop.advance(5000);
    EXPECT_EQ(runs, 1);
}

TEST_F(Loop, ALoginOfAnotherAccountEndsTheRunsAndOneOfTheSameAccountLeavesThem) {
    // Set before the first init, so the runs belong to this account and a later login can be
    // compared with it.
    user.accountID = Uint64(1, 1);
    init();
    int runs = 0, over = 0;
    auto r = fight.getAwardChange.add([&](std::int32_t map, std::int32_t, bool, bool, std::int32_t, bool) {
        if (map == 0) ++runs;
    });
    auto o = fight.QYOver.add([&] { ++over; });
    GatewayClienAndGameDescovery_Game2ClienDescoveryRun reply;
    fight.startQY(3);
    fight.showAward(reply);  // the next run is 2 s away
    init();                  // the same account again
    // The relogin neither cancels the pending run nor delays it: it still goes out two seconds
    // after the reply.
    loop.advance(2000);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(over, 0);
    // This reply would lead to a third run, so there is one pending when the account changes.
    fight.showAward(reply);
    user.accountID = Uint64(2, 2);
    init();
    EXPECT_EQ(over, 1);
    EXPECT_EQ(fight.QYNum, 0);
    loop.advance(5000);
    EXPECT_EQ(runs, 2) << "no run goes out under the other account";
}

TEST_F(Loop, WorldBossHitsGoOutWhileTheBossLastsAndNotPastItsEnd) {
    init();
    // Server time and the boss's end time are both in seconds. The fight starts at 1000 and lasts
    // until 1100, so the first hit at 1001 is well inside it.
    serverClock.setServerTime(1000);
    std::vector<std::int64_t> hitsAt;
    auto h = fight.getAwardChange.add([&](std::int32_t, std::int32_t, bool, bool, std::int32_t, bool boss) {
        if (boss) hitsAt.push_back(loop.now());
    });
    const auto t0 = loop.now();
    fight.startBoss(1100);
    loop.advance(1000);
    EXPECT_EQ(hitsAt, std::vector<std::int64_t>{t0 + 1000});
    // One hit is outstanding at a time: the next is not counted down until setAttBossCD brings the
    // reply's cooldown.
    loop.advance(5000);  // no reply yet: the hit stays outstanding
    EXPECT_EQ(hitsAt.size(), 1u);
    fight.setAttBossCD(3);
    loop.advance(3000);
    EXPECT_EQ(hitsAt.size(), 2u);
    fight.stopBoss();
    user._haveAttBoss = true;
    // About nine seconds have passed, so the server clock is near 1009 and an end at 900 lies
    // behind it. The tick sends no hit and clears the flag.
    fight.startBoss(900);  // already over at the first tick
    loop.advance(1000);
    EXPECT_EQ(hitsAt.size(), 2u);
    EXPECT_FALSE(user._haveAttBoss);
}

// The boss fight belongs to the account that started it: its relogin keeps the fight, but
// once another account has logged in (its id set before its gateway login, or its
// gateway login done) no hit report goes out and the fight is over.
TEST_F(Loop, AnotherAccountsLoginEndsTheBossFightWithoutAHitForIt) {
    struct Case {
        const char* what;
        bool initAfterSwitch;
    };
    for (const Case c : {Case{"account set, gateway login to come", false}, Case{"gateway login done", true}}) {
        SCOPED_TRACE(c.what);
        user.accountID = Uint64(1, 1);
        init();
        serverClock.setServerTime(1000);
        int hits = 0;
        auto h = fight.getAwardChange.add([&](std::int32_t, std::int32_t, bool, bool, std::int32_t, bool boss) {
            if (boss) ++hits;
        });
        user._haveAttBoss = true;
        // The end is far beyond server time 1000, so only the change of account can end this
        // fight.
        fight.startBoss(100000);
        init();  // the same account again
        loop.advance(1000);
        EXPECT_EQ(hits, 1);
        // Another hit is now due in two seconds, so a report for the new account would go out if
        // the owner were not checked.
        fight.setAttBossCD(2);
        user.accountID = Uint64(2, 2);
        // With the login done the fight ends inside init; with only the id changed, it ends when
        // the pending tick comes due.
        if (c.initAfterSwitch) {
            init();
            EXPECT_FALSE(user._haveAttBoss);
        }
        loop.advance(5000);
        EXPECT_EQ(hits, 1) << "no hit report for an account that did not start the fight";
        EXPECT_FALSE(user._haveAttBoss);
        fight.stopBoss();
    }
}

// The signal fires eleven times: once at the start with 10 showing and once for each of the ten
// seconds down to 0. Then it falls silent.
TEST_F(Loop, TheChatCooldownCountsDownFromTenSeconds) {
    int ticks = 0;
    auto c = fight.chatSignal.add([&] { ++ticks; });
    fight.startChat();
    EXPECT_EQ(fight.CT, 10);
    loop.advance(10000);
    EXPECT_EQ(fight.CT, 0);
    EXPECT_EQ(ticks, 11);
    loop.advance(3000);
    EXPECT_EQ(ticks, 11);
}

}  // namespace

#ifdef DEV_CONSOLE
TEST_F(Loop, ConsoleCommandsWinTheNextEndTestAndRunAResultWithoutFighters) {
    testsupport::LogCapture logs;
    // The console exists before init and registerConsoleCommand run, and the commands are entered
    // only after both.
    rt::Console console("");
    init();
    results.registerConsoleCommand();
    // No fight yet: the first one is won at its first step.
    EXPECT_TRUE(console.execute("/vectory"));
    loop.advance(1000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].won);
    // The report has the same time as the start, so the win was decided in the first step without
    // waiting for a round.
    EXPECT_EQ(got[0].at, std::get<2>(started[0]));
    // The command itself succeeds even for a result name that is not known; the failure is only
    // written to the log.
    EXPECT_TRUE(console.execute("/skill Fly:1"));
    EXPECT_TRUE(logs.contains("Skill", "[Fly]技能没找到"));
    // Runs a real result outside any fight, so it has to cope with having no fighters to act on.
    EXPECT_TRUE(console.execute("/skill ChangeHP:0$-100$0$1"));
}
#endif

// Guards the loop against a fight that would never end. Each round takes its one-second pause, so
// the length is the round limit times 1000 ms, and the draw is logged without a report.
TEST_F(Loop, AFightNeitherSideCanEndStopsAfterTheRoundLimitAsALoggedDraw) {
    testsupport::LogCapture logs;
    init();  // a monster and a hero without skills: nobody ever acts
    loop.advance(1000);
    ASSERT_TRUE(fight.fighting());
    const auto start = loop.now();
    while (fight.fighting()) loop.advance(1000);
    EXPECT_EQ(loop.now() - start, std::int64_t(AutoFight::kRoundLimit) * 1000);
    EXPECT_EQ(fight.FightInfo.back().text, "两败俱伤:");
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(logs.contains("Skill", "rounds without an end"));
    EXPECT_EQ(fight.currentTimer, 5);  // never less than 5
}
