// The two ways the user gets the leak report: Qt's print preview with its print dialog, and
// Qt's save dialog for a PDF. Both are window-modal to their owner and open without a
// modal loop of their own: the call returns at once, so a menu entry pressed through the
// accessibility bus answers at once too. Each dialog deletes itself when it closes;
// cancelling either changes nothing. In a web browser there is no dialog (both return
// null): printing opens the report's PDF in a new tab for the browser's own print dialog,
// and saving offers the PDF as a download.
#pragma once

#include "ui/report/leak_report.h"

#include <QString>

class QFileDialog;
class QPrintPreviewDialog;
class QWidget;

namespace vesparo {

// The object names of the dialogs and of the print preview's note that no printer is
// installed, for tests and accessibility tools.
inline constexpr const char* kUdskrivObjektnavn = "VesparoUdskriv";
inline constexpr const char* kGemPdfObjektnavn = "VesparoGemPdf";
inline constexpr const char* kIngenPrinterObjektnavn = "IngenPrinter";

// The print preview of the report, A4 at the printer's own resolution. On a machine with no
// printer installed it opens all the same, with a Danish note that says so and how to get
// the page as a PDF.
QPrintPreviewDialog* AabnUdskrivning(QWidget* ejer, const Rapport& rapport);
QString IngenPrinterTekst();

// The save dialog, proposing "Vandtab <date>.pdf" in the user's documents folder (the home
// folder when there is none). Qt's dialog asks before it replaces a file. A file that
// cannot be written gives a message that names it, and nothing is left behind.
QFileDialog* AabnGemSomPdf(QWidget* ejer, const Rapport& rapport);
QString DokumentMappe();

}  // namespace vesparo
