// What every benchmark program with windows does around Google Benchmark. The environment
// (offscreen, Danish regional settings, a settings folder of its own) is the tests' own
// (tests/support/test_main.h), so that no run touches the user's settings.
#pragma once

#include "tests/support/test_main.h"

#include <benchmark/benchmark.h>

namespace vesparo::bench {

// Runs the benchmarks the command line selects (Google Benchmark's own options).
inline void RunBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

}  // namespace vesparo::bench
