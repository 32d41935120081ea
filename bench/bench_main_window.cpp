// The main window's speed figures: one full recalculation (sixteen texts, a settings read,
// the circle), and a drag of 1000 slider steps with the window painted after each step, as
// a user's drag is: once only what the step changed, once the whole window.
#include "bench/qt_bench_main.h"
#include "tests/support/main_window.h"
#include "ui/main/frm_vesparo_main.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// The main window on the stand-in screen, started by main().
vesparo::frmVesparoMain* vindue = nullptr;

void BM_Beregn(benchmark::State& state) {
  vesparo::frmVesparoMain& w = *vindue;
  for (auto _ : state) w.Beregn();
}
BENCHMARK(BM_Beregn);

void BM_Drag1000StepsPaintingEach(benchmark::State& state) {
  vesparo::frmVesparoMain& w = *vindue;
  QScrollBar* skyder = w.findChild<QScrollBar*>(QStringLiteral("HScrollØ"));
  for (auto _ : state) {
    for (int trin = 0; trin < 1000; ++trin) {
      skyder->setValue(trin);
      // Paint what the step changed, as the event loop does between two mouse moves.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Drag1000StepsPaintingEach)->Unit(benchmark::kMillisecond);

void BM_Drag1000StepsPaintingTheWholeWindow(benchmark::State& state) {
  vesparo::frmVesparoMain& w = *vindue;
  QScrollBar* skyder = w.findChild<QScrollBar*>(QStringLiteral("HScrollØ"));
  for (auto _ : state) {
    for (int trin = 0; trin < 1000; ++trin) {
      skyder->setValue(trin);
      w.repaint();
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Drag1000StepsPaintingTheWholeWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  vesparo::test::PrepareTestEnvironment();
  QApplication app(argc, argv);
  const vesparo::test::StartedMainWindow hoved;
  vindue = hoved.get();
  vesparo::bench::RunBenchmarks(argc, argv);
  return 0;
}
