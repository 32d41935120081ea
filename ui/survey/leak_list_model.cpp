/*
 * Implements LaeklisteModel by keeping its own copy of the kept list's rows (raekker_), the
 * figures computed for each row (tal_) and their totals (sum_). Every user change is handed to
 * GemtListe first. Udfoer then runs Synkroniser, which compares the copy with the kept list and
 * tells the table of a single insert, a single removal, a changed range or a full reset. The cells
 * are formatted from the cached figures, and the duration is written and read back through
 * VarighedTekst, VarighedRedigeringstekst and LaesVarighed.
 */
#include "ui/survey/leak_list_model.h"

#include "survey/survey_file.h"
#include "ui/platform/regional_settings.h"
#include "ui/survey/frm_laekliste_layout.h"

#include <QRegularExpression>

#include <algorithm>

namespace vesparo {

using namespace laekliste;

namespace {

// Writes day-month-year zero-padded, so 1 November 2026 gives "01-11-2026", which is the form the
// date pattern in LaesVarighed reads back.
QString Dato(std::chrono::year_month_day d) {
  return QStringLiteral("%1-%2-%3")
      .arg(static_cast<unsigned>(d.day()), 2, 10, QLatin1Char('0'))
      .arg(static_cast<unsigned>(d.month()), 2, 10, QLatin1Char('0'))
      .arg(static_cast<int>(d.year()), 4, 10, QLatin1Char('0'));
}

// The separators are fetched on every call, so a change to the user's regional settings shows the
// next time a cell is drawn.
QString Figur(double x, Talformat f) { return FormateretTal(x, f, SystemetsSeparatorer()); }

// No value gives an empty cell, not "0", for leaks whose figures so far cannot be computed.
QString Valgfrit(const std::optional<double>& x) {
  return x ? Figur(*x, Talformat::TreDecimaler) : QString();
}

}  // namespace

// Genindlaes sets idag_ again and fills the rows, so the list is shown complete from the start.
LaeklisteModel::LaeklisteModel(GemtListe& gemt, QObject* parent)
    : TabelModel(kKolonner, QString::fromUtf8(kIAlt), parent), gemt_(gemt), idag_(vesparo::IDag()) {
  Genindlaes();
}

const Laekliste& LaeklisteModel::Liste() const { return gemt_.Liste(); }

// Only this and Rediger refresh idag_; Synkroniser computes changed rows with the date already
// held, so the "so far" figures move to a new day only on a reload or an edit.
void LaeklisteModel::Genindlaes() {
  beginResetModel();
  idag_ = vesparo::IDag();
  raekker_ = gemt_.Liste().raekker;
  tal_.clear();
  tal_.reserve(raekker_.size());
  for (const Laekage& l : raekker_) tal_.push_back(Beregn(l, idag_));
  sum_ = Summer(tal_);
  endResetModel();
  emit ListeAendret();
}

void LaeklisteModel::Synkroniser() {
  const std::vector<Laekage>& ny = gemt_.Liste().raekker;
  const std::size_t gl = raekker_.size();
  // The first and the last rows that differ, counted from each end.
  std::size_t foran = 0;
  while (foran < gl && foran < ny.size() && raekker_[foran] == ny[foran]) ++foran;
  // Counting from the end is capped at gl - foran and ny.size() - foran, so a row counted from the
  // front is never counted again from the back. Example: old A B C and new A X B C give foran 1,
  // bagved 2.
  std::size_t bagved = 0;
  while (bagved < gl - foran && bagved < ny.size() - foran &&
         raekker_[gl - 1 - bagved] == ny[ny.size() - 1 - bagved])
    ++bagved;
  const int i = static_cast<int>(foran);
  const auto it = static_cast<std::ptrdiff_t>(foran);
  // In that example the sizes differ by one and foran + bagved is 3, equal to the old size, so
  // only X is inserted, at row 1.
  if (ny.size() == gl + 1 && foran + bagved == gl) {
    beginInsertRows({}, i, i);
    raekker_.insert(raekker_.begin() + it, ny[foran]);
    tal_.insert(tal_.begin() + it, Beregn(ny[foran], idag_));
    endInsertRows();
  } else if (ny.size() + 1 == gl && foran + bagved == ny.size()) {
    beginRemoveRows({}, i, i);
    raekker_.erase(raekker_.begin() + it);
    tal_.erase(tal_.begin() + it);
    endRemoveRows();
  } else if (ny.size() == gl) {
    if (foran < gl) {
      const std::size_t til = gl - bagved;
      for (std::size_t n = foran; n < til; ++n) {
        raekker_[n] = ny[n];
        tal_[n] = Beregn(ny[n], idag_);
      }
      emit dataChanged(index(i, 0), index(static_cast<int>(til) - 1, kAntalKolonner - 1));
    }
  } else {
    // Any other change, such as a reorder or a replaced list, rebuilds every row.
    beginResetModel();
    raekker_ = ny;
    tal_.clear();
    tal_.reserve(ny.size());
    for (const Laekage& l : ny) tal_.push_back(Beregn(l, idag_));
    endResetModel();
  }
  // The totals row sits at index Raekker(), after the last leak. It is recomputed and redrawn
  // after every change, and the vertical headers are refreshed through that row.
  sum_ = Summer(tal_);
  const int sum = Raekker();
  emit dataChanged(index(sum, 0), index(sum, kAntalKolonner - 1));
  emit headerDataChanged(Qt::Vertical, 0, sum);
  // The numbers of the rows after an inserted or removed one are their positions.
  if (foran < ny.size() && ny.size() != gl)
    emit dataChanged(index(i, KolNr), index(sum - 1, KolNr));
  emit ListeAendret();
}

// The rows are brought in line even when the write failed, because the kept list keeps the change;
// the message is shown after that.
void LaeklisteModel::Udfoer(const QString& fejl) {
  Synkroniser();
  if (!fejl.isEmpty()) emit Besked(fejl);
}

void LaeklisteModel::Tilfoej(const Laekage& l) { Udfoer(gemt_.Tilfoej(l)); }

// Row indices outside the list are ignored and nothing is written.
void LaeklisteModel::Fjern(int raekke) {
  if (raekke < 0 || raekke >= Raekker()) return;
  Udfoer(gemt_.Fjern(static_cast<std::size_t>(raekke)));
}

void LaeklisteModel::FortrydFjern() {
  if (!gemt_.KanFortryde()) return;
  Udfoer(gemt_.FortrydFjern());
}

bool LaeklisteModel::KanFortryde() const { return gemt_.KanFortryde(); }

// orden lists the row indices by kr./år, highest first. If it is already 0, 1, 2…, the list is in
// that order already and nothing is written.
void LaeklisteModel::SorterEfterAarspris() {
  const std::vector<std::size_t> orden = EfterAarsprisFaldende(tal_);
  if (std::is_sorted(orden.begin(), orden.end())) return;
  Udfoer(gemt_.Omordn(orden));
}

// The name is trimmed and cut to the maximum length before it is compared, so an unchanged name
// causes no write.
void LaeklisteModel::SaetStedsnavn(const QString& navn) {
  const std::string ny = navn.trimmed().left(static_cast<qsizetype>(kMaksStedsnavnLaengde)).toStdString();
  if (ny == gemt_.Liste().stedsnavn) return;
  Udfoer(gemt_.SaetStedsnavn(ny));
}

void LaeklisteModel::Erstat(Laekliste ny) { Udfoer(gemt_.Erstat(std::move(ny))); }

// The stored positions are sent as they are, not recomputed from the figures.
void LaeklisteModel::Vaelg(int raekke) {
  if (raekke < 0 || raekke >= Raekker()) return;
  const Laekage& l = raekker_[static_cast<std::size_t>(raekke)];
  emit Valgt(l.d, l.b, l.p);
}

void LaeklisteModel::SaetVarighed(int raekke, const Varighed& v) {
  Udfoer(gemt_.SaetVarighed(static_cast<std::size_t>(raekke), v));
}

// Example: 1 gives "1 dag", 30 gives "30 dage", and a start date gives "fra 01-11-2026". The
// number of days is written with the user's separators.
QString LaeklisteModel::VarighedTekst(const Varighed& v) {
  switch (v.art) {
    case Varighed::Art::Ukendt: return {};
    case Varighed::Art::Dage:
      return Figur(v.dage, Talformat::Tal) + (v.dage == 1 ? QStringLiteral(" dag") : QStringLiteral(" dage"));
    case Varighed::Art::Startdato: return QStringLiteral("fra ") + Dato(v.start);
  }
  return {};
}

// The number is written without separators or units, so the text that F2 opens parses back to the
// same duration.
QString LaeklisteModel::VarighedRedigeringstekst(const Varighed& v) {
  switch (v.art) {
    case Varighed::Art::Ukendt: return {};
    case Varighed::Art::Dage: return QString::number(v.dage);
    case Varighed::Art::Startdato: return Dato(v.start);
  }
  return {};
}

// simplified() trims the text and collapses runs of spaces, so "30  dage" matches. Up to nine
// digits fit in a long long and are checked against kMaksDage before narrowing to int32. A date in
// the future passes here; Rediger rejects it through LaekagensFejl.
LaeklisteModel::LaestVarighed LaeklisteModel::LaesVarighed(const QString& tekst) {
  QString t = tekst.simplified();
  if (t.isEmpty()) return {Varighed::Ukendt(), {}};
  static const QRegularExpression dage(QStringLiteral("^(\\d{1,9})(?: dage?)?$"));
  static const QRegularExpression dato(QStringLiteral("^(?:fra )?(\\d{1,2})-(\\d{1,2})-(\\d{4})$"));
  if (const auto m = dage.match(t); m.hasMatch()) {
    const long long n = m.captured(1).toLongLong();
    if (n > kMaksDage)
      return {std::nullopt, QStringLiteral("En lækage kan højst have løbet i %1 dage.").arg(kMaksDage)};
    return {Varighed::IDage(static_cast<std::int32_t>(n)), {}};
  }
  if (const auto m = dato.match(t); m.hasMatch()) {
    const std::chrono::year_month_day d{std::chrono::year(m.captured(3).toInt()),
                                        std::chrono::month(m.captured(2).toUInt()),
                                        std::chrono::day(m.captured(1).toUInt())};
    // ok() rejects dates that do not exist, such as 31-02-2026 or month 13.
    if (!d.ok()) return {std::nullopt, QStringLiteral("Datoen %1 findes ikke.").arg(t)};
    return {Varighed::Fra(d), {}};
  }
  // The message quotes the text exactly as typed, not the simplified form.
  return {std::nullopt,
          QStringLiteral("»%1« er hverken et antal dage eller en startdato. Skriv et antal dage, "
                         "for eksempel 30, eller datoen lækagen begyndte, som dd-mm-åååå, for "
                         "eksempel 01-11-2026.")
              .arg(tekst)};
}

// The three slider inputs share one message; only the place, the duration and the date get a
// message of their own.
QString LaeklisteModel::FejlTekst(LaekageFejl fejl, const Laekage& l, std::chrono::year_month_day idag) {
  switch (fejl) {
    case LaekageFejl::Ingen: return {};
    case LaekageFejl::DatoIFremtiden:
      return QStringLiteral("Startdatoen %1 ligger efter i dag (%2). En lækage kan ikke være "
                            "begyndt i fremtiden; skriv en dato til og med i dag, eller et antal dage.")
          .arg(Dato(l.varighed.start), Dato(idag));
    case LaekageFejl::UgyldigDato: return QStringLiteral("Datoen %1 findes ikke.").arg(Dato(l.varighed.start));
    case LaekageFejl::Dage:
      return QStringLiteral("En lækage kan højst have løbet i %1 dage.").arg(kMaksDage);
    case LaekageFejl::Sted:
      return QStringLiteral("Stedet må højst være på %1 tegn.").arg(kMaksStedLaengde);
    case LaekageFejl::Diameter:
    case LaekageFejl::Tryk:
    case LaekageFejl::Pris: return QStringLiteral("Lækagens indstillinger er uden for skydernes område.");
  }
  return {};
}

// The number column is the row's position plus one, not a stored value. The three inputs are shown
// from the computed figures.
QString LaeklisteModel::Celle(int raekke, int kolonne) const {
  const Laekage& l = raekker_[static_cast<std::size_t>(raekke)];
  const LaekageTal& t = tal_[static_cast<std::size_t>(raekke)];
  switch (kolonne) {
    case KolNr: return QString::number(raekke + 1);
    case KolSted: return QString::fromStdString(l.sted);
    case KolDiameter: return Figur(t.tab.Diameter, Talformat::Tal);
    case KolTryk: return Figur(t.tab.Bar, Talformat::Tal);
    case KolPris: return Figur(t.tab.KrPerKubik, Talformat::Tal);
    case KolLMin: return Figur(t.tab.LMin, Talformat::TreDecimaler);
    case KolM3Aar: return Figur(t.tab.MAr, Talformat::TreDecimaler);
    case KolKrAar: return Figur(t.tab.KrAr, Talformat::TreDecimaler);
    case KolVarighed: return VarighedTekst(l.varighed);
    case KolM3Indtil: return Valgfrit(t.m3Indtil);
    case KolKrIndtil: return Valgfrit(t.krIndtil);
    default: return {};
  }
}

// Example: with three leaks of which two have a known duration, the duration cell reads "kendt for
// 2 af 3". The sums so far stay empty only when no leak has a known duration.
QString LaeklisteModel::Sumcelle(int kolonne) const {
  const bool indtil = sum_.medVarighed > 0;
  switch (kolonne) {
    case KolNr: return Sumtekst();
    case KolLMin: return Figur(sum_.lMin, Talformat::TreDecimaler);
    case KolM3Aar: return Figur(sum_.m3Aar, Talformat::TreDecimaler);
    case KolKrAar: return Figur(sum_.krAar, Talformat::TreDecimaler);
    // The sums so far count the leaks whose duration is known; the duration column says
    // how many those are when some are not.
    case KolVarighed:
      return sum_.medVarighed == sum_.raekker ? QString()
                                               : QStringLiteral("kendt for %1 af %2").arg(sum_.medVarighed).arg(sum_.raekker);
    case KolM3Indtil: return indtil ? Figur(sum_.m3Indtil, Talformat::TreDecimaler) : QString();
    case KolKrIndtil: return indtil ? Figur(sum_.krIndtil, Talformat::TreDecimaler) : QString();
    default: return {};
  }
}

QString LaeklisteModel::Redigeringstekst(int raekke, int kolonne) const {
  const Laekage& l = raekker_[static_cast<std::size_t>(raekke)];
  if (kolonne == KolVarighed) return VarighedRedigeringstekst(l.varighed);
  return Celle(raekke, kolonne);
}

// Only the place and duration columns can be edited. The edit is checked on a copy, and today's
// date is read again first so that a start date of today passes after midnight. An unchanged row
// returns true without writing.
bool LaeklisteModel::Rediger(int raekke, int kolonne, const QString& tekst) {
  if (raekke < 0 || raekke >= Raekker()) return false;
  Laekage ny = raekker_[static_cast<std::size_t>(raekke)];
  if (kolonne == KolSted) {
    ny.sted = tekst.trimmed().toStdString();
  } else if (kolonne == KolVarighed) {
    const LaestVarighed v = LaesVarighed(tekst);
    if (!v.varighed) {
      emit Besked(v.fejl);
      return false;
    }
    ny.varighed = *v.varighed;
  } else {
    return false;
  }
  idag_ = vesparo::IDag();
  if (const LaekageFejl fejl = LaekagensFejl(ny, idag_); fejl != LaekageFejl::Ingen) {
    emit Besked(FejlTekst(fejl, ny, idag_));
    return false;
  }
  if (ny == raekker_[static_cast<std::size_t>(raekke)]) return true;
  if (kolonne == KolSted) {
    Udfoer(gemt_.SaetSted(static_cast<std::size_t>(raekke), ny.sted));
  } else {
    SaetVarighed(raekke, ny.varighed);
  }
  return true;
}

}  // namespace vesparo
