// One panel of a status bar as a window's design table describes it: what it shows, its
// alignment and its width. The status bar (status_bar.h) is made from a table of these.
#pragma once

#include <QtCore/qnamespace.h>

namespace vesparo {

enum class PanelArt {
  Tekst,  // a fixed text, which the program may replace (StatusBar::SaetPanelTekst)
  Dato,   // the current date in the user's short format, kept current by the bar
  Tid,    // the current time, hours and minutes, kept current by the bar
};

enum class PanelBredde {
  Fast,    // keeps its width
  Fjeder,  // shares the width that the fixed panels leave free with the other springs
};

struct StatusPanel {
  PanelArt art;
  const char* tekst;  // the text a text panel starts with
  Qt::Alignment justering;
  PanelBredde bredde;
  int breddeTwips;  // the fixed width; a spring panel's width when created
};

}  // namespace vesparo
