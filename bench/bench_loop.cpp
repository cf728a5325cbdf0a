// Per-frame cost of the main loop carrying 10,000 live tweens and 10,000 timers; timers
// all due at once and tween updates at 1,000 to 30,000, each beside its floor (the bare
// calls, the bare interpolation).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>

#include "BenchFloor.h"
#include "BenchHeap.h"

#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/Loop.h"
#include "runtime/loop/Timer.h"
#include "runtime/tween/TweenManager.h"

namespace {

constexpr int kTweens = 10000;
constexpr int kTimers = 10000;
constexpr std::int64_t kFrameMs = 16;

// Shaped like a display object: fixed fields behind the virtual property access.
struct Sprite : rt::TweenTarget {
    double x = 0, y = 0, alpha = 1;
    std::uint64_t legMadeAt = 0;  // when its running tween was made: the manager keeps them in that order
    bool getTweenProperty(rt::Prop p, double& out) const override {
        switch (p) {
            case rt::Prop::X: out = x; return true;
            case rt::Prop::Y: out = y; return true;
            case rt::Prop::Alpha: out = alpha; return true;
            default: return false;
        }
    }
    void setTweenProperty(rt::Prop p, double v) override {
        switch (p) {
            case rt::Prop::X: x = v; break;
            case rt::Prop::Y: y = v; break;
            case rt::Prop::Alpha: alpha = v; break;
            default: break;
        }
    }
};

struct Scene {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::TweenManager tweens{loop};
    std::vector<std::unique_ptr<Sprite>> sprites;
    std::vector<std::unique_ptr<rt::Timer>> timers;
    std::vector<rt::Connection> ticks;
    std::int64_t fired = 0;
    std::int64_t completed = 0;

    // Each sprite moves back and forth for ever: every completion starts the next leg.
    double legScale = 1.0;
    void leg(Sprite& s, int i) {
        const double seconds = (0.5 + (i % 16) * 0.1) * legScale;
        const char* ease = (i % 3 == 0) ? "linear" : (i % 3 == 1) ? "" : "easeinoutquad";
        tweens.to(s, seconds, {{rt::Prop::X, s.x > 360 ? 0.0 : 720.0}, {rt::Prop::Y, s.y > 640 ? 0.0 : 1280.0}},
                  rt::TweenOptions().transition(ease).onComplete([this, &s, i] {
                      ++completed;
                      leg(s, i + 1);
                  }));
    }

