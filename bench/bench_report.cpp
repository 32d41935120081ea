// The leak report's speed: what the user waits for after choosing a file in "Gem som PDF…"
// (the recalculation, the page drawn into a PDF with its fonts embedded, and the file
// written, synced and renamed into place), and the drawing of the page alone, which the
// print preview repeats for every redraw. Target: well under the 0.1 s a user notices.
// The leak list's report of 1 000 leaks (the table over some twenty pages, every hole at its
// true size, the notes) as a PDF, and its layout alone. Target: under 1 s.
#include "bench/qt_bench_main.h"
#include "ui/report/leak_report.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

void BM_RapportSomPdf(benchmark::State& state) {
  for (auto _ : state) {
    const QByteArray pdf = vesparo::RapportSomPdf(vesparo::LavRapport(50, 50, 1000));
    benchmark::DoNotOptimize(pdf.constData());
    state.counters["bytes"] = static_cast<double>(pdf.size());
  }
}
BENCHMARK(BM_RapportSomPdf)->Unit(benchmark::kMillisecond);

void BM_GemRapport(benchmark::State& state) {
  QTemporaryDir mappe;
  const QString sti = mappe.filePath(QStringLiteral("Vandtab.pdf"));
  for (auto _ : state) {
    if (!vesparo::GemRapport(sti, vesparo::LavRapport(50, 50, 1000)).isEmpty()) std::abort();
  }
}
BENCHMARK(BM_GemRapport)->Unit(benchmark::kMillisecond);

// The page drawn on a 150 dpi picture, about what a preview page on the screen costs.
void BM_TegnRapport_PreviewAt150Dpi(benchmark::State& state) {
  QImage billede(1240, 1754, QImage::Format_RGB32);
  billede.setDotsPerMeterX(5906);
  billede.setDotsPerMeterY(5906);
  const vesparo::Rapport rapport = vesparo::LavRapport(50, 50, 1000);
  for (auto _ : state) {
    billede.fill(Qt::white);
    QPainter maler(&billede);
    vesparo::TegnRapport(maler, rapport);
  }
}
BENCHMARK(BM_TegnRapport_PreviewAt150Dpi)->Unit(benchmark::kMillisecond);

// A site's list of 1 000 leaks of everyday sizes (0.1 to 25 mm), each with a place, two of
// three with a duration.
vesparo::Rapport TusindLaekager() {
  vesparo::Rapport r = vesparo::LavRapport(50, 50, 1000);
  r.liste.stedsnavn = "Boligforeningen Solgården, Vestergade 12-40, Aarhus";
  const char* steder[] = {"Kælder, stophane", "Køkken, under vasken", "Målerbrønd, kobling ved måleren",
                          "Gårdhave, udendørs hane ved cykelskuret bag den gamle garage", "Bad, 1. sal"};
  const std::int16_t diametre[] = {5, 12, 33, 250, 80, 1, 150, 45, 60, 20};
  for (int i = 0; i < 1000; ++i) {
    vesparo::Laekage l;
    l.sted = steder[i % 5];
    l.d = diametre[i % 10];
    l.b = static_cast<std::int16_t>(20 + i % 60);
    l.p = static_cast<std::int16_t>(800 + i % 900);
    if (i % 3 == 0) l.varighed = vesparo::Varighed::IDage(30 + i % 400);
    if (i % 3 == 1) {
      l.varighed = vesparo::Varighed::Fra(
          std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::February, std::chrono::day{29}});
    }
    r.liste.raekker.push_back(l);
  }
  return r;
}

void BM_RapportSomPdf_Liste1000(benchmark::State& state) {
  const vesparo::Rapport rapport = TusindLaekager();
  for (auto _ : state) {
    const QByteArray pdf = vesparo::RapportSomPdf(rapport);
    benchmark::DoNotOptimize(pdf.constData());
    state.counters["bytes"] = static_cast<double>(pdf.size());
  }
  state.counters["pages"] = vesparo::AntalSider(rapport);
}
BENCHMARK(BM_RapportSomPdf_Liste1000)->Unit(benchmark::kMillisecond);

// The flow into pages alone (the figures, the places measured and wrapped, the holes'
// shelves), which the print preview does once before it draws.
void BM_AntalSider_Liste1000(benchmark::State& state) {
  const vesparo::Rapport rapport = TusindLaekager();
  for (auto _ : state) benchmark::DoNotOptimize(vesparo::AntalSider(rapport));
}
BENCHMARK(BM_AntalSider_Liste1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  vesparo::test::PrepareTestEnvironment();
  QApplication app(argc, argv);
  vesparo::bench::RunBenchmarks(argc, argv);
  return 0;
}
