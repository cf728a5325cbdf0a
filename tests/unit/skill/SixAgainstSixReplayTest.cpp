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
#include <tuple>
#include <vector>

#include "BuildPaths.h"
#include "SixAgainstSixBattle.h"
#include "game/model/csvData/Buff.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

std::string who(const FightHP& f) { return std::string(f.type) + std::to_string(f.pos); }

// The bench's battle, with every signal the battle screen listens to written down.
struct RecordedBattle {
    testsupport::LogCapture logs;
    sixagainstsix::Battle b;
    AutoFight& fight = b.fight;
    rt::ManualClock& clock = b.clock;
    std::vector<rt::Connection> wires;
    std::ostringstream course;
    std::int64_t start = 0;

    RecordedBattle() {
        b.onCast = [this](FightHP& a, const Skill& s) { line() << "cast " << who(a) << ' ' << s.SkillId() << '\n'; };
        b.afterTurn = [this] { takeEffects(); };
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
                wires.push_back(me->clearBuff.add([this, me](const Buff& buff) {
                    line() << "unbuff " << who(*me) << ' ' << buff.ID() << '\n';
                }));
            }
        }));
        wires.push_back(fight.getAwardChange.add([this](std::int32_t map, std::int32_t, bool pvp, bool won, std::int32_t hit, bool) {
            line() << "award " << map << ' ' << pvp << ' ' << won << ' ' << hit << '\n';
        }));
        b.start();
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
    // The countdown, then one whole fight against the rival team, turned every `frameMs`
    // (or only on the turns of that cadence that have work).
    void oneFight(std::int64_t frameMs, bool skipEmpty) {
        b.untilTheRivalFight();
        while (fight.fighting()) skipEmpty ? b.step(frameMs) : b.turn(frameMs);
        course << "ended after " << clock.nowMs() - start << " ms\n";
        for (const auto& f : fight.fightHP) course << "end " << who(*f) << " hp " << f->hp() << " rage " << f->gas() << '\n';
        for (const auto& l : fight.FightInfo) course << "log " << l.type << ' ' << l.text << '\n';
    }
};

std::filesystem::path recordedPath(std::int64_t frameMs) {
    return std::filesystem::path(SOURCE_DIR) / "tests/unit/skill" / ("six_against_six_" + std::to_string(frameMs) + "ms.txt");
}

// The turn length, and whether the turns with nothing to do are skipped (as the bench
// does): both must give the course turning every frame gives.
class SixAgainstSixReplay : public ::testing::TestWithParam<std::tuple<std::int64_t, bool>> {};

TEST_P(SixAgainstSixReplay, TwoFightsInARowFollowTheirRecordedCourse) {
    const auto [frameMs, skipEmpty] = GetParam();
    RecordedBattle r;
    r.oneFight(frameMs, skipEmpty);
    r.oneFight(frameMs, skipEmpty);  // the second on pools, names and buffers the first left
    const std::string course = r.course.str();
    // Recording anew (the course of a deliberate change of the fight): FIGHT_COURSE_RECORD=1.
    if (std::getenv("FIGHT_COURSE_RECORD") && !skipEmpty) {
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
    EXPECT_TRUE(r.logs.lines.empty()) << r.logs.lines.front().text;
}

INSTANTIATE_TEST_SUITE_P(Turns, SixAgainstSixReplay,
                         ::testing::Combine(::testing::Values(std::int64_t(100), std::int64_t(16)), ::testing::Bool()));

}  // namespace
