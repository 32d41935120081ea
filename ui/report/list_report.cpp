#include "ui/report/list_report.h"

#include "model/survey.h"
#include "resources/resources.h"
#include "ui/platform/regional_settings.h"
#include "ui/report/list_layout.h"
#include "ui/report/page_drawing.h"

#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vesparo::rapport {

namespace {

using liste::Kolonne;
using liste::kKolonner;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The device the pages are measured on: 1200 dpi, as the PDF is written, so that a text
// measured to fit fits there, and within a hair on a printer of another resolution.
constexpr double kMaaleDpi = 1200.0;
const QImage& MaaleEnhed() {
  static const QImage enhed = [] {
    QImage billede(1, 1, QImage::Format_Mono);
    const int dpm = static_cast<int>(std::lround(kMaaleDpi / 0.0254));
    billede.setDotsPerMeterX(dpm);
    billede.setDotsPerMeterY(dpm);
    return billede;
  }();
  return enhed;
}
constexpr double PxTilMm(double px) { return px / kMaaleDpi * 25.4; }
constexpr double MmTilPx(double mm) { return mm / 25.4 * kMaaleDpi; }

// The metrics of a font on the measuring device; the table's two fonts, measured for every
// cell, are looked up once.
QFontMetricsF Maal(Skriftgrad grad) {
  const auto ny = [](Skriftgrad g) { return QFontMetricsF(SideSkrift(g), &MaaleEnhed()); };
  static const QFontMetricsF tabel = ny(liste::kTabelSkrift);
  static const QFontMetricsF fed = ny(liste::kTabelFed);
  if (grad.punkter == liste::kTabelSkrift.punkter && grad.fed == liste::kTabelSkrift.fed) return tabel;
  if (grad.punkter == liste::kTabelFed.punkter && grad.fed == liste::kTabelFed.fed) return fed;
  return ny(grad);
}

double Bredde(const QString& tekst, Skriftgrad grad) { return PxTilMm(Maal(grad).horizontalAdvance(tekst)); }

QString Forkortet(const QString& tekst, Skriftgrad grad, double breddeMm) {
  return Maal(grad).elidedText(tekst, Qt::ElideRight, MmTilPx(breddeMm));
}

// A place's lines in its column: wrapped at words (or anywhere in a word longer than the
// column), at most kMaksStedLinjer, the last one elided when text remains.
QStringList StedLinjer(const QString& sted, double breddeMm) {
  QStringList linjer;
  if (sted.isEmpty()) return linjer;
  // Most places fit one line.
  if (Bredde(sted, liste::kTabelSkrift) <= breddeMm) return linjer << sted.simplified();
  QTextLayout layout(sted, SideSkrift(liste::kTabelSkrift), &MaaleEnhed());
  QTextOption valg;
  valg.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(valg);
  layout.beginLayout();
  for (;;) {
    QTextLine linje = layout.createLine();
    if (!linje.isValid()) break;
    linje.setLineWidth(MmTilPx(breddeMm));
    if (linjer.size() == liste::kMaksStedLinjer - 1) {
      // The last line takes the rest, elided.
      linjer << Forkortet(sted.mid(linje.textStart()).simplified(), liste::kTabelSkrift, breddeMm);
      break;
    }
    linjer << sted.mid(linje.textStart(), linje.textLength()).trimmed();
  }
  layout.endLayout();
  return linjer;
}

// A text's rectangle on a line of the table.
QRectF Celle(const Kolonne& k, double top, double hoejde = liste::kLinje) {
  const double luft = k.justering == kHoejre ? liste::kKolonneLuft : 0.0;
  return QRectF(k.left + luft, top, k.width - luft, hoejde);
}

// The figure of a column for one row, in the main window's format of its box.
QString Figur(const Kolonne& k, const TabResultat& tab, const Separators& sep) {
  const hovedvindue::Felt* felt = FeltFor(k.boks);
  return FormateretTal(tab.*felt->vaerdi, felt->format, sep);
}

std::chrono::year_month_day Dag(const QDate& d) {
  return std::chrono::year_month_day{std::chrono::year{d.year()}, std::chrono::month{static_cast<unsigned>(d.month())},
                                     std::chrono::day{static_cast<unsigned>(d.day())}};
}

// The flow of the report into pages.
class Opsaetning {
 public:
  explicit Opsaetning(const Rapport& r) : r_(r), idag_(Dag(r.udskrevet.date())) {}

