/*
 * Produces the water-loss report as drawn pages, PDF bytes, a saved file or a printout. A Rapport
 * carries the result, the number separators and the print time. When its list has rows, the report
 * is the list's pages, laid out by ListensSider and drawn by TegnListeside. Otherwise it is one
 * page, drawn element by element from kElementer in millimetres. TegnSider is the page loop shared
 * by the PDF writer and the printer, while TegnRapport draws a single page into a caller's
 * painter. GemRapport returns an empty string on success or a Danish message built from the error
 * code.
 */
#include "ui/report/leak_report.h"

#include "resources/resources.h"
#include "settings/atomic_file.h"
#include "ui/platform/fonts.h"
#include "ui/platform/regional_settings.h"
#include "ui/report/list_report.h"
#include "ui/report/page_drawing.h"
#include "ui/report/report_layout.h"
#include "vesparo_version.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace vesparo {

namespace rapport {

QFont SideSkrift(Skriftgrad grad) {
  QFont f = VinduesSkrift();
  // The family comes from the window font; only the size and the weight come from the element.
  f.setPointSizeF(grad.punkter);
  f.setBold(grad.fed);
  return f;
}

QString UdskrevetTekst(const QDateTime& udskrevet) {
  const QLocale locale = QLocale::system();
  // Date and time appear in the system locale's short formats.
  return QString::fromUtf8(kUdskrevetTekst)
      .arg(locale.toString(udskrevet.date(), QLocale::ShortFormat),
           locale.toString(udskrevet.time(), QLocale::ShortFormat));
}

QString GrundlagTekst(const Separators& separatorer) {
  // The K-factor as the model holds it (a single, seven digits) and the model's head per
  // bar, in metres.
  const double meterPrBar = kTrykhoejdePrTiendeBar / 10.0;
  return QString::fromUtf8(kGrundlagTekst)
      .arg(QString::fromStdString(TalTilTekst(kKFaktor, separatorer)),
           QString::fromStdString(TalTilTekst(meterPrBar, separatorer)));
}

QString VersionTekst() {
  return QString::fromUtf8(kVersionTekst).arg(QString::fromUtf8(kProgramTitel), QString::fromLatin1(kVersion));
}

// `arg` fills the lowest placeholder first, so the page goes into the first one and the count into
// the second.
QString SideTekst(int side, int sider) { return QString::fromUtf8(kSideTekst).arg(side).arg(sider); }

void TegnHul(QPainter& maler, const QRectF& kvadrat, double diameterMm, const Omregning& mm) {
  // The circle is drawn at its diameter in millimetres, centred in the element's box, whatever the
  // box's size.
  QRectF boks = mm.Rekt(0, 0, diameterMm, diameterMm);
  boks.moveCenter(kvadrat.center());
  maler.setPen(Qt::NoPen);
  maler.setBrush(Qt::black);
  maler.drawEllipse(boks);
}

}  // namespace rapport

namespace {

using rapport::Element;
using rapport::kElementer;
using rapport::Elementart;
using rapport::Omregning;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The page in millimetres from the paper's corner, A4 portrait, with no margins of its own.
QPageLayout SideLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

// The text an element of the one-leak page shows, its values filled in.
QString Tekst(const Element& e, const Rapport& r) {
  const std::string_view navn = e.navn;
  if (e.art == Elementart::Tal) {
    const hovedvindue::Felt* felt = rapport::FeltFor(navn);
    // The field is found by the element's name, and its value is read from the result through a
    // member pointer.
    return FormateretTal(r.resultat.*felt->vaerdi, felt->format, r.separatorer);
  }
  if (navn == "Udskrevet") return rapport::UdskrevetTekst(r.udskrevet);
  if (navn == "Grundlag") return rapport::GrundlagTekst(r.separatorer);
  if (navn == "Version") return rapport::VersionTekst();
  // The one-leak page is always page 1 of 1.
  if (navn == "Side") return rapport::SideTekst(1, 1);
  return U(e.tekst);
}

void TegnTekst(QPainter& maler, const QRectF& rekt, const Element& e, const Rapport& r) {
  maler.setFont(rapport::SideSkrift(e.skrift));
  maler.setPen(Qt::black);
  maler.drawText(rekt, e.justering, Tekst(e, r));
}

// The one-leak page.
void TegnEnLaekage(QPainter& maler, const Rapport& r) {
  // Called before any element is drawn, since the logo is loaded from its path while drawing.
  InitResources();
  // Millimetres are mapped to the resolution of the device being painted.
  const Omregning mm(*maler.device());
  // Together with restore, this keeps the render hints, pen and brush from reaching the caller's
  // painter.
  maler.save();
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setRenderHint(QPainter::SmoothPixmapTransform);
  // The page is always black on white, whatever the desktop's colour scheme.
  const bool intetHul = r.resultat.Diameter <= 0.0;
  for (const Element& e : kElementer) {
    const QRectF rekt = mm.Rekt(e);
    switch (e.art) {
      case Elementart::Logo:
        maler.drawImage(rekt, QImage(U(e.tekst)));
        break;
      case Elementart::Tekst:
      case Elementart::Afsnit:
      case Elementart::Tal:
        TegnTekst(maler, rekt, e, r);
        break;
      case Elementart::IntetHul:
        if (intetHul) TegnTekst(maler, rekt, e, r);
        break;
      case Elementart::Streg:
      case Elementart::Maalestok:
        maler.fillRect(rekt, Qt::black);
        break;
      case Elementart::Hul:
        if (!intetHul) rapport::TegnHul(maler, rekt, r.resultat.Diameter, mm);
        break;
    }
  }
  maler.restore();
}

// Whether the report is the list's pages rather than the one-leak page: a list with rows.
bool ErListe(const Rapport& r) { return !r.liste.raekker.empty(); }

// Draws the pages from `fra` to `til` (from 0), each but the first on a new page of the
// device, laying the list's pages out once.
template <typename Enhed>
void TegnSider(Enhed& enhed, const Rapport& r, int fra, int til) {
  QPainter maler(&enhed);
  if (!ErListe(r)) {
    // The one-leak report has only page 0, which is drawn when the range includes it.
    if (fra <= 0 && til >= 0) TegnEnLaekage(maler, r);
    return;
  }
  const std::vector<rapport::ListeSide> sider = rapport::ListensSider(r);
  // For example, with 3 pages, 1 to INT_MAX becomes 1 to 2. If `fra` ends up above `til`, nothing
  // is drawn.
  fra = std::max(fra, 0);
  til = std::min(til, static_cast<int>(sider.size()) - 1);
  for (int i = fra; i <= til; ++i) {
    // The device starts on its first page, so a new page is needed only between pages.
    if (i > fra) enhed.newPage();
    rapport::TegnListeside(maler, sider[static_cast<std::size_t>(i)]);
  }
}

}  // namespace

