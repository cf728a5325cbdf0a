// One seeded six-against-six fight on the development tables, built as the battle bench
// builds it, replayed against its recorded course: every label number, effect request,
// buff end, animation and rage change at its millisecond, the winner, the final hit points
// and the length. Work that makes fights cheaper must leave this course exactly as it is,
// under the bench's 100 ms turns and under the client's 16 ms frames alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Buff.h"
#include "game/model/csvData/Skill.h"
#include "game/model/networkData/UserData.h"
#include "game/skill/AutoFight.h"
#include "game/skill/FightDamageCommand.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/SeededFightRandom.h"
#include "game/skill/SkillResultManager.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"
#include "support/LogCapture.h"
#include "unit/tables/DevData.h"

using namespace game;

namespace {

std::shared_ptr<SHeroInfoToClient> hero(int id, int pos) {
    auto h = std::make_shared<SHeroInfoToClient>();
    h->dwHeroID = id;
    h->dwPos = pos;
    h->dwLevel = 30;
    h->dwClass = 5;
    return h;
}

std::string who(const FightHP& f) { return std::string(f.type) + std::to_string(f.pos); }

// The bench's battle, with every signal the battle screen listens to written down.
struct RecordedBattle {
    testsupport::LogCapture logs;
    CsvManager csv;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::TweenManager tweens{loop};
    SeededFightRandom random{42};
    SkillResultManager results{loop, tweens, random};
    FightDamageSignal damage;
    UserData user, rival;
    AutoFight fight{loop, tweens, random};
    AutoFight::HeroViews rivals;
    std::vector<rt::Connection> wires;
    std::ostringstream course;
    std::int64_t start = 0;

    RecordedBattle() {
        devdata::loadTexts(csv);
        wires.push_back(damage.add([this](FightHP& a, const std::vector<std::shared_ptr<FightHP>>& all, const Skill& s) {
            line() << "cast " << who(a) << ' ' << s.SkillId() << '\n';
            FightDamageCommand(results).execute(a, all, s);
        }));
        for (UserData* u : {&user, &rival}) {
            u->setTables(&csv);
            u->AvatarInfo = std::make_shared<SAvatarInfoToClient>();
            u->AvatarInfo->dwOfflineSectionID = 1001;
        }
        user.listHeroInfoToClient = {hero(9001, 0), hero(9002, 1), hero(9003, 2),
                                     hero(9005, 3), hero(9006, 4), hero(9007, 5)};
        rival.listHeroInfoToClient = {hero(9008, 0), hero(9009, 1), hero(9010, 2),
                                      hero(9011, 3), hero(9012, 4), hero(9004, 5)};
        rivals = rival.getActiveHero();
        wires.push_back(fight.showDamage.add([this](FightHP& f, std::int32_t v, std::string_view kind) {
            line() << "label " << who(f) << ' ' << v << ' ' << kind << '\n';
        }));
        wires.push_back(fight.attackSignal.add([this](std::string_view kind, FightHP& f) {
            line() << kind << ' ' << who(f) << '\n';
        }));
        wires.push_back(fight.nuqiChange.add([this](FightHP& f) { line() << "rage " << who(f) << ' ' << f.gas() << '\n'; }));
        wires.push_back(fight.playSound.add([this](std::string_view name) { line() << "sound " << name << '\n'; }));
        wires.push_back(fight.startFightSignal.add([this](int, std::int32_t) {
            start = clock.nowMs();
            course << "fight\n";
            for (const auto& f : fight.fightHP) {
                FightHP* me = f.get();
                wires.push_back(me->clearBuff.add([this, me](const Buff& b) {
                    line() << "unbuff " << who(*me) << ' ' << b.ID() << '\n';
                }));
            }
        }));
        wires.push_back(fight.getAwardChange.add([this](std::int32_t map, std::int32_t, bool pvp, bool won, std::int32_t hit, bool) {
            line() << "award " << map << ' ' << pvp << ' ' << won << ' ' << hit << '\n';
        }));
        fight.init(user, csv, damage, results);
    }
    std::ostream& line() { return course << clock.nowMs() - start << ' '; }
    // The effect layer's part: takes each fighter's new effect requests after the turn.
    void takeEffects() {
        for (const auto& f : fight.fightHP) {
            for (const auto& e : f->effArr)
                line() << "effect " << who(*f) << ' ' << e->type << ' ' << e->model << ' ' << e->delay << ' ' << e->timer
                       << (e->target ? " to " + who(*e->target) : std::string()) << (e->skillname.empty() ? "" : " ")
                       << e->skillname << '\n';
            f->effArr.clear();
        }
    }
    void turn(std::int64_t ms) {
        clock.advance(ms);
        loop.turn();
        takeEffects();
    }
    // The countdown, then one whole fight against the rival team, turned every `frameMs`.
    void oneFight(std::int64_t frameMs) {
        fight.monsters = rivals;
        fight.data = SOfflinePlayerInfoPvpToClient();
        while (!fight.fighting()) turn(1000);
        while (fight.fighting()) turn(frameMs);
        course << "ended after " << clock.nowMs() - start << " ms\n";
        for (const auto& f : fight.fightHP) course << "end " << who(*f) << " hp " << f->hp() << " rage " << f->gas() << '\n';
        for (const auto& l : fight.FightInfo) course << "log " << l.type << ' ' << l.text << '\n';
    }
};

std::filesystem::path recordedPath(std::int64_t frameMs) {
    return std::filesystem::path(__FILE__).parent_path() / ("six_against_six_" + std::to_string(frameMs) + "ms.txt");
}

class SixAgainstSixReplay : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(SixAgainstSixReplay, TwoFightsInARowFollowTheirRecordedCourse) {
    const std::int64_t frameMs = GetParam();
    RecordedBattle b;
    b.oneFight(frameMs);
    b.oneFight(frameMs);  // the second on pools, names and buffers the first left
    const std::string course = b.course.str();
    // Recording anew (the course of a deliberate change of the fight): FIGHT_COURSE_RECORD=1.
    if (std::getenv("FIGHT_COURSE_RECORD")) {
        std::ofstream(recordedPath(frameMs)) << course;
        GTEST_SKIP() << "recorded " << recordedPath(frameMs);
    }
    std::ifstream in(recordedPath(frameMs));
    ASSERT_TRUE(in) << recordedPath(frameMs);
    std::vector<std::string> expected, actual;
    for (std::string l; std::getline(in, l);) expected.push_back(l);
    std::istringstream got(course);
    for (std::string l; std::getline(got, l);) actual.push_back(l);
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(expected[i], actual[i]) << "line " << i + 1 << " of " << recordedPath(frameMs);
    EXPECT_EQ(expected.size(), actual.size());
    // Both sides fought and one won: a course of an empty or broken fight is no record.
    EXPECT_NE(course.find("award 1 1 "), std::string::npos);
    EXPECT_NE(course.find("label emery"), std::string::npos);
    EXPECT_NE(course.find("effect mine"), std::string::npos);
    EXPECT_NE(course.find("unbuff "), std::string::npos);
    EXPECT_TRUE(b.logs.lines.empty()) << b.logs.lines.front().text;
}

INSTANTIATE_TEST_SUITE_P(Turns, SixAgainstSixReplay, ::testing::Values(std::int64_t(100), std::int64_t(16)));

}  // namespace