  std::vector<ListeSide> Sider() {
    Beregn();
    NySide();
    Tekst(liste::kListeTitel, U(liste::kListeTitel.tekst));
    Tekst(liste::kListeUndertitel, U(liste::kListeUndertitel.tekst));
    y_ = liste::kFoersteTop;
    Tabel();
    Huller();
    Grundlag();
    // Every page's "Side n af m", now that m is known.
    const int sider = static_cast<int>(sider_.size());
    for (int i = 0; i < sider; ++i) {
      for (Stykke& s : sider_[static_cast<std::size_t>(i)].stykker) {
        if (s.navn == "Side") s.tekst = SideTekst(i + 1, sider);
      }
    }
    return std::move(sider_);
  }

 private:
  // Each row's figures, and the totals summed from them unrounded. A start date after the
  // day of printing (a clock set back since the leak was entered) counts as not known
  // rather than as a negative time.
  void Beregn() {
    tal_.reserve(r_.liste.raekker.size());
    for (const Laekage& l : r_.liste.raekker) {
      if (LaekagensFejl(l, idag_) == LaekageFejl::DatoIFremtiden) {
        Laekage uden = l;
        uden.varighed = Varighed::Ukendt();
        tal_.push_back(vesparo::Beregn(uden, idag_));
      } else {
        tal_.push_back(vesparo::Beregn(l, idag_));
      }
    }
    totaler_ = Summer(tal_);
  }

  ListeSide& Side() { return sider_.back(); }

  void Tilfoej(Stykke s) { Side().stykker.push_back(std::move(s)); }

  void Tekst(const Element& e, const QString& tekst) {
    Stykke s;
    s.navn = e.navn;
    s.mm = QRectF(e.left, e.top, e.width, e.height);
    s.tekst = tekst;
    s.skrift = e.skrift;
    s.justering = e.justering;
    Tilfoej(std::move(s));
  }

  void Streg(std::string_view navn, double top, double tyk) {
    Stykke s;
    s.art = Stykke::Art::Streg;
    s.navn = navn;
    s.mm = QRectF(kKant, top, kBredde, tyk);
    Tilfoej(std::move(s));
  }

  // One element of the one-leak page, as that page draws it.
  void FraEnLaekage(std::string_view navn) {
    for (const Element& e : kElementer) {
      if (navn != e.navn) continue;
      if (e.art == Elementart::Logo) {
        Stykke s;
        s.art = Stykke::Art::Logo;
        s.navn = e.navn;
        s.mm = QRectF(e.left, e.top, e.width, e.height);
        s.tekst = U(e.tekst);
        Tilfoej(std::move(s));
      } else if (e.art == Elementart::Streg) {
        Streg(e.navn, e.top, e.height);
      } else if (navn == "Udskrevet") {
        Tekst(e, UdskrevetTekst(r_.udskrevet));
      } else if (navn == "Version") {
        Tekst(e, VersionTekst());
      } else {
        Tekst(e, U(e.tekst));
      }
    }
  }

  // A new page with its header and footer; the flow goes on at its top.
  void NySide() {
    sider_.emplace_back();
    for (const char* navn : liste::kSidehoved) FraEnLaekage(navn);
    for (const char* navn : liste::kSidefod) FraEnLaekage(navn);
    const QString stedsnavn =
        r_.liste.stedsnavn.empty() ? U(liste::kUdenStedsnavn) : QString::fromStdString(r_.liste.stedsnavn);
    Tekst(liste::kStedsnavn, Forkortet(stedsnavn.simplified(), liste::kStedsnavn.skrift, liste::kStedsnavn.width));
    Tekst(liste::kSide, QString());  // filled in once the pages are counted
    y_ = liste::kTop;
  }

  // Room for `hoejde` mm more on this page, or a new page.
  bool Plads(double hoejde) const { return y_ + hoejde <= liste::kBund; }

  // A cell's text at the table's size, or smaller when it would not fit its column: a figure
  // is never cut.
  void CelleTekst(const Kolonne& k, std::string_view navn, int raekke, double top, const QString& tekst,
                  Skriftgrad grad) {
    if (tekst.isEmpty()) return;
    Stykke s;
    s.navn = navn;
    s.raekke = raekke;
    s.mm = Celle(k, top);
    s.tekst = tekst;
    const double bredde = Bredde(tekst, grad);
    // A hair of the column spare for a printer whose fonts measure a little wider.
    const double plads = s.mm.width() - 0.3;
    if (bredde > plads) grad.punkter = grad.punkter * plads / bredde;
    s.skrift = grad;
    s.justering = k.justering;
    Tilfoej(std::move(s));
  }

