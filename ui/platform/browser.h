// What the program does differently when it runs in a web browser (the WebAssembly build):
// the user's files come and go as uploads and downloads, a PDF is printed by the browser's
// own viewer, and the page's zoom changes what a pixel measures. These functions exist in
// the browser build only; the windows call them under Q_OS_WASM.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace vesparo {

// Offers data as a download named filnavn: the browser saves it where the user keeps
// downloads, or asks, as the user has set it.
void TilbydDownload(const QByteArray& data, const QString& filnavn);

// Opens a PDF in a new tab of the browser, whose viewer prints it.
void AabnPdfIFane(const QByteArray& pdf);

// Asks the browser for a file of the user's computer (filter: "Lækliste (*.laekliste)");
// fik(name, content) is called once the user has chosen one, never when the user cancels.
void VaelgFilAtAabne(const QString& filter,
                     std::function<void(const QString& navn, const QByteArray& indhold)> fik);

// The page's zoom (the browser's device pixel ratio) when the screen was calibrated, and
// the factor that keeps a length calibrated then true at the zoom of `vindue` now: the
// zoom then divided by the zoom now, 1 when no calibration has recorded a zoom.
void HuskZoomVedKalibrering(const QWidget* vindue);
double ZoomRettelse(const QWidget* vindue);

// Switches on Qt's mirror of the windows' controls in the page's accessibility tree, and
// completes each mirrored control with what the desktop's screen reader reads: its name, a
// text box's text, a scroll bar's position (browser_accessibility.cpp). Called once, when
// the application starts its event loop.
void BrugBrowserensSkaermlaeser();

}  // namespace vesparo
