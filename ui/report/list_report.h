// The leak list's report pages, laid out before they are drawn: the whole report is flowed
// into pages once (so that "Side n af m" knows m, and the table's header is repeated where
// the table goes on), and then each page is drawn on whatever device prints it.
//
// The layout is measured in the page's own fonts at 1200 dpi, the resolution the PDF is
// written at, and kept in millimetres: the same pages on the screen, on paper and in the
// file. A place that is too long for its column wraps to at most three lines, the last one
// elided; a figure too wide for its column is set smaller, never cut.
#pragma once

#include "ui/report/leak_report.h"
#include "ui/report/report_layout.h"

#include <QRectF>
#include <QString>

#include <string_view>
#include <vector>

class QPainter;

namespace vesparo::rapport {

// One thing drawn on a page, placed in millimetres from the paper's top-left corner.
struct Stykke {
  enum class Art { Tekst, Streg, Hul, Logo };
  Art art = Art::Tekst;
  // What it shows: an element's name from the one-leak page ("Udskrevet", "Grundlag"), a
  // column's name ("KrAar") for a cell (with its row) and for its heading (without), "IAlt"
  // for the totals row's cells, "Hul", "HulNr" and "HulDiameter" for a hole and its label.
  std::string_view navn;
  int raekke = -1;  // the list's row (from 0) a cell or a hole belongs to; -1 for the rest
  QRectF mm;        // Hul: the square of the hole's diameter, the disc filling it
  QString tekst;    // Tekst: the text; Logo: the picture's resource
  Skriftgrad skrift = kBroedtekst;
  int justering = kVenstre;
  double diameter = 0;  // Hul: mm
};

struct ListeSide {
  std::vector<Stykke> stykker;
};

// The list's pages for a report whose list has rows.
std::vector<ListeSide> ListensSider(const Rapport& rapport);

// Draws one page of them on the painter's device (origin at the paper's corner).
void TegnListeside(QPainter& maler, const ListeSide& side);

}  // namespace vesparo::rapport