    // staggered: timers start spread over one second, as they do in a running game;
    // otherwise all start together and fire in the same frame.
    explicit Scene(bool staggered, double legScale = 1.0) : legScale(legScale) {
        for (int i = 0; i < kTweens; ++i) {
            sprites.push_back(std::make_unique<Sprite>());
            leg(*sprites.back(), i);
        }
        for (int i = 0; i < kTimers; ++i) {
            if (staggered) clock.set(i * 1000 / kTimers);
            timers.push_back(std::make_unique<rt::Timer>(loop, 1000));
            ticks.push_back(timers.back()->tick.add([this] { ++fired; }));
            timers.back()->start();
        }
        clock.set(1000);
        for (int i = 0; i < 120; ++i) frame();  // warm up: two seconds of frames
        fired = completed = 0;
    }
    void frame(std::int64_t ms = kFrameMs) {
        clock.advance(ms);
        loop.turn();
    }
};

double callsNs(int n);
double lerpNs(int n);

void BM_Frame_10kTweens_10kTimers(benchmark::State& state) {
    Scene scene(true);
    benchfloor::Ratio ratio;
    for (auto _ : state) scene.frame();
    // Floor: the bare interpolation of every tween and the bare calls of the frame's ticks.
    ratio.report(state, lerpNs(kTweens) + callsNs(int(scene.fired / std::max<std::int64_t>(state.iterations(), 1)) + 1));
    state.counters["timer_ticks_per_frame"] =
        benchmark::Counter(static_cast<double>(scene.fired) / static_cast<double>(state.iterations()));
    state.counters["tween_legs_done_per_frame"] =
        benchmark::Counter(static_cast<double>(scene.completed) / static_cast<double>(state.iterations()));
    state.counters["live_tweens"] = static_cast<double>(scene.tweens.size());
}
BENCHMARK(BM_Frame_10kTweens_10kTimers)->Unit(benchmark::kMicrosecond);

// Worst case: every timer falls due in the same frame (tweens long, so the frame's
// extra cost is the timers').
void BM_Frame_10kTweens_10kTimersAllDue(benchmark::State& state) {
    Scene scene(false, 10000.0);
    benchfloor::Ratio ratio;
    for (auto _ : state) scene.frame(1000);
    ratio.report(state, lerpNs(kTweens) + callsNs(kTimers));
    state.counters["timer_ticks_per_frame"] =
        benchmark::Counter(static_cast<double>(scene.fired) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Frame_10kTweens_10kTimersAllDue)->Unit(benchmark::kMicrosecond);

// The tweens alone, driven by explicit updates.
void BM_Update_10kTweens(benchmark::State& state) {
    Scene scene(true);
    scene.timers.clear();
    benchfloor::Ratio ratio;
    for (auto _ : state) scene.tweens.update(kFrameMs);
    ratio.report(state, lerpNs(kTweens));
}
BENCHMARK(BM_Update_10kTweens)->Unit(benchmark::kMicrosecond);

// The floor of firing n timers: n calls through std::function from a vector.
double callsNs(int n) {
    std::int64_t fired = 0;
    std::vector<std::function<void()>> fns(static_cast<std::size_t>(n), [&fired] { ++fired; });
    const double ns = benchfloor::nsPerOp([&] {
        for (auto& f : fns) f();
        benchmark::ClobberMemory();
    });
    benchmark::DoNotOptimize(fired);
    return ns;
}

// The floor of touching `bytes` of memory once, a word per cache line: what one pass over
// that much data costs, from whichever cache level holds it.
double touchNs(std::size_t bytes) {
    std::vector<std::uint64_t> words(bytes / sizeof(std::uint64_t) + 1, 1);
    return benchfloor::nsPerOp([&] {
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < words.size(); i += 64 / sizeof(std::uint64_t)) sum += words[i];
        benchmark::DoNotOptimize(sum);
    });
}

// Bytes of heap in use, to tell what a set of objects takes; 0 where the allocator does not say.
std::size_t heapInUse() {
#ifdef __GLIBC__
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// Turns the loop one second at a time with all n timers due in each turn; the ratio is to
// `floorNs` (the bare calls of n functions unless given). Returns the time of a turn.
double fireAllDue(benchmark::State& state, rt::ManualClock& clock, rt::Loop& loop, const std::int64_t& fired, int n,
                double floorNs = -1) {
    clock.advance(1000);
    loop.turn();
    const auto before = fired;
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        clock.advance(1000);
        loop.turn();
    }
    ratio.report(state, floorNs >= 0 ? floorNs : callsNs(n));
    if (fired - before != n * std::int64_t(state.iterations())) state.SkipWithError("timers lost");
    state.counters["ns_per_timer"] = ratio.ownNs(state) / n;
    state.SetComplexityN(n);
    return ratio.ownNs(state);
}

// The loop's bare interval pass: n interval timers of one second, all due in one turn,
// each a plain callback. In its own loop and heap, so what another bench left does not
// show in it.
double bareIntervalPassNs(int n) {
    const benchfloor::FloorScope floorTime;
    rt::ManualClock clock;
    rt::Loop loop(clock);
    std::int64_t fired = 0;
    std::vector<rt::Connection> timers;
    timers.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) timers.push_back(loop.setInterval(1000, [&fired] { ++fired; }));
    return benchfloor::nsPerOp([&] {
        clock.advance(1000);
        loop.turn();
    });
}

