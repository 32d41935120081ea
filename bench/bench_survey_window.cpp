// The leak list window's speed with 1000 rows: one leak added from the main window (the
// kept list written, the table told of the one new row and the totals) and the table drawn
// again at once, as a user sees it; and the table's part of it alone.
#include "bench/qt_bench_main.h"
#include "model/survey.h"
#include "survey/survey_file.h"
#include "tests/support/main_window.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/table.h"
#include "ui/survey/frm_laekliste.h"
#include "ui/survey/leak_list_model.h"

#include <QAction>
#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

vesparo::frmVesparoMain* hoved = nullptr;

vesparo::Laekliste TusindRaekker() {
  vesparo::Laekliste liste;
  liste.stedsnavn = "Benchmark";
  for (int n = 0; n < 1000; ++n) {
    liste.raekker.push_back({0, "Sted " + std::to_string(n), static_cast<std::int16_t>(n % 1000 + 1),
                             static_cast<std::int16_t>(n % 100), static_cast<std::int16_t>(n * 7 % 5000),
                             n % 2 ? vesparo::Varighed::IDage(n) : vesparo::Varighed::Ukendt()});
  }
  return liste;
}

// Adds and removes one row per iteration on a list of 1000 rows, the window open and the
// new row in view; the removal is outside the timing.
void AddAndRedraw(benchmark::State& state, vesparo::LaeklisteModel* model, QWidget* ejer) {
  vesparo::frmLaekliste* w = vesparo::VisLaekliste(ejer, model);
  // No message box about a failed write may stop the run.
  QObject::disconnect(model, &vesparo::LaeklisteModel::Besked, nullptr, nullptr);
  QApplication::processEvents();
  vesparo::Tabel* tabel = w->grdLaekager();
  for (auto _ : state) {
    model->Tilfoej({0, "Ny", 50, 50, 1000, vesparo::Varighed::Ukendt()});
    tabel->viewport()->repaint();
    state.PauseTiming();
    model->Fjern(model->Raekker() - 1);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  w->close();
  QApplication::processEvents();
}

void BM_AddOneOf1000RowsAndRedraw(benchmark::State& state) {
  vesparo::LaeklisteModel* model = hoved->Laekliste();
  if (model->Raekker() != 1000) model->Erstat(TusindRaekker());
  AddAndRedraw(state, model, hoved);
}
BENCHMARK(BM_AddOneOf1000RowsAndRedraw)->Unit(benchmark::kMillisecond);

// The table's part alone: the row is added to the kept list outside the timing (its write
// included), and the timing covers the table learning of it and drawing itself again.
void BM_TableShowsARowAddedTo1000(benchmark::State& state) {
  vesparo::LaeklisteModel* model = hoved->Laekliste();
  if (model->Raekker() != 1000) model->Erstat(TusindRaekker());
  vesparo::frmLaekliste* w = vesparo::VisLaekliste(hoved, model);
  QApplication::processEvents();
  vesparo::Tabel* tabel = w->grdLaekager();
  vesparo::GemtListe& gemt = hoved->GemtLaekliste();
  for (auto _ : state) {
    state.PauseTiming();
    gemt.Tilfoej({0, "Ny", 50, 50, 1000, vesparo::Varighed::Ukendt()});
    state.ResumeTiming();
    model->Synkroniser();
    tabel->viewport()->repaint();
    state.PauseTiming();
    model->Fjern(model->Raekker() - 1);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  w->close();
  QApplication::processEvents();
}
BENCHMARK(BM_TableShowsARowAddedTo1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  vesparo::test::PrepareTestEnvironment();
  QApplication app(argc, argv);
  const vesparo::test::StartedMainWindow h;
  hoved = h.get();
  vesparo::bench::RunBenchmarks(argc, argv);
  return 0;
}
