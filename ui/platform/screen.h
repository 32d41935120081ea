// The screen's size in twips (15 per pixel) and the work area that windows are centred in.
// Every window reads them through these functions, so that tests can stand in another
// screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <optional>

class QWidget;

namespace vesparo {

// Width and height of the primary screen in twips, as single-precision numbers.
struct SkaermTwips {
  float bredde;
  float hoejde;
};

SkaermTwips SkaermStoerrelseTwips();

// Tests only: a screen of this size instead of the real one; nullopt restores the real one.
void SaetSkaermForTest(std::optional<SkaermTwips> skaerm);

// The work area of the screen that shows `vindue` (the primary screen for a window not yet
// placed), in pixels of the desktop: the screen without the panels and docks that the
// desktop keeps for itself. On a desktop of several screens its origin need not be 0,0.
QRect Arbejdsomraade(const QWidget* vindue);

// Tests only: this work area instead of the real one; nullopt restores the real one. While
// no work area is stood in but a screen is (SaetSkaermForTest), the work area is that
// whole screen at 0,0.
void SaetArbejdsomraadeForTest(std::optional<QRect> omraade);

// Where a window whose outer size (frame included) is `ydre` has its top-left corner when
// it is centred in `omraade`.
QPoint CentreretPosition(const QRect& omraade, const QSize& ydre);

// Centres a window in its work area by its outer size as far as the platform knows it:
// now, and once more when it is first shown, when its frame is known. Later shows leave
// it where the user put it.
void CentrerVedFoersteVisning(QWidget* vindue);

}  // namespace vesparo