Rapport LavRapport(std::int16_t d, std::int16_t b, std::int16_t p) {
  // The time is taken once here, so every page and every output of this report shows the same
  // time.
  return Rapport{BeregnTab(d, b, p), SystemetsSeparatorer(), QDateTime::currentDateTime()};
}

QString RapportTitel() { return U(rapport::kTitelTekst); }

QString RapportSkaber() {
  return U(kProgramTitel) + QLatin1Char(' ') + QString::fromLatin1(kVersion);
}

QString ForeslaaetFilnavn(const QDate& dato) {
  // The date appears in ISO form, year-month-day.
  return QStringLiteral("Vandtab %1.pdf").arg(dato.toString(Qt::ISODate));
}

int AntalSider(const Rapport& r) {
  // This lays the list out again, the same way TegnSider does.
  return !ErListe(r) ? 1 : static_cast<int>(rapport::ListensSider(r).size());
}

void TegnRapport(QPainter& maler, const Rapport& r, int side) {
  if (!ErListe(r)) {
    // Pages count from 0; a page out of range draws nothing.
    if (side == 0) TegnEnLaekage(maler, r);
    return;
  }
  const std::vector<rapport::ListeSide> sider = rapport::ListensSider(r);
  if (side >= 0 && side < static_cast<int>(sider.size())) {
    rapport::TegnListeside(maler, sider[static_cast<std::size_t>(side)]);
  }
}

QByteArray RapportSomPdf(const Rapport& r) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(SideLayout());
    pdf.setTitle(RapportTitel());
    pdf.setCreator(RapportSkaber());
    TegnSider(pdf, r, 0, INT_MAX);
  }
  return buffer.data();
}

QString GemFejlTekst(const QString& sti, std::error_code fejl) {
  QString grund;
  // The code's value is matched against errno numbers.
  switch (fejl.value()) {
    case EACCES:
    case EPERM:
      grund = QStringLiteral("Du har ikke lov til at skrive her: mappen eller filen er skrivebeskyttet.");
      break;
    case EROFS:
      grund = QStringLiteral("Drevet kan kun læses.");
      break;
    case ENOSPC:
#ifdef EDQUOT  // Windows has no disk quotas of this kind
    case EDQUOT:
#endif
    case EFBIG:
      grund = QStringLiteral("Der er ikke plads nok på drevet.");
      break;
    case EISDIR:
      grund = QStringLiteral("Der findes en mappe med det navn.");
      break;
    case ENOENT:
    case ENOTDIR:
      grund = QStringLiteral("Mappen findes ikke.");
      break;
    default:
      grund = QStringLiteral("Systemet meldte fejl nummer %1.").arg(fejl.value());
      break;
  }
  return QStringLiteral("Rapporten kunne ikke gemmes som PDF-fil:") + QStringLiteral("\n") + sti +
         QStringLiteral("\n\n") + grund + QStringLiteral(" Der er ikke gemt noget; vælg et andet sted, og prøv igen.");
}

QString GemRapport(const QString& sti, const Rapport& r) {
  // The whole PDF is built in memory before ErstatFilAtomisk writes it.
  const std::error_code fejl = ErstatFilAtomisk(sti, RapportSomPdf(r));
  return fejl ? GemFejlTekst(sti, fejl) : QString();
}

void IndstilPrinter(QPrinter& printer) {
  printer.setPageLayout(SideLayout());
  // Full-page mode makes drawing start at the paper's corner, matching the zero-margin layout.
  printer.setFullPage(true);
  printer.setDocName(RapportTitel());
  printer.setCreator(RapportSkaber());
}

void UdskrivRapport(QPrinter& printer, const Rapport& r) {
  // The print dialog's range counts pages from 1; 0 to 0 is every page.
  const bool udvalg = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
  TegnSider(printer, r, udvalg ? printer.fromPage() - 1 : 0,
            udvalg ? std::max(printer.toPage(), printer.fromPage()) - 1 : INT_MAX);
}

}  // namespace vesparo
