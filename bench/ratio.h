// What the benchmarks share. Times differ from machine to machine, so each benchmark shows how its
// work compares with a yardstick that is timed in the same run. A yardstick does work of the same
// kind on as many threads, so that the ratio reads alike on any machine, busy or idle, and rises
// when the measured work grows slower.
#pragma once

#include "support/driver.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace ravelin {

// The one window of the run, with an empty drawing, no tool running and every snap off.
driver& fresh_window();

struct timed_work {
    std::function<void()> run;
    std::function<void()> prepare = [] {}; // before each run, and not timed
};

// Times the two by turns. Reports the best time of each, their ratio, and the ratio's limit.
void compare(benchmark::State& state, const timed_work& work, const timed_work& yardstick,
             double limit);

// How every benchmark is registered: BENCHMARK(name)->Apply(as_ratio).
void as_ratio(benchmark::internal::Benchmark* benchmark);

} // namespace ravelin
