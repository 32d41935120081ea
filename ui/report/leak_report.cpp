#include "ui/report/leak_report.h"

#include "resources/resources.h"
#include "settings/atomic_file.h"
#include "ui/platform/fonts.h"
#include "ui/platform/regional_settings.h"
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

#include <cerrno>

namespace vesparo {

namespace {

using rapport::Element;
using rapport::kElementer;
using rapport::Skriftgrad;
using rapport::Elementart;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The page in millimetres from the paper's corner, A4 portrait, with no margins of its own.
QPageLayout SideLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

// Millimetres to the units of the device drawn on.
class Omregning {
 public:
  explicit Omregning(const QPaintDevice& enhed)
      : x_(enhed.logicalDpiX() / 25.4), y_(enhed.logicalDpiY() / 25.4) {}

  QRectF Rekt(double left, double top, double width, double height) const {
    return QRectF(left * x_, top * y_, width * x_, height * y_);
  }
  QRectF Rekt(const Element& e) const { return Rekt(e.left, e.top, e.width, e.height); }

 private:
  double x_;
  double y_;
};

// The page's font: the window's family at a size in points of the device, so that a
// 10-point text is 10 points on paper.
QFont SideSkrift(Skriftgrad grad) {
  QFont f = VinduesSkrift();
  f.setPointSizeF(grad.punkter);
  f.setBold(grad.fed);
  return f;
}

// The text an element shows, its values filled in.
QString Tekst(const Element& e, const Rapport& r) {
  const std::string_view navn = e.navn;
  if (e.art == Elementart::Tal) {
    const hovedvindue::Felt* felt = rapport::FeltFor(navn);
    return FormateretTal(r.resultat.*felt->vaerdi, felt->format, r.separatorer);
  }
  const QString tekst = U(e.tekst);
  if (navn == "Udskrevet") {
    const QLocale locale = QLocale::system();
    return tekst.arg(locale.toString(r.udskrevet.date(), QLocale::ShortFormat),
                     locale.toString(r.udskrevet.time(), QLocale::ShortFormat));
  }
  if (navn == "Grundlag") {
    // The K-factor as the model holds it (a single, seven digits) and the model's head per
    // bar, in metres.
    const double meterPrBar = kTrykhoejdePrTiendeBar / 10.0;
    return tekst.arg(QString::fromStdString(TalTilTekst(kKFaktor, r.separatorer)),
                     QString::fromStdString(TalTilTekst(meterPrBar, r.separatorer)));
  }
  if (navn == "Version") {
    return tekst.arg(U(kProgramTitel), QString::fromLatin1(kVersion));
  }
  return tekst;
}

// The disc of the hole's diameter, centred in its square: black, like everything on the
// page, and without an outline, which would add its width to the diameter.
void TegnHul(QPainter& maler, const QRectF& kvadrat, double diameterMm, const Omregning& mm) {
  QRectF boks = mm.Rekt(0, 0, diameterMm, diameterMm);
  boks.moveCenter(kvadrat.center());
  maler.setPen(Qt::NoPen);
  maler.setBrush(Qt::black);
  maler.drawEllipse(boks);
}

void TegnTekst(QPainter& maler, const QRectF& rekt, const Element& e, const Rapport& r) {
  maler.setFont(SideSkrift(e.skrift));
  maler.setPen(Qt::black);
  maler.drawText(rekt, e.justering, Tekst(e, r));
}

}  // namespace

Rapport LavRapport(std::int16_t d, std::int16_t b, std::int16_t p) {
  return Rapport{BeregnTab(d, b, p), SystemetsSeparatorer(), QDateTime::currentDateTime()};
}

QString RapportTitel() { return QStringLiteral("Vandtab ved lækage"); }

QString RapportSkaber() {
  return U(kProgramTitel) + QLatin1Char(' ') + QString::fromLatin1(kVersion);
}

QString ForeslaaetFilnavn(const QDate& dato) {
  return QStringLiteral("Vandtab %1.pdf").arg(dato.toString(Qt::ISODate));
}

void TegnRapport(QPainter& maler, const Rapport& r) {
  InitResources();
  const Omregning mm(*maler.device());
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
        if (!intetHul) TegnHul(maler, rekt, r.resultat.Diameter, mm);
        break;
    }
  }
  maler.restore();
}

QByteArray RapportSomPdf(const Rapport& r) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(SideLayout());
    pdf.setTitle(RapportTitel());
    pdf.setCreator(RapportSkaber());
    QPainter maler(&pdf);
    TegnRapport(maler, r);
  }
  return buffer.data();
}

QString GemFejlTekst(const QString& sti, std::error_code fejl) {
  QString grund;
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
  const std::error_code fejl = ErstatFilAtomisk(QFile::encodeName(sti), RapportSomPdf(r));
  return fejl ? GemFejlTekst(sti, fejl) : QString();
}

void IndstilPrinter(QPrinter& printer) {
  printer.setPageLayout(SideLayout());
  printer.setFullPage(true);
  printer.setDocName(RapportTitel());
  printer.setCreator(RapportSkaber());
}

void UdskrivRapport(QPrinter& printer, const Rapport& r) {
  QPainter maler(&printer);
  TegnRapport(maler, r);
}

}  // namespace vesparo
