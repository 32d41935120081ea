// The windows are laid out in twips for a small dialog font (8 points at 96 dpi, about 11
// pixels). Qt's default font is larger and would clip the widest figures and captions, so
// every window of the program takes its font from here.
#pragma once

#include <QFont>

#include <cmath>

namespace vesparo {

// Liberation Sans has the metrics of Arial, close to the dialog font the layout was made
// for: "371.655.362,428" fits a result box and every caption fits its frame. Sizes are in
// pixels so that the layout, which is in pixels too, does not depend on the logical dpi.
inline QFont VinduesSkrift() {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(11);
  return f;
}

// The window's family at a size given in points, taken at 96 dpi and set in pixels like the
// rest of the layout: 7.8 points (the links) are 10 pixels, 9.6 points 13, 13.8 points 18.
// The About window's "MS Sans Serif", which a Linux desktop does not have, is drawn in it
// too; its texts fit their labels at these sizes.
inline QFont VinduesSkrift(double punkter, bool fed) {
  QFont f = VinduesSkrift();
  f.setPixelSize(static_cast<int>(std::lround(punkter * 96.0 / 72.0)));
  f.setBold(fed);
  return f;
}

}  // namespace vesparo
