// What the one-leak page and the list's pages draw alike: millimetres turned into the
// device's units, the page's font, the texts that get their values when a page is drawn,
// and the hole at its true size. Used by leak_report.cpp and list_report.cpp only.
#pragma once

#include "model/number_text.h"
#include "ui/report/report_layout.h"

#include <QFont>
#include <QPaintDevice>
#include <QRectF>
#include <QString>

class QDateTime;
class QPainter;

namespace vesparo::rapport {

// Millimetres to the units of the device drawn on.
class Omregning {
 public:
  explicit Omregning(const QPaintDevice& enhed)
      : x_(enhed.logicalDpiX() / 25.4), y_(enhed.logicalDpiY() / 25.4) {}

  QRectF Rekt(double left, double top, double width, double height) const {
    return QRectF(left * x_, top * y_, width * x_, height * y_);
  }
  QRectF Rekt(const QRectF& mm) const { return Rekt(mm.left(), mm.top(), mm.width(), mm.height()); }
  QRectF Rekt(const Element& e) const { return Rekt(e.left, e.top, e.width, e.height); }

 private:
  double x_;
  double y_;
};

// The page's font: the window's family at a size in points of the device, so that a
// 10-point text is 10 points on paper.
QFont SideSkrift(Skriftgrad grad);

// The texts with values: the moment of printing in the user's short formats, the basis
// with the K-factor and the head per bar in the user's number format, the program and its
// version, and the page of the pages.
QString UdskrevetTekst(const QDateTime& udskrevet);
QString GrundlagTekst(const Separators& separatorer);
QString VersionTekst();
QString SideTekst(int side, int sider);

// The disc of the hole's diameter, centred in its square: black, like everything on the
// page, and without an outline, which would add its width to the diameter.
void TegnHul(QPainter& maler, const QRectF& kvadrat, double diameterMm, const Omregning& mm);

}  // namespace vesparo::rapport
