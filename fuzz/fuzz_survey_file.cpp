// Fuzzes the survey file's reader with arbitrary bytes, as a damaged disk, another program
// or a hostile sender could leave a ".laekliste" file. ListeFraTekst must not crash or hang;
// a list it accepts must keep every limit the model checks (LaekagensFejl on every row, ids
// neither zero nor repeated, a site name within its limit), and come back unchanged, with
// its revision, from its own text.
#include "model/survey.h"
#include "survey/survey_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace {

// A fixed day, so that a start date the fuzzer finds is judged the same in every run.
constexpr std::chrono::year_month_day kIdag{std::chrono::year{2026}, std::chrono::month{6}, std::chrono::day{15}};

[[noreturn]] void Fail(const char* what, const QByteArray& input) {
  std::fprintf(stderr, "%s\n  input (%lld bytes): %s\n", what, static_cast<long long>(input.size()),
               input.left(400).toHex().constData());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const vesparo::LaesteListe read = vesparo::ListeFraTekst(input, kIdag);
  if (!read.liste) {
    if (read.fejl.isEmpty()) Fail("refused without a message", input);
    return 0;
  }
  if (!read.fejl.isEmpty()) Fail("accepted with a message", input);
  const vesparo::Laekliste& liste = *read.liste;
  if (liste.raekker.size() > vesparo::kMaksRaekker) Fail("too many rows accepted", input);
  if (QString::fromStdString(liste.stedsnavn).toUcs4().size() >
      static_cast<qsizetype>(vesparo::kMaksStedsnavnLaengde))
    Fail("too long a site name accepted", input);
  std::unordered_set<std::uint64_t> ids;
  for (const vesparo::Laekage& l : liste.raekker) {
    if (vesparo::LaekagensFejl(l, kIdag) != vesparo::LaekageFejl::Ingen) Fail("a row outside the limits accepted", input);
    if (l.id == 0 || !ids.insert(l.id).second) Fail("a zero or repeated id accepted", input);
    // The figures of an accepted row can be calculated (BeregnTab throws on a bad position).
    (void)vesparo::Beregn(l, kIdag);
  }

  const QByteArray text = vesparo::ListeSomTekst(liste, read.revision);
  const vesparo::LaesteListe again = vesparo::ListeFraTekst(text, kIdag);
  if (!again.liste) Fail(("own text refused: " + again.fejl.toStdString()).c_str(), input);
  if (!(*again.liste == liste)) Fail("the list changed on its way through its own text", input);
  if (again.revision != read.revision) Fail("the revision changed on its way through its own text", input);
  if (vesparo::ListeSomTekst(*again.liste, again.revision) != text) Fail("the text is not stable", input);
  return 0;
}
