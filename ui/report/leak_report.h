// The leak report: one A4 page in Danish with the record of one recalculation (the inputs,
// the area and the twelve results as the main window shows them), the hole at its true
// size beside a 10 mm scale bar, how the figures are computed, and the maker. The same
// drawing goes to a PDF file and to a printer; either way 1 mm on the page is 1 mm on
// paper, whatever the resolution of the device.
#pragma once

#include "model/loss.h"
#include "model/number_text.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <system_error>

class QPainter;
class QPrinter;

namespace vesparo {

// What one page shows: the record, the separators its figures are written with, and the
// moment of printing.
struct Rapport {
  TabResultat resultat;
  Separators separatorer;
  QDateTime udskrevet;
};

// The report of the three slider positions (BeregnTab, as the main window recalculates), in
// the user's separators, printed now.
Rapport LavRapport(std::int16_t d, std::int16_t b, std::int16_t p);

// The document's title, "Vandtab ved lækage", and its creator, the program and version.
QString RapportTitel();
QString RapportSkaber();

// The proposed file name: "Vandtab <date>.pdf" with the date written year-month-day, which
// sorts and holds no character a file name cannot have.
QString ForeslaaetFilnavn(const QDate& dato);

// Draws the page on the painter's device, whose origin must be the paper's top-left corner
// (a full-page printer, a PDF without margins). Millimetres become device units at the
// device's own resolution.
void TegnRapport(QPainter& maler, const Rapport& rapport);

// The page as a PDF document: A4, the text real and its fonts embedded, title and creator
// set.
QByteArray RapportSomPdf(const Rapport& rapport);

// Writes the PDF to the file sti: in full, or not at all (settings/atomic_file.h). Returns
// an empty text when the file is in place, otherwise the Danish message that names it.
QString GemRapport(const QString& sti, const Rapport& rapport);
QString GemFejlTekst(const QString& sti, std::error_code fejl);

// Makes a printer ready for the page (A4, portrait, the paper's corner as origin, the
// document's name and creator) and prints on it.
void IndstilPrinter(QPrinter& printer);
void UdskrivRapport(QPrinter& printer, const Rapport& rapport);

}  // namespace vesparo
