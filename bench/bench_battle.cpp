// The idle battle: one complete six-against-six fight on the development tables, simulated
// on the manual clock with nothing drawing it (the loop turns every 100 ms, the step of every
// delay the fights use); and one take and return of a pooled effect request.
#include <benchmark/benchmark.h>

#include "BenchFloor.h"

#include <memory>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Skill.h"
#include "game/model/networkData/UserData.h"
#include "game/skill/AutoFight.h"
#include "game/skill/FightDamageCommand.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/RecyledObjectManager.h"
#include "game/skill/SeededFightRandom.h"
#include "game/skill/SkillResultManager.h"
#include "game/skill/effect/EffectData.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"
#include "unit/tables/DevData.h"

using namespace game;

namespace {

constexpr std::int64_t kTurnMs = 100;

std::shared_ptr<SHeroInfoToClient> hero(int id, int pos, int level, int cls) {
    auto h = std::make_shared<SHeroInfoToClient>();
    h->dwHeroID = id;
    h->dwPos = pos;
    h->dwLevel = level;
    h->dwClass = cls;
    return h;
}

struct Battle {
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
    rt::Connection cast;

    Battle() {
        rt::setLogSink([](const rt::LogLine&) {});
        devdata::loadTexts(csv);
        cast = damage.add([this](FightHP& a, const std::vector<std::shared_ptr<FightHP>>& all, const Skill& s) {
            FightDamageCommand(results).execute(a, all, s);
        });
        for (UserData* u : {&user, &rival}) {
            u->setTables(&csv);
            u->AvatarInfo = std::make_shared<SAvatarInfoToClient>();
            u->AvatarInfo->dwOfflineSectionID = 1001;
        }
        user.listHeroInfoToClient = {hero(9001, 0, 30, 5), hero(9002, 1, 30, 5), hero(9003, 2, 30, 5),
                                     hero(9005, 3, 30, 5), hero(9006, 4, 30, 5), hero(9007, 5, 30, 5)};
        rival.listHeroInfoToClient = {hero(9008, 0, 30, 5), hero(9009, 1, 30, 5), hero(9010, 2, 30, 5),
                                      hero(9011, 3, 30, 5), hero(9012, 4, 30, 5), hero(9004, 5, 30, 5)};
        rivals = rival.getActiveHero();
        fight.init(user, csv, damage, results);
    }
    void turn(std::int64_t ms) {
        clock.advance(ms);
        loop.turn();
    }
    // The countdown in whole seconds, then one whole fight against the rival team; the
    // fight's simulated milliseconds.
    std::int64_t oneFight() {
        fight.monsters = rivals;
        fight.data = SOfflinePlayerInfoPvpToClient();
        while (!fight.fighting()) turn(1000);
        const auto start = clock.nowMs();
        while (fight.fighting()) turn(kTurnMs);
        return clock.nowMs() - start;
    }
};

void BM_SixAgainstSixFight(benchmark::State& state) {
    Battle b;
    b.oneFight();
    std::int64_t simulated = 0;
    benchfloor::Ratio ratio;
    for (auto _ : state) simulated += b.oneFight();
    // Floor: the same number of turns of an empty loop.
    const auto turns = simulated / kTurnMs / std::max<std::int64_t>(state.iterations(), 1);
    rt::ManualClock emptyClock;
    rt::Loop empty(emptyClock);
    ratio.report(state, benchfloor::nsPerOp([&] {
        for (std::int64_t i = 0; i < turns; ++i) {
            emptyClock.advance(kTurnMs);
            empty.turn();
        }
    }));
    state.counters["simulated_s_per_fight"] =
        benchmark::Counter(double(simulated) / 1000.0 / double(state.iterations()));
}
BENCHMARK(BM_SixAgainstSixFight)->Unit(benchmark::kMicrosecond);

void BM_PoolNewDestory(benchmark::State& state) {
    RecyledObjectManager::Destory(RecyledObjectManager::New<EffectData>());
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        auto request = RecyledObjectManager::New<EffectData>();
        benchmark::DoNotOptimize(request.get());
        RecyledObjectManager::Destory(std::move(request));
    }
    // Floor: a plain allocation and release of the same object (below 1: the pool pays).
    ratio.report(state, benchfloor::nsPerOp([] {
        auto plain = std::make_unique<EffectData>();
        benchmark::DoNotOptimize(plain.get());
    }));
}
BENCHMARK(BM_PoolNewDestory);

}  // namespace
