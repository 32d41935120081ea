// The leak list with 1 000 rows: saving it ("Gem liste som…", target under 50 ms, the file
// synced to the disk), its text both ways, the kept list's write after adding a row (read,
// merge and write under the lock), the CSV, and the figures the window and the report show:
// Beregn for every row and Summer of them, and the order by cost per year.
#include "model/survey.h"
#include "survey/survey_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <random>
#include <string>

namespace {

using namespace vesparo;

constexpr std::chrono::year_month_day kIdag{std::chrono::year{2026}, std::chrono::month{6},
                                            std::chrono::day{15}};

// 1 000 leaks at random positions, with places of a usual length and every kind of duration.
const Laekliste& TusindRaekker() {
  static const Laekliste liste = [] {
    Laekliste l;
    l.stedsnavn = "Nørregade 12, bagbygningen";
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int> d(0, 1000), b(0, 100), p(0, 5000), dage(0, 3000);
    for (int i = 0; i < 1000; ++i) {
      Laekage k;
      k.id = rng() | 1;
      k.sted = "Kælder, stophane nr. " + std::to_string(i);
      k.d = static_cast<std::int16_t>(d(rng));
      k.b = static_cast<std::int16_t>(b(rng));
      k.p = static_cast<std::int16_t>(p(rng));
      if (i % 3 == 1) k.varighed = Varighed::IDage(dage(rng));
      if (i % 3 == 2) k.varighed = Varighed::Fra({std::chrono::year{2024}, std::chrono::month{2}, std::chrono::day{29}});
      l.raekker.push_back(k);
    }
    return l;
  }();
  return liste;
}

QTemporaryDir& Mappe() {
  static QTemporaryDir dir;
  return dir;
}

void BM_GemListe_1000(benchmark::State& state) {
  const QString sti = Mappe().filePath("liste.laekliste");
  for (auto _ : state) {
    if (!GemListe(sti, TusindRaekker()).isEmpty()) std::abort();
  }
  state.counters["bytes"] = static_cast<double>(QFile(sti).size());
}
BENCHMARK(BM_GemListe_1000)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_ListeSomTekst_1000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ListeSomTekst(TusindRaekker(), 7));
}
BENCHMARK(BM_ListeSomTekst_1000)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ListeFraTekst_1000(benchmark::State& state) {
  const QByteArray tekst = ListeSomTekst(TusindRaekker(), 7);
  for (auto _ : state) {
    const LaesteListe l = ListeFraTekst(tekst, kIdag);
    if (!l.liste) std::abort();
    benchmark::DoNotOptimize(l.liste->raekker.data());
  }
}
BENCHMARK(BM_ListeFraTekst_1000)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A row added to a kept list of 1 000: the lock, the file read back and merged, the new
// file written and synced. (The row is removed again outside the timing.)
void BM_GemtListeTilfoej_1000(benchmark::State& state) {
  const QString sti = Mappe().filePath("laekliste.laekliste");
  QFile::remove(sti);
  GemtListe gemt(sti);
  gemt.Indlaes(kIdag);
  if (!gemt.Erstat(TusindRaekker()).isEmpty()) std::abort();
  Laekage ny;
  ny.sted = "Loft";
  ny.d = 35;
  ny.b = 40;
  ny.p = 4250;
  for (auto _ : state) {
    if (!gemt.Tilfoej(ny).isEmpty()) std::abort();
    state.PauseTiming();
    if (!gemt.Fjern(gemt.Liste().raekker.size() - 1).isEmpty()) std::abort();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GemtListeTilfoej_1000)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_ListeSomCsv_1000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ListeSomCsv(TusindRaekker(), kIdag, DanskeSeparatorer()));
}
BENCHMARK(BM_ListeSomCsv_1000)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// What the window and the report compute for the list: every row's figures and the totals.
void BM_BeregnOgSummer_1000(benchmark::State& state) {
  const Laekliste& l = TusindRaekker();
  std::vector<LaekageTal> tal;
  tal.reserve(l.raekker.size());
  for (auto _ : state) {
    tal.clear();
    for (const Laekage& k : l.raekker) tal.push_back(Beregn(k, kIdag));
    const Totaler s = Summer(tal);
    benchmark::DoNotOptimize(s.krAar);
  }
}
BENCHMARK(BM_BeregnOgSummer_1000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_EfterAarsprisFaldende_1000(benchmark::State& state) {
  std::vector<LaekageTal> tal;
  for (const Laekage& k : TusindRaekker().raekker) tal.push_back(Beregn(k, kIdag));
  for (auto _ : state) benchmark::DoNotOptimize(EfterAarsprisFaldende(tal));
}
BENCHMARK(BM_EfterAarsprisFaldende_1000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