// n interval timers of one second, all due in the same frame: the loop's timer pass alone.
void BM_Timers_AllDue(benchmark::State& state) {
    const int n = int(state.range(0));
    rt::ManualClock clock;
    rt::Loop loop(clock);
    std::int64_t fired = 0;
    std::vector<rt::Connection> timers;
    for (int i = 0; i < n; ++i) timers.push_back(loop.setInterval(1000, [&fired] { ++fired; }));
    fireAllDue(state, clock, loop, fired, n);
}
BENCHMARK(BM_Timers_AllDue)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// What the heap looks like to timers made after an hour of play: blocks of mixed sizes
// made and freed in no order, a share of them still in use, so a new object lands in
// whichever hole fits and objects made one after another lie far apart.
struct UsedHeap {
    std::vector<std::unique_ptr<char[]>> live;
    explicit UsedHeap(int n) {
        std::mt19937 random(54);
        std::uniform_int_distribution<int> size(8, 600);
        std::vector<std::unique_ptr<char[]>> blocks;
        const auto count = static_cast<std::size_t>(n) * 4;
        for (std::size_t i = 0; i < count; ++i) {
            blocks.push_back(std::make_unique<char[]>(static_cast<std::size_t>(size(random))));
            benchmark::DoNotOptimize(blocks.back().get());
        }
        std::shuffle(blocks.begin(), blocks.end(), random);
        // Three in four go back to the heap, in shuffled order; the rest stay in use.
        for (std::size_t i = 0; i < blocks.size(); ++i)
            if (i % 4 == 0) live.push_back(std::move(blocks[i]));
    }
};

enum class TimerHeap { Fresh, Shuffled, Used };

// The same through the client's own timer class: n rt::Timer of one second, one listener
// each, all due in the same turn, beside the loop's bare interval pass. `heap`: 0 timers
// made and started in order in a fresh heap (the best case); 1 started in shuffled order,
// so a pass visits them out of memory order; 2 as 1, in a used heap (UsedHeap).
void BM_Timers_AllDue_RtTimer(benchmark::State& state) {
    const int n = int(state.range(0));
    const auto heap = static_cast<TimerHeap>(state.range(1));
    std::optional<UsedHeap> used;
    if (heap == TimerHeap::Used) used.emplace(n);
    rt::ManualClock clock;
    rt::Loop loop(clock);
    std::int64_t fired = 0;
    std::vector<std::unique_ptr<rt::Timer>> timers;
    std::vector<rt::Connection> ticks;
    timers.reserve(static_cast<std::size_t>(n));
    ticks.reserve(static_cast<std::size_t>(n));
    const std::size_t heapBefore = heapInUse();
    for (int i = 0; i < n; ++i) {
        timers.push_back(std::make_unique<rt::Timer>(loop, 1000));
        ticks.push_back(timers.back()->tick.add([&fired] { ++fired; }));
    }
    std::vector<rt::Timer*> startOrder;
    for (auto& t : timers) startOrder.push_back(t.get());
    if (heap != TimerHeap::Fresh) std::shuffle(startOrder.begin(), startOrder.end(), std::mt19937(7));
    for (rt::Timer* t : startOrder) t->start();
    const double bytesPerTimer = double(heapInUse() - heapBefore) / n;
    const double ownNs = fireAllDue(state, clock, loop, fired, n, bareIntervalPassNs(n));
    state.counters["ratio_to_calls"] = ownNs / callsNs(n);
    // Beside the calls floor (a few bytes a timer, in cache at any n): one pass over as many
    // bytes as the timers, their listeners and their loop slots hold, from where they lie.
    // Its growth with n is what memory adds to a pass that reads every timer.
    state.counters["heap_bytes_per_timer"] = bytesPerTimer;
    state.counters["touch_floor_ns_per_timer"] = touchNs(std::size_t(bytesPerTimer * n)) / n;
}
BENCHMARK(BM_Timers_AllDue_RtTimer)
    ->ArgsProduct({{10000, 30000, 100000}, {0, 1, 2}})
    ->ArgNames({"n", "heap"})
    ->Unit(benchmark::kMicrosecond);

