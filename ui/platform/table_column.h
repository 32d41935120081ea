// A column of a table control (table.h), as a window's design table gives it: its header,
// its width in twips, the alignment of its texts, and whether F2 edits its cells.
#pragma once

#include <QtCore/qnamespace.h>

namespace vesparo {

struct Kolonne {
  const char* titel;
  int bredde;
  Qt::Alignment justering = Qt::AlignRight;
  bool redigerbar = false;
};

}  // namespace vesparo
