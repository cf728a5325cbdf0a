// The match-3 board: one full search of an 8 by 5 board for its best group (every cell's
// group, the first largest remembered and searched again), on a board of seeded kinds.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/board/FightModel.h"
#include "game/board/GameConfig.h"
#include "game/board/ModelData.h"
#include "game/board/QuadViewObject.h"
#include "game/board/QuickSprite.h"
#include "game/skill/SeededFightRandom.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

using namespace game;

namespace {

struct Board {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::TweenManager tweens{loop};
    SeededFightRandom random{7};
    FightModel model;
    ModelData board{model, loop, tweens, random};
    QuickSprite container;

    explicit Board(int difficulty) {
        rt::setLogSink([](const rt::LogLine&) {});
        board.difficulty = difficulty;
        board.initData(std::make_shared<GameConfig>(640, 400, 8, 5), nullptr);
        board.startPushInView(container, nullptr);
    }
};

// Difficulty 100 draws every kind at random (small groups); 0 copies neighbours (large ones).
void BM_BoardBestGroup(benchmark::State& state) {
    Board b(int(state.range(0)));
    for (auto _ : state) {
        const auto* best = b.board.check();
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_BoardBestGroup)->Arg(100)->Arg(30)->Arg(0);

}  // namespace