// The floor of a tween update: linear interpolation of two fields over n plain records.
double lerpNs(int n) {
    struct Lerp {
        double* field;
        double from, to;
    };
    std::vector<double> fields(static_cast<std::size_t>(2 * n));
    std::vector<Lerp> lerps;
    for (int i = 0; i < 2 * n; ++i) lerps.push_back({&fields[static_cast<std::size_t>(i)], 0.0, 720.0});
    double t = 0;
    return benchfloor::nsPerOp([&] {
        t = t >= 1 ? 0 : t + 0.001;
        for (auto& l : lerps) *l.field = l.from + (l.to - l.from) * t;
        benchmark::ClobberMemory();
    });
}

// The floor of a tween update that writes real targets: two interpolated properties set
// through the virtual setter of each target, in the given order.
double scatteredSetNs(const std::vector<rt::TweenTarget*>& order) {
    double t = 0;
    return benchfloor::nsPerOp([&] {
        t = t >= 1 ? 0 : t + 0.001;
        for (rt::TweenTarget* target : order) {
            target->setTweenProperty(rt::Prop::X, 720.0 * t);
            target->setTweenProperty(rt::Prop::Y, 1280.0 * t);
        }
        benchmark::ClobberMemory();
    });
}

// n tweens of two properties on n targets, each running for ever (a new leg on completion).
struct TweenField {
    rt::TweenManager tweens;
    std::vector<std::unique_ptr<Sprite>> sprites;
    std::uint64_t legsMade = 0;
    void leg(Sprite& s, int i) {
        s.legMadeAt = ++legsMade;
        tweens.to(s, 0.5 + (i % 16) * 0.1, {{rt::Prop::X, s.x > 360 ? 0.0 : 720.0}, {rt::Prop::Y, s.y > 640 ? 0.0 : 1280.0}},
                  rt::TweenOptions().transition("linear").onComplete([this, &s, i] { leg(s, i + 1); }));
    }
    // After `frames` updates: the longer it has run, the more its legs have been made
    // anew, and the more its update order is scattered over the targets.
    TweenField(int n, std::int64_t frames) {
        for (int i = 0; i < n; ++i) {
            sprites.push_back(std::make_unique<Sprite>());
            leg(*sprites.back(), i);
        }
        for (std::int64_t i = 0; i < frames; ++i) tweens.update(kFrameMs);
    }
};

