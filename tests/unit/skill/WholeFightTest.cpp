// Whole fights of the development player on the development tables, seeded: every fight
// ends, and one seed replays the same fights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/manager/CsvManager.h"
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

std::shared_ptr<SHeroInfoToClient> hero(int id, int pos, int level, int cls) {
    auto h = std::make_shared<SHeroInfoToClient>();
    h->dwHeroID = id;
    h->dwPos = pos;
    h->dwLevel = level;
    h->dwClass = cls;
    return h;
}

struct Outcome {
    std::int32_t map;
    bool won;
    std::int32_t hit;
    std::int64_t endedAt;
    bool operator==(const Outcome&) const = default;
};

struct FightRun {
    std::vector<Outcome> outcomes;  // wins (reported) and the other ends (map 0)
    std::size_t fights = 0;
    bool roundLimit = false;
    std::vector<std::string> problems;  // table misses and unknown results
};

// `fights` fights of the development formation in the development player's idle chapter.
FightRun fightsOf(std::uint64_t seed, std::size_t fights) {
    static CsvManager csv;
    if (!csv.getTargetArr<Skill>()) devdata::loadTexts(csv);
    testsupport::LogCapture logs;
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::TweenManager tweens(loop);
    SeededFightRandom random(seed);
    SkillResultManager results(loop, tweens, random);
    FightDamageSignal damage;
    auto cast = damage.add([&](FightHP& a, const std::vector<std::shared_ptr<FightHP>>& all, const Skill& s) {
        FightDamageCommand(results).execute(a, all, s);
    });
    UserData user;
    user.setTables(&csv);
    user.AvatarInfo = std::make_shared<SAvatarInfoToClient>();
    user.AvatarInfo->dwOfflineSectionID = 1001;
    user.AvatarInfo->dwBossSurplus = 3;
    user.listHeroInfoToClient = {hero(9001, 0, 12, 1), hero(9007, 1, 11, 0), hero(9003, 2, 10, 0)};
    AutoFight fight(loop, tweens, random);
    FightRun run;
    auto won = fight.getAwardChange.add([&](std::int32_t map, std::int32_t, bool, bool w, std::int32_t hit, bool) {
        run.outcomes.push_back({map, w, hit, loop.now()});
    });
    auto lines = fight.testChangeSignal.add([&] {
        const auto& last = fight.FightInfo.back();
        if (last.type == AutoFight::LOG_LOSS || last.type == AutoFight::LOG_DRAW) run.outcomes.push_back({0, false, 0, loop.now()});
        if (last.type == 0 || last.type == 1) ++run.fights;
    });
    fight.init(user, csv, damage, results);
    while (run.fights <= fights) loop.advance(60000, 100);
    run.roundLimit = logs.contains("Skill", "rounds without an end");
    for (const auto& l : logs.lines)
        if (l.channel == "Csv" || l.channel == "殴打策划" || l.channel == "Skill") run.problems.push_back(l.text);
    return run;
}

TEST(WholeFights, AThousandSeededFightsAllEndAndTheSameSeedFightsThemAlike) {
    const FightRun first = fightsOf(20261227, 1000);
    ASSERT_GE(first.outcomes.size(), 1000u);
    // Every fight ended before the next began, and the first thousand took bounded time:
    // under an hour of fight time each on average, far less in fact.
    EXPECT_LT(first.outcomes[999].endedAt, std::int64_t(1000) * 3600 * 1000);
    std::size_t wins = 0;
    for (std::size_t i = 0; i < 1000; ++i) wins += first.outcomes[i].won;
    EXPECT_GT(wins, 0u);
    // The development tables hold every row these fights look up.
    EXPECT_TRUE(first.problems.empty()) << first.problems.front();
    const FightRun second = fightsOf(20261227, 1000);
    ASSERT_GE(second.outcomes.size(), 1000u);
    EXPECT_TRUE(std::equal(first.outcomes.begin(), first.outcomes.begin() + 1000, second.outcomes.begin()));
    const FightRun other = fightsOf(7, 50);
    EXPECT_FALSE(std::equal(other.outcomes.begin(), other.outcomes.begin() + 50, first.outcomes.begin()));
}

}  // namespace
