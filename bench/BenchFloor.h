#pragma once
// A benchmark's floor, timed in the same process right beside it, and the ratio of the
// benchmark to that floor as counters. On a shared machine absolute times drift with the
// neighbours' load; a ratio to a floor measured moments apart drifts far less. Both sides
// are timed in the thread's CPU time, so time spent descheduled counts in neither.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace benchfloor {

struct Clock {
    using time_point = std::int64_t;
    static time_point now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
};

inline double nsSince(Clock::time_point t0) { return double(Clock::now() - t0); }

// CPU time this thread has spent timing floors. `ratio.report(state, floorNs(...))` times the
// floor before report() reads the clock, so a Ratio leaves this time out of the benchmark's
// own: a floor of ten slow runs would otherwise be charged to the benchmark.
inline std::int64_t& floorSpent() {
    thread_local std::int64_t ns = 0;
    return ns;
}
// Counts its lifetime as floor time; a scope inside another counts once.
class FloorScope {
public:
    FloorScope() : t0_(Clock::now()) { ++depth(); }
    ~FloorScope() {
        if (--depth() == 0) floorSpent() += Clock::now() - t0_;
    }
    FloorScope(const FloorScope&) = delete;
    FloorScope& operator=(const FloorScope&) = delete;

private:
    static int& depth() {
        thread_local int d = 0;
        return d;
    }
    Clock::time_point t0_;
};

// Nanoseconds per call of `once`: batches of about a millisecond, the median of nine.
template <class F>
double nsPerOp(F&& once) {
    const FloorScope floorTime;
    std::int64_t batch = 1;
    for (;;) {
        const auto t0 = Clock::now();
        for (std::int64_t i = 0; i < batch; ++i) once();
        if (nsSince(t0) >= 1e6 || batch >= (std::int64_t(1) << 30)) break;
        batch *= 2;
    }
    std::vector<double> per;
    for (int r = 0; r < 9; ++r) {
        const auto t0 = Clock::now();
        for (std::int64_t i = 0; i < batch; ++i) once();
        per.push_back(nsSince(t0) / double(batch));
    }
    std::nth_element(per.begin(), per.begin() + 4, per.end());
    return per[4];
}

// Times the benchmark's own loop: construct it right before `for (auto _ : state)`, call
// report() right after.
class Ratio {
public:
    Ratio() : t0_(Clock::now()), floorAt0_(floorSpent()) {}
    // Beside state.PauseTiming / ResumeTiming: untimed work stays out of the ratio too.
    void pause() { pausedAt_ = Clock::now(); }
    void resume() { t0_ += Clock::now() - pausedAt_; }
    // Per iteration; fixed by report(), so what runs after it (a second scene to compare
    // with) is not charged to the benchmark.
    double ownNs(const benchmark::State& state) const {
        if (reportedNs_ >= 0) return reportedNs_;
        const double floors = double(floorSpent() - floorAt0_);
        return (nsSince(t0_) - floors) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    }
    // floor_ns and ratio (own time over floor): ratio 1 means no cost above the floor.
    void report(benchmark::State& state, double floorNs, const char* ratioName = "ratio") {
        const double own = ownNs(state);
        reportedNs_ = own;
        state.counters["floor_ns"] = floorNs;
        state.counters[ratioName] = floorNs > 0 ? own / floorNs : 0;
    }

private:
    Clock::time_point t0_;
    std::int64_t floorAt0_;
    Clock::time_point pausedAt_ = 0;
    double reportedNs_ = -1;
};

// The floor of everything that moves bytes: copying them once.
inline double memcpyNs(std::size_t bytes) {
    const FloorScope floorTime;
    std::vector<unsigned char> from(bytes, 7), to(bytes);
    return nsPerOp([&] {
        benchmark::DoNotOptimize(from.data());
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::ClobberMemory();
    });
}

}  // namespace benchfloor
