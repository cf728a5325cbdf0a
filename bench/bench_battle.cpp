// The idle battle: one complete six-against-six fight on the development tables, simulated
// on the manual clock with nothing drawing it, at the bench's 100 ms turns and the client's
// 16 ms frames; a day of such fights back to back; and one take and return of a pooled
// effect request.
#include <benchmark/benchmark.h>

#include "BenchFloor.h"

#include "game/skill/RecyledObjectManager.h"
#include "game/skill/effect/EffectData.h"
#include "runtime/log/Log.h"
#include "unit/skill/SixAgainstSixBattle.h"

using namespace game;

namespace {

// The battle the fight's recorded course replays (tests/unit/skill), with no log sink,
// turned at a cadence of `turnMs` (the bench's 100 ms, the client's 16 ms frames), the
// turns of it that have nothing to do skipped.
struct Battle : sixagainstsix::Battle {
    explicit Battle(std::int64_t turnMs, bool skipEmpty = true) : turnMs(turnMs), skipEmpty(skipEmpty) { start(); }
    std::int64_t turnMs;
    bool skipEmpty;
    // The countdown in whole seconds, then one whole fight against the rival team; the
    // fight's simulated milliseconds. Out of line, so a profile counts whole fights by it.
    [[gnu::noinline]] std::int64_t oneFight() {
        untilTheRivalFight();
        const auto began = clock.nowMs();
        while (fight.fighting()) skipEmpty ? step(turnMs) : turn(turnMs);
        return clock.nowMs() - began;
    }
};

// Floor: `turns` turns of an empty loop, the least a turn of the fight can cost.
double emptyTurnsNs(std::int64_t turns, std::int64_t turnMs) {
    rt::ManualClock emptyClock;
    rt::Loop empty(emptyClock);
    return benchfloor::nsPerOp([&] {
        for (std::int64_t i = 0; i < turns; ++i) {
            emptyClock.advance(turnMs);
            empty.turn();
        }
    });
}

void BM_SixAgainstSixFight(benchmark::State& state) {
    rt::setLogSink([](const rt::LogLine&) {});
    Battle b(state.range(0), state.range(1) != 0);
    // The work done, counted: a cheaper fight must still cast and show as much.
    std::int64_t casts = 0, labels = 0;
    b.onCast = [&casts](FightHP&, const Skill&) { ++casts; };
    auto counted = b.fight.showDamage.add([&labels](FightHP&, std::int32_t, std::string_view) { ++labels; });
    b.oneFight();
    casts = labels = 0;
    const auto turnsBefore = b.turns;
    std::int64_t simulated = 0;
    benchfloor::Ratio ratio;
    for (auto _ : state) simulated += b.oneFight();
    const double fights = double(std::max<std::int64_t>(state.iterations(), 1));
    const auto turns = std::int64_t(double(b.turns - turnsBefore) / fights);
    ratio.report(state, emptyTurnsNs(turns, b.turnMs));
    state.counters["turns_per_fight"] = benchmark::Counter(double(turns));
    state.counters["simulated_s_per_fight"] = benchmark::Counter(double(simulated) / 1000.0 / fights);
    state.counters["casts_per_fight"] = benchmark::Counter(double(casts) / fights);
    state.counters["labels_per_fight"] = benchmark::Counter(double(labels) / fights);
}
// skip_empty:0 turns every turn, as a client drawing the fight does: what skipping saves.
BENCHMARK(BM_SixAgainstSixFight)
    ->ArgsProduct({{100, 16}, {1, 0}})
    ->ArgNames({"turn_ms", "skip_empty"})
    ->Unit(benchmark::kMicrosecond);

// A day of idle fights: 17,280 (one each five seconds), back to back on one battle, in
// seconds of the whole run (goal < 0.5 s).
void BM_DayOfIdleFights(benchmark::State& state) {
    rt::setLogSink([](const rt::LogLine&) {});
    constexpr int kFights = 17280;
    Battle b(state.range(0));
    b.oneFight();
    const auto turnsBefore = b.turns;
    benchfloor::Ratio ratio;
    for (auto _ : state)
        for (int i = 0; i < kFights; ++i) b.oneFight();
    const double runs = double(std::max<std::int64_t>(state.iterations(), 1));
    ratio.report(state, emptyTurnsNs(std::int64_t(double(b.turns - turnsBefore) / runs), b.turnMs));
}
BENCHMARK(BM_DayOfIdleFights)->Arg(100)->Arg(16)->ArgName("turn_ms")->Unit(benchmark::kSecond)->Iterations(1);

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
