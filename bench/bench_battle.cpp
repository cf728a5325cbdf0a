// The idle battle: one complete six-against-six fight on the development tables, simulated
// on the manual clock with nothing drawing it (the loop turns every 100 ms, the step of every
// delay the fights use); and one take and return of a pooled effect request.
#include <benchmark/benchmark.h>

#include "BenchFloor.h"

#include "game/skill/RecyledObjectManager.h"
#include "game/skill/effect/EffectData.h"
#include "runtime/log/Log.h"
#include "unit/skill/SixAgainstSixBattle.h"

using namespace game;

namespace {

constexpr std::int64_t kTurnMs = 100;

// The battle the fight's recorded course replays (tests/unit/skill), with no log sink.
struct Battle : sixagainstsix::Battle {
    Battle() { start(); }
    // The countdown in whole seconds, then one whole fight against the rival team; the
    // fight's simulated milliseconds. Out of line, so a profile counts whole fights by it.
    [[gnu::noinline]] std::int64_t oneFight() {
        untilTheRivalFight();
        const auto began = clock.nowMs();
        while (fight.fighting()) turn(kTurnMs);
        return clock.nowMs() - began;
    }
};

void BM_SixAgainstSixFight(benchmark::State& state) {
    rt::setLogSink([](const rt::LogLine&) {});
    Battle b;
    // The work done, counted: a cheaper fight must still cast and show as much.
    std::int64_t casts = 0, labels = 0;
    b.onCast = [&casts](FightHP&, const Skill&) { ++casts; };
    auto counted = b.fight.showDamage.add([&labels](FightHP&, std::int32_t, std::string_view) { ++labels; });
    b.oneFight();
    casts = labels = 0;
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
    const double fights = double(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["simulated_s_per_fight"] = benchmark::Counter(double(simulated) / 1000.0 / fights);
    state.counters["casts_per_fight"] = benchmark::Counter(double(casts) / fights);
    state.counters["labels_per_fight"] = benchmark::Counter(double(labels) / fights);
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