  // The header row: each column's name over its unit, and a rule beneath.
  void TabelHoved() {
    for (const Kolonne& k : kKolonner) {
      const std::string_view navn = k.navn;
      Stykke s;
      s.navn = navn;
      s.mm = Celle(k, y_ + 0.5, 2 * liste::kLinje);
      s.tekst = *k.enhed ? U(k.overskrift) + QLatin1Char('\n') + U(k.enhed) : U(k.overskrift);
      s.skrift = liste::kTabelFed;
      s.justering = (k.justering & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
      Tilfoej(std::move(s));
    }
    y_ += liste::kHovedHoejde;
    Streg("TabelStreg", y_ - liste::kStregTyk, liste::kStregTyk);
  }

  double RaekkeHoejde(const QStringList& linjer) const {
    return std::max<qsizetype>(1, linjer.size()) * liste::kLinje + liste::kRaekkeLuft;
  }

  void Tabel() {
    const std::size_t n = r_.liste.raekker.size();
    const double iAlt = liste::kStregTyk + liste::kLinje + liste::kRaekkeLuft;
    if (!Plads(liste::kHovedHoejde + liste::kLinje + liste::kRaekkeLuft)) NySide();
    TabelHoved();
    for (std::size_t i = 0; i < n; ++i) {
      const Laekage& l = r_.liste.raekker[i];
      const LaekageTal& t = tal_[i];
      const QStringList sted = StedLinjer(QString::fromStdString(l.sted), liste::KolonneFor("Sted").width);
      const double hoejde = RaekkeHoejde(sted);
      // The last row goes with the totals, so that they never stand alone on a page.
      if (!Plads(hoejde + (i + 1 == n ? iAlt : 0.0))) {
        NySide();
        TabelHoved();
      }
      const int raekke = static_cast<int>(i);
      const double top = y_ + liste::kRaekkeLuft / 2;
      for (const Kolonne& k : kKolonner) {
        const std::string_view navn = k.navn;
        if (navn == "Nr") {
          CelleTekst(k, k.navn, raekke, top, QString::number(i + 1), liste::kTabelSkrift);
        } else if (navn == "Sted") {
          for (qsizetype j = 0; j < sted.size(); ++j) {
            Stykke s;
            s.navn = k.navn;
            s.raekke = raekke;
            s.mm = Celle(k, top + static_cast<double>(j) * liste::kLinje);
            s.tekst = sted[j];
            s.skrift = liste::kTabelSkrift;
            s.justering = k.justering;
            Tilfoej(std::move(s));
          }
        } else if (k.boks != nullptr) {
          CelleTekst(k, k.navn, raekke, top, Figur(k, t.tab, r_.separatorer), liste::kTabelSkrift);
        } else if (navn == "Dage") {
          if (t.dage) {
            CelleTekst(k, k.navn, raekke, top, FormateretTal(*t.dage, Talformat::Tal, r_.separatorer),
                       liste::kTabelSkrift);
          }
        } else if (navn == "MIndtil") {
          if (t.m3Indtil) {
            CelleTekst(k, k.navn, raekke, top, FormateretTal(*t.m3Indtil, Talformat::TreDecimaler, r_.separatorer),
                       liste::kTabelSkrift);
          }
        } else if (navn == "KrIndtil") {
          if (t.krIndtil) {
            CelleTekst(k, k.navn, raekke, top, FormateretTal(*t.krIndtil, Talformat::TreDecimaler, r_.separatorer),
                       liste::kTabelSkrift);
          }
        }
      }
      y_ += hoejde;
    }
    TotalRaekke();
    Noter();
  }

  // "I alt" and the sums, each rounded once from the unrounded rows (Summer).
  void TotalRaekke() {
    Streg("IAltStreg", y_, liste::kStregTyk);
    y_ += liste::kStregTyk;
    const double top = y_ + liste::kRaekkeLuft / 2;
    const auto tre = [this](double x) { return FormateretTal(x, Talformat::TreDecimaler, r_.separatorer); };
    for (const Kolonne& k : kKolonner) {
      const std::string_view navn = k.navn;
      QString tekst;
      if (navn == "Sted") tekst = U(kIAlt);
      if (navn == "LMin") tekst = tre(totaler_.lMin);
      if (navn == "MAar") tekst = tre(totaler_.m3Aar);
      if (navn == "KrAar") tekst = tre(totaler_.krAar);
      if (navn == "MIndtil" && totaler_.medVarighed > 0) tekst = tre(totaler_.m3Indtil);
      if (navn == "KrIndtil" && totaler_.medVarighed > 0) tekst = tre(totaler_.krIndtil);
      CelleTekst(k, "IAlt", -1, top, tekst, liste::kTabelFed);
    }
    y_ += liste::kLinje + liste::kRaekkeLuft;
  }

  // A paragraph across the page at its measured height, on this page or the next.
  void Afsnit(std::string_view navn, const QString& tekst, Skriftgrad grad, double foerFoelgende = 0) {
    const int flag = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF maal = Maal(grad).boundingRect(QRectF(0, 0, MmTilPx(kBredde), 1e6), flag, tekst);
    const double hoejde = PxTilMm(maal.height()) + 1.0;
    if (!Plads(hoejde + foerFoelgende)) NySide();
    Stykke s;
    s.navn = navn;
    s.mm = QRectF(kKant, y_, kBredde, hoejde);
    s.tekst = tekst;
    s.skrift = grad;
    s.justering = flag;
    Tilfoej(std::move(s));
    y_ += hoejde;
  }

  void Noter() {
    y_ += 1.0;
    if (totaler_.medVarighed < totaler_.raekker) {
      Afsnit("DelvisIndtil",
             U(liste::kDelvisIndtilTekst).arg(totaler_.medVarighed).arg(totaler_.raekker), kSmaa);
    }
    Afsnit("Perioder", U(kPerioderTekst), kSmaa);
  }

  void Overskrift(std::string_view navn, const char* tekst) {
    Stykke s;
    s.navn = navn;
    s.mm = QRectF(kKant, y_, kBredde, liste::kOverskriftHoejde);
    s.tekst = U(tekst);
    s.skrift = kOverskrift;
    Tilfoej(std::move(s));
    y_ += liste::kOverskriftHoejde + 0.5;
  }

  // The room a hole takes: its disc (at least kHulMindst) and its label.
  static double HulBredde(double d) { return std::max(d, liste::kHulMindst); }
  static double CelleBredde(double d) {
    return HulBredde(d) + liste::kEtiketAfstand + liste::kEtiketBredde;
  }
  static double CelleHoejde(double d) { return std::max(d, liste::kEtiketHoejde); }

  // The holes' shelves: as many holes as fit the width, in the list's order; a shelf that
  // does not fit the page starts the next one.
  void Huller() {
    const std::size_t n = tal_.size();
    const auto hylde = [this, n](std::size_t fra) {
      double x = 0, hoejde = 0;
      std::size_t til = fra;
      while (til < n) {
        const double d = tal_[til].tab.Diameter;
        if (til > fra && x + liste::kCelleAfstand + CelleBredde(d) > kBredde) break;
        x += (til > fra ? liste::kCelleAfstand : 0.0) + CelleBredde(d);
        hoejde = std::max(hoejde, CelleHoejde(d));
        ++til;
      }
      return std::pair{til, hoejde};
    };

    // The heading and the scale's note go with the first shelf.
    y_ += liste::kAfsnitLuft;
    const int flag = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QString note = U(kMaalestoksforholdTekst);
    const double noteHoejde =
        PxTilMm(Maal(kSmaa).boundingRect(QRectF(0, 0, MmTilPx(kBredde), 1e6), flag, note)
                    .height()) +
        1.0;
    const double skala = 5.0;
    const double foersteHylde = hylde(0).second;
    if (!Plads(liste::kOverskriftHoejde + 0.5 + skala + noteHoejde + liste::kAfsnitLuft + foersteHylde)) NySide();
    Overskrift("HullerOverskrift", liste::kHullerOverskrift);
    // The scale bar and its label as on the one-leak page, the note beneath them.
    Stykke bar;
    bar.art = Stykke::Art::Streg;
    bar.navn = "Maalestok";
    bar.mm = QRectF(kKant, y_ + 1.5, kMaalestokLaengde, 2.0);
    Tilfoej(bar);
    Stykke etiket;
    etiket.navn = "MaalestokEtiket";
    etiket.mm = QRectF(kKant + kMaalestokLaengde + 2.5, y_, 20.0, skala);
    etiket.tekst = U(kMaalestokTekst);
    etiket.skrift = kSmaa;
    Tilfoej(etiket);
    y_ += skala;
    Afsnit("Maalestoksforhold", note, kSmaa);
    y_ += liste::kAfsnitLuft;

    for (std::size_t fra = 0; fra < n;) {
      const auto [til, hoejde] = hylde(fra);
      if (!Plads(hoejde)) NySide();
      double x = kKant;
      for (std::size_t i = fra; i < til; ++i) {
        const double d = tal_[i].tab.Diameter;
        const double hulBredde = HulBredde(d);
        const double midte = y_ + CelleHoejde(d) / 2;
        if (d > 0) {
          Stykke hul;
          hul.art = Stykke::Art::Hul;
          hul.navn = "Hul";
          hul.raekke = static_cast<int>(i);
          hul.mm = QRectF(x + (hulBredde - d) / 2, midte - d / 2, d, d);
          hul.diameter = d;
          Tilfoej(hul);
        }
        const double etiketX = x + hulBredde + liste::kEtiketAfstand;
        const double etiketTop = midte - liste::kEtiketHoejde / 2;
        Stykke nr;
        nr.navn = "HulNr";
        nr.raekke = static_cast<int>(i);
        nr.mm = QRectF(etiketX, etiketTop, liste::kEtiketBredde, liste::kEtiketNrHoejde);
        nr.tekst = U(liste::kNrTekst) + QLatin1Char(' ') + QString::number(i + 1);
        nr.skrift = liste::kEtiketNr;
        Tilfoej(nr);
        Stykke mm;
        mm.navn = "HulDiameter";
        mm.raekke = static_cast<int>(i);
        mm.mm = QRectF(etiketX, etiketTop + liste::kEtiketNrHoejde, liste::kEtiketBredde,
                       liste::kEtiketHoejde - liste::kEtiketNrHoejde);
        mm.tekst = Figur(liste::KolonneFor("Diameter"), tal_[i].tab, r_.separatorer) + QLatin1Char(' ') + U(kMillimeter);
        mm.skrift = liste::kTabelSkrift;
        Tilfoej(mm);
        x += CelleBredde(d) + liste::kCelleAfstand;
      }
      y_ += hoejde + liste::kHyldeAfstand;
      fra = til;
    }
  }

  // How the figures are computed, the heading with its paragraph.
  void Grundlag() {
    y_ += liste::kAfsnitLuft;
    const QString tekst = GrundlagTekst(r_.separatorer);
    const int flag = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const double hoejde =
        PxTilMm(Maal(kSmaa).boundingRect(QRectF(0, 0, MmTilPx(kBredde), 1e6), flag, tekst)
                    .height()) +
        1.0;
    if (!Plads(liste::kOverskriftHoejde + 0.5 + hoejde)) NySide();
    Overskrift("GrundlagOverskrift", kGrundlagOverskrift);
    Afsnit("Grundlag", tekst, kSmaa);
  }

  const Rapport& r_;
  const std::chrono::year_month_day idag_;
  std::vector<LaekageTal> tal_;
  Totaler totaler_;
  std::vector<ListeSide> sider_;
  double y_ = 0;
};

}  // namespace

std::vector<ListeSide> ListensSider(const Rapport& r) { return Opsaetning(r).Sider(); }

void TegnListeside(QPainter& maler, const ListeSide& side) {
  InitResources();
  const Omregning mm(*maler.device());
  maler.save();
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setRenderHint(QPainter::SmoothPixmapTransform);
  // Black on white, whatever the desktop's colour scheme, as the one-leak page.
  for (const Stykke& s : side.stykker) {
    const QRectF rekt = mm.Rekt(s.mm);
    switch (s.art) {
      case Stykke::Art::Tekst:
        maler.setFont(SideSkrift(s.skrift));
        maler.setPen(Qt::black);
        maler.drawText(rekt, s.justering, s.tekst);
        break;
      case Stykke::Art::Streg:
        maler.fillRect(rekt, Qt::black);
        break;
      case Stykke::Art::Hul:
        TegnHul(maler, rekt, s.diameter, mm);
        break;
      case Stykke::Art::Logo: {
        // One picture for every page, so that the PDF holds it once.
        static const QImage logo(s.tekst);
        maler.drawImage(rekt, logo);
        break;
      }
    }
  }
  maler.restore();
}

}  // namespace vesparo::rapport