void BM_Update_Tweens(benchmark::State& state) {
    const int n = int(state.range(0));
    constexpr std::int64_t kWarmFrames = 60;
    TweenField field(n, kWarmFrames);
    benchfloor::Ratio ratio;
    for (auto _ : state) field.tweens.update(kFrameMs);
    ratio.report(state, lerpNs(n));
    state.counters["ns_per_tween"] = ratio.ownNs(state) / n;
    // Second floor: the same writes to the same targets in the manager's order, which
    // after a few legs is scattered over memory.
    std::vector<rt::TweenTarget*> order;
    for (auto& s : field.sprites) order.push_back(s.get());
    std::sort(order.begin(), order.end(), [](rt::TweenTarget* a, rt::TweenTarget* b) {
        return static_cast<Sprite*>(a)->legMadeAt < static_cast<Sprite*>(b)->legMadeAt;
    });
    const double scatteredNs = scatteredSetNs(order);
    state.counters["scattered_floor_ns_per_tween"] = scatteredNs / n;
    state.counters["ratio_to_scattered"] = ratio.ownNs(state) / scatteredNs;
    if (n > 10000) {
        // The update of 10,000 tweens in this process, run as long, times n / 10,000: 1 is
        // linear growth.
        TweenField small(10000, kWarmFrames + std::int64_t(state.iterations()));
        const double smallNs = benchfloor::nsPerOp([&] { small.tweens.update(kFrameMs); });
        state.counters["ratio_to_10k_scaled"] = ratio.ownNs(state) / (smallNs * n / 10000.0);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Update_Tweens)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// 10,000 tweens of two properties on real images, `depth` containers from the stage (1: on
// the stage itself); each frame is cleared as a drawn frame is. Floor: the bare
// interpolation, as above.
// nest 0: 100 groups of 100 images, each group under one chain of containers, as screens
// hold them; 1: each image under a chain of its own.
// heap 0: a fresh heap, objects made in the order the tree is walked; 1: a churned heap,
// objects made in another order, so neighbours in the tree lie anywhere in memory.
void BM_Update_10kTweens_Images(benchmark::State& state) {
    const int depth = int(state.range(0));
    const bool privateNest = state.range(1) != 0, shuffledHeap = state.range(2) != 0;
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::TweenManager tweens(loop);
    auto stage = std::make_shared<rt::Stage>(720.f, 1280.f);
    const int perNest = privateNest ? 1 : 100;
    const int nests = kTweens / perNest;
    // Every object in walk order: each nest's chain of containers, then its images.
    const std::size_t perGroup = std::size_t(depth - 1 + perNest);
    std::vector<std::shared_ptr<rt::DisplayObject>> objects(perGroup * std::size_t(nests));
    std::unique_ptr<benchheap::ChurnedHeap> churn;
    if (shuffledHeap) churn = std::make_unique<benchheap::ChurnedHeap>(4 * objects.size());
    auto make = [&](std::size_t at) {
        if (at % perGroup < std::size_t(depth - 1)) objects[at] = std::make_shared<rt::Sprite>();
        else objects[at] = std::make_shared<rt::Image>(rt::Texture());
    };
    if (shuffledHeap) {
        for (std::size_t at : benchheap::permutation(objects.size(), 7)) make(at);
    } else {
        for (std::size_t at = 0; at < objects.size(); ++at) make(at);
    }
    std::vector<rt::Image*> images;
    for (std::size_t g = 0; g < std::size_t(nests); ++g) {
        rt::DisplayObjectContainer* parent = stage.get();
        for (std::size_t k = 0; k < perGroup; ++k) {
            rt::DisplayObject* o = parent->addChild(objects[g * perGroup + k]);
            if (k + 1 < std::size_t(depth)) parent = static_cast<rt::DisplayObjectContainer*>(o);
            else images.push_back(static_cast<rt::Image*>(o));
        }
    }
    objects.clear();  // held by the stage
    std::function<void(rt::Image&, int)> leg = [&](rt::Image& image, int i) {
        tweens.to(image, 0.5 + (i % 16) * 0.1, {{rt::Prop::X, image.x() > 360 ? 0.0 : 720.0}, {rt::Prop::Y, image.y() > 640 ? 0.0 : 1280.0}},
                  rt::TweenOptions().transition("linear").onComplete([&leg, &image, i] { leg(image, i + 1); }));
    };
    for (int i = 0; i < kTweens; ++i) leg(*images[static_cast<std::size_t>(i)], i);
    for (int i = 0; i < 60; ++i) {
        tweens.update(kFrameMs);
        stage->clearChanged();
    }
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        tweens.update(kFrameMs);
        stage->clearChanged();
    }
    ratio.report(state, lerpNs(kTweens));
}
BENCHMARK(BM_Update_10kTweens_Images)
    ->ArgNames({"depth", "private_nest", "shuffled_heap"})
    ->Args({1, 0, 0})
    ->Args({6, 0, 0})
    ->Args({6, 1, 0})
    ->Args({6, 0, 1})
    ->Args({6, 1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
