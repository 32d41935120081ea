// The kinds of control that the program's windows are made of, each written once: the flat
// read-only text box, the horizontal scroll bar, the engraved frame, labels (plain and the
// white note label), images and picture boxes, the lines of an etched rule and the command
// button. The circle is CirkelShape (circle_shape.h), the status bar and the link have
// headers of their own. The window builder (window_design.h) creates them from a window's
// design table; nothing here knows about a particular window.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

namespace vesparo {

// A read-only text box drawn flat: no sunken edge, a thin single line around the field so
// that the figures still read as fields on the grey window. It takes the focus, and its
// text can be selected and copied. With the focus, the thin line becomes a frame two pixels
// wide in the scheme's highlight colour, so that a keyboard user sees where the focus is.
// Tab into the box leaves its text unselected, as a window's text box does: a box that
// selected everything on its way in would have a screen reader read the value as a
// selection before the box's name, and "unselected" on the way out.
class FladTekstboks : public QLineEdit {
  Q_OBJECT

 public:
  explicit FladTekstboks(QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// A horizontal scroll bar that the keyboard works as it points. Qt's scroll bars invert
// their controls so that Up decreases a vertical bar; on a horizontal bar that would turn
// Right into a step towards the minimum. Here Left and Right, on the main keys and on the
// keypad with NumLock off, step towards the end they point at, also in a right-to-left
// layout (where the minimum lies to the right). Up, Down, Page Up, Page Down, Home and End
// keep QScrollBar's own behaviour. The bar takes the focus from the keyboard and the mouse,
// and while it has the focus a frame in the highlight colour runs around it.
//
// A position is a count of steps; how many steps make one of the units the user reads (10
// for steps of 0.1 mm, 100 for steps of 0.01 kr) is the bar's TrinPrEnhed, 1 unless set. A
// screen reader hears the bar's value, range and step in that unit
// (ui/platform/accessibility.h).
class Rullebjaelke : public QScrollBar {
  Q_OBJECT

 public:
  explicit Rullebjaelke(QWidget* parent);

  int TrinPrEnhed() const { return trinPrEnhed_; }
  void SaetTrinPrEnhed(int trin) { trinPrEnhed_ = trin; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int trinPrEnhed_ = 1;
};

// A frame with its caption set into the top edge of an engraved line, as a dialog frame is
// drawn; the caption band is part of the frame, and the controls inside are placed from the
// frame's own top-left corner. The frame covers what lies beneath it in its container. A
// screen reader names it by its own caption (Qt would otherwise name a frame inside a frame
// after the outer one).
class Ramme : public QGroupBox {
  Q_OBJECT

 public:
  Ramme(const QString& titel, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A label: plain text from the top left, wrapped at the label's width, never resized to
// fit; it takes no focus.
class Etiket : public QLabel {
  Q_OBJECT

 public:
  explicit Etiket(const QString& tekst, QWidget* parent);
};

// The white note of the how-to and basis windows: its text stands on a field of its own,
// painted opaque, inside a thin single line. Field and text take the colours of a text
// box's field and text, a pair that contrasts in every colour scheme (white and black in
// the standard light scheme). The border keeps the text left-aligned like the rest of the
// program's texts.
class NoteEtiket : public Etiket {
  Q_OBJECT

 public:
  explicit NoteEtiket(const QString& tekst, QWidget* parent);
};

// The horizontal line of an etched rule, `bredde` pixels high, covering the pixel rows from
// its top downwards in one fixed colour. A line may run past its container's edge; the
// container cuts it off there. A rule is a white line two pixels high with a grey line of
// one pixel created after it at the same height: the grey lies on the upper row, and the
// white row shows directly beneath it.
class LinjeKontrol : public QWidget {
  Q_OBJECT

 public:
  LinjeKontrol(QColor farve, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor farve_;
};

// A pictogram: the first image of an icon file, unscaled, standing on its container's
// background. A pictogram carries meaning, so it must stand out from that background at
// 3 : 1 or more; one whose colours do not (a black tick on a dark window) is drawn in the
// colour scheme's text colour instead, its shape unchanged. In the standard light scheme
// every pictogram keeps its own colours.
class Piktogram : public QLabel {
  Q_OBJECT

 public:
  Piktogram(const QString& sti, QWidget* parent);

  // The picture as the file holds it, before any recolouring.
  QPixmap Original() const { return original_; }

 protected:
  // A new colour scheme reaches the pictogram and its container one after the other, in
  // either order; it is drawn again when either has the new colours.
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  void Tilpas();

  QPixmap original_;
};

// The picture that reads on `baggrund`: `billede` itself when some colour of it stands out
// at 3 : 1 or more, otherwise its shape in `tekst`.
QPixmap LaesbartPiktogram(const QPixmap& billede, const QColor& baggrund, const QColor& tekst);

// The highest contrast any visible pixel of `billede` has against `baggrund`.
double PiktogramKontrast(const QImage& billede, const QColor& baggrund);

// The frame that shows the keyboard focus: two pixels wide in the scheme's highlight
// colour, inside the control's edge. Every control kind that takes the focus draws it.
void TegnFokusramme(QWidget* kontrol);

// The first image of an icon file, the one with the most colours, unscaled; or a bitmap.
QPixmap Billedfil(const QString& sti);

// A window icon from an icon file: for each size in the file, the first (fullest-colour)
// image of that size.
QIcon VinduesIkon(const QString& sti);

// A title bar with the system menu and the close box only: no minimise or maximise box.
inline constexpr Qt::WindowFlags kKunLukkeboks = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint |
                                                Qt::WindowCloseButtonHint;

// What every window of the program sets first: its name (for tests and tools), its title,
// its icon and the window font (fonts.h).
void SaetVindue(QWidget* vindue, const char* navn, const QString& titel, const QIcon& ikon);

// Contrast ratio of two colours as the accessibility guidelines define it, from 1 (the
// same) to 21 (black on white).
double Kontrast(const QColor& a, const QColor& b);

// A fixed text colour where it reads on `baggrund` (4.5 : 1 or more), otherwise the colour
// scheme's own text colour `systemets`: a window's black text stays black on a light
// window and gives way in a dark scheme.
QColor LaesbarTekstfarve(const QColor& fast, const QColor& baggrund, const QColor& systemets);

}  // namespace vesparo
