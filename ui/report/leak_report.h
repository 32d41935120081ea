// The leak report in Danish on A4, to a PDF file or a printer; either way 1 mm on the page
// is 1 mm on paper, whatever the resolution of the device.
//
// Without a leak list it is one page with the record of one recalculation (the inputs, the
// area and the twelve results as the main window shows them), the hole at its true size
// beside a 10 mm scale bar, how the figures are computed, and the maker. With a list of
// leaks it is the list's pages instead (list_report.h): the table of the leaks with their
// totals, each hole at its true size with its number, and the same notes on scale and
// method.
#pragma once

#include "model/loss.h"
#include "model/number_text.h"
#include "model/survey.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <system_error>

class QPainter;
class QPrinter;

namespace vesparo {

// What the report shows: the record, the separators its figures are written with, the
// moment of printing, and the site's leak list. An empty list (no rows) gives the one-leak
// page of the record; a list with rows gives the list's pages, with the rows numbered in
// the list's order and "so far" counted to the day of printing.
struct Rapport {
  TabResultat resultat;
  Separators separatorer;
  QDateTime udskrevet;
  Laekliste liste{};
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

// How many pages the report has: one without a list, otherwise as many as its rows, holes
// and notes fill.
int AntalSider(const Rapport& rapport);

// Draws page `side` (from 0) on the painter's device, whose origin must be the paper's
// top-left corner (a full-page printer, a PDF without margins). Millimetres become device
// units at the device's own resolution. A page beyond the last draws nothing.
void TegnRapport(QPainter& maler, const Rapport& rapport, int side = 0);

// The report as a PDF document: A4, every page, the text real and its fonts embedded, title
// and creator set.
QByteArray RapportSomPdf(const Rapport& rapport);

// Writes the PDF to the file sti: in full, or not at all (settings/atomic_file.h). Returns
// an empty text when the file is in place, otherwise the Danish message that names it.
QString GemRapport(const QString& sti, const Rapport& rapport);
QString GemFejlTekst(const QString& sti, std::error_code fejl);

// Makes a printer ready for the pages (A4, portrait, the paper's corner as origin, the
// document's name and creator) and prints on it: every page, or the pages of the range
// chosen in the print dialog.
void IndstilPrinter(QPrinter& printer);
void UdskrivRapport(QPrinter& printer, const Rapport& rapport);

}  // namespace vesparo
