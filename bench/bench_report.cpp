// The leak report's speed: what the user waits for after choosing a file in "Gem som PDF…"
// (the recalculation, the page drawn into a PDF with its fonts embedded, and the file
// written, synced and renamed into place), and the drawing of the page alone, which the
// print preview repeats for every redraw. Target: well under the 0.1 s a user notices.
#include "bench/qt_bench_main.h"
#include "ui/report/leak_report.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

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

}  // namespace

int main(int argc, char** argv) {
  vesparo::test::PrepareTestEnvironment();
  QApplication app(argc, argv);
  vesparo::bench::RunBenchmarks(argc, argv);
  return 0;
}
