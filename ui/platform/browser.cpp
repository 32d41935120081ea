#include "ui/platform/browser.h"

#include <QFileDialog>
#include <QSettings>
#include <QWidget>

#include <emscripten.h>

#include <cmath>

namespace vesparo {

namespace {

// The browser's own storage for this site (Qt keeps QSettings there in a browser): the zoom is
// a matter of this browser, not of the calibration value the settings file shares with the
// desktop program.
QSettings BrowserIndstillinger() { return QSettings(QStringLiteral("Vesparo"), QStringLiteral("Vesparo")); }
constexpr char kZoomNoegle[] = "Browser/KalibreringensZoom";

// The zoom of the last calibration, read from the storage once and kept, as every
// recalculation scales the hole by it. Another tab's calibration is seen at the next load,
// as is the settings file, which the page reads into memory when it starts.
double& KalibreringensZoom() {
  static double zoom = [] {
    bool ok = false;
    const double gemt = BrowserIndstillinger().value(QLatin1String(kZoomNoegle)).toDouble(&ok);
    return ok && gemt > 0.0 && std::isfinite(gemt) ? gemt : 0.0;
  }();
  return zoom;
}

}  // namespace

void TilbydDownload(const QByteArray& data, const QString& filnavn) {
  // A download as any web page offers one, in every browser. (Qt's saveFileContent asks
  // Chromium for its save-file picker instead, which a page may only open on a click.)
  const QByteArray navn = filnavn.toUtf8();
  EM_ASM(
      {
        const bytes = HEAPU8.slice($0, $0 + $1);
        const a = document.createElement("a");
        a.href = URL.createObjectURL(new Blob([bytes], {type : UTF8ToString($4)}));
        a.download = UTF8ToString($2, $3);
        a.click();
        // The browser has read the blob once the click is handled; its address may go.
        setTimeout(function() { URL.revokeObjectURL(a.href); }, 60000);
      },
      data.constData(), data.size(), navn.constData(), navn.size(), "application/octet-stream");
}

void AabnPdfIFane(const QByteArray& pdf) {
  // The tab's address lives as long as this page, so that the tab can be reloaded.
  EM_ASM(
      {
        const bytes = HEAPU8.slice($0, $0 + $1);
        const adresse = URL.createObjectURL(new Blob([bytes], {type : "application/pdf"}));
        if (!window.open(adresse, "_blank")) {
          // A browser that blocks the new tab still gets the page, as a download.
          const a = document.createElement("a");
          a.href = adresse;
          a.download = UTF8ToString($2);
          a.click();
        }
      },
      pdf.constData(), pdf.size(), "Vesparo-rapport.pdf");
}

void VaelgFilAtAabne(const QString& filter,
                     std::function<void(const QString& navn, const QByteArray& indhold)> fik) {
  QFileDialog::getOpenFileContent(filter, [fik](const QString& navn, const QByteArray& indhold) {
    if (!navn.isEmpty()) fik(navn, indhold);
  });
}

void HuskZoomVedKalibrering(const QWidget* vindue) {
  KalibreringensZoom() = vindue->devicePixelRatioF();
  QSettings s = BrowserIndstillinger();
  s.setValue(QLatin1String(kZoomNoegle), KalibreringensZoom());
  s.sync();
}

double ZoomRettelse(const QWidget* vindue) {
  const double daengang = KalibreringensZoom();
  const double nu = vindue->devicePixelRatioF();
  // No calibration has recorded a zoom (0): the hole is drawn as calibrated.
  if (!(daengang > 0.0) || !(nu > 0.0)) return 1.0;
  return daengang / nu;
}

}  // namespace vesparo
