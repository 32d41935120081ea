// What every benchmark program with windows does around Google Benchmark: offscreen, Danish
// separators, and a settings folder of its own, so that no run touches the user's settings.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace vesparo::bench {

// Call before the QApplication exists. The folder is kept for the whole run.
inline void ForberedMiljoe() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "da_DK.UTF-8");
  static QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
}

// Runs the benchmarks the command line selects (Google Benchmark's own options).
inline void KoerBenchmarks(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

}  // namespace vesparo::bench
