/*
 * Implements the shared control kinds, with most of the work going to contrast and keyboard focus.
 * Kontrast turns two colours into a ratio through RelativLuminans. PiktogramKontrast takes the
 * best ratio over a picture's visible pixels, and LaesbartPiktogram uses it to decide whether to
 * recolour. Piktogram calls that again each time its own or its container's palette changes. Each
 * control that takes the focus runs its base class's painting first and then TegnFokusramme, which
 * opens its own painter over the result.
 */
#include "ui/platform/controls.h"

#include "resources/resources.h"
#include "ui/platform/fonts.h"

#include <QFocusEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vesparo {

namespace {

// Each channel is converted from gamma-encoded sRGB to linear light: a straight division up to
// 0.04045 and a power curve above it. The weights sum to 1, so white gives 1 and black 0.
double RelativLuminans(const QColor& c) {
  auto kanal = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = c.toRgb();
  return 0.2126 * kanal(rgb.redF()) + 0.7152 * kanal(rgb.greenF()) + 0.0722 * kanal(rgb.blueF());
}

}  // namespace

// The 2-pixel pen is centred on a rectangle inset by one pixel, so the stroke fills the two
// outermost pixel rings inside the edge and none of it is clipped.
void TegnFokusramme(QWidget* kontrol) {
  QPainter painter(kontrol);
  painter.setPen(QPen(kontrol->palette().color(QPalette::Highlight), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(kontrol->rect()).adjusted(1, 1, -1, -1));
}

FladTekstboks::FladTekstboks(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setReadOnly(true);
  setFocusPolicy(Qt::StrongFocus);
}

void FladTekstboks::focusInEvent(QFocusEvent* event) {
  // QLineEdit selects its whole text when Tab, Backtab or a shortcut brings the focus; it
  // leaves it alone for any other reason, and that is what the box wants every time.
  QFocusEvent uden(event->type(), Qt::OtherFocusReason);
  // Only the reason is changed, in a copy passed on, so QLineEdit still does the rest of its focus
  // handling.
  QLineEdit::focusInEvent(&uden);
}

void FladTekstboks::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  // With the focus, the wider frame replaces the thin line rather than being drawn over it.
  if (hasFocus()) {
    TegnFokusramme(this);
    return;
  }
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Dark));
  // The rectangle is shrunk by one pixel because a 1-pixel outline of an integer rectangle reaches
  // one pixel past its width and height.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Rullebjaelke::Rullebjaelke(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  // A Qt scroll bar takes no focus by default; the program's bars are its inputs and must
  // be reachable and movable from the keyboard.
  setFocusPolicy(Qt::StrongFocus);
}

void Rullebjaelke::keyPressEvent(QKeyEvent* event) {
  const bool venstre = event->key() == Qt::Key_Left;
  const bool hoejre = event->key() == Qt::Key_Right;
  // The keypad's arrows (NumLock off) arrive with the keypad modifier.
  const Qt::KeyboardModifiers m = event->modifiers() & ~Qt::KeypadModifier;
  // Left or Right with Shift, Ctrl or another modifier goes to QScrollBar unchanged.
  if ((venstre || hoejre) && m == Qt::NoModifier) {
    // True means a step towards the maximum. For example, Right in a left-to-right layout gives
    // true != false, so it adds. Right in a right-to-left layout gives true != true, so it
    // subtracts.
    const bool opad = hoejre != isRightToLeft();
    triggerAction(opad ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
    return;
  }
  QScrollBar::keyPressEvent(event);
}

void Rullebjaelke::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (hasFocus()) TegnFokusramme(this);
}

Ramme::Ramme(const QString& titel, QWidget* parent) : QGroupBox(titel, parent) {
  setAutoFillBackground(true);
  setAccessibleName(titel);
}

void Ramme::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics fm(font());
  const int midt = fm.height() / 2;
  // The line runs at half the text height, so the caption sits centred on it; with a 13-pixel font
  // it lies 6 pixels down. The extra 2 pixels right and bottom leave room for the light copy drawn
  // one pixel lower and to the right, which gives the engraved look.
  const QRect kant = rect().adjusted(0, midt, -2, -2);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(kant.translated(1, 1));
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(kant);
  const QString tekst = title();
  if (tekst.isEmpty()) return;
  // The band starts 6 pixels in and is 4 pixels wider than the text. It is filled with the window
  // colour so that the line is broken behind the caption.
  const QRect felt(6, 0, fm.horizontalAdvance(tekst) + 4, fm.height());
  painter.fillRect(felt, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(felt, Qt::AlignCenter | Qt::TextSingleLine, tekst);
}

Etiket::Etiket(const QString& tekst, QWidget* parent) : QLabel(tekst, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
}

NoteEtiket::NoteEtiket(const QString& tekst, QWidget* parent) : Etiket(tekst, parent) {
  setBackgroundRole(QPalette::Base);
  setForegroundRole(QPalette::Text);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setMargin(1);
}

LinjeKontrol::LinjeKontrol(QColor farve, QWidget* parent) : QWidget(parent), farve_(farve) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void LinjeKontrol::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), farve_);
}

Piktogram::Piktogram(const QString& sti, QWidget* parent) : QLabel(parent), original_(Billedfil(sti)) {
  setFocusPolicy(Qt::NoFocus);
  // The parent's palette change arrives separately from the label's own, so the label watches its
  // parent as well.
  if (parent) parent->installEventFilter(this);
  Tilpas();
}

void Piktogram::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) Tilpas();
}

bool Piktogram::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == parentWidget() && event->type() == QEvent::PaletteChange) Tilpas();
  return QLabel::eventFilter(objekt, event);
}

void Piktogram::Tilpas() {
  // It stands on its container's background: the label itself paints none.
  const QWidget* container = parentWidget() ? parentWidget() : this;
  setPixmap(LaesbartPiktogram(original_, container->palette().color(container->backgroundRole()),
                              palette().color(QPalette::WindowText)));
}

double PiktogramKontrast(const QImage& billede, const QColor& baggrund) {
  const QImage argb = billede.convertToFormat(QImage::Format_ARGB32);
  // The ratio starts at 1, the lowest possible, so a picture with no pixel at alpha 128 or more
  // scores 1 and gets recoloured.
  double bedst = 1.0;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* linje = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      // Pixels that are mostly transparent show the background, not the pictogram.
      if (qAlpha(linje[x]) < 128) continue;
      bedst = std::max(bedst, Kontrast(QColor::fromRgb(linje[x]), baggrund));
    }
  }
  return bedst;
}

QPixmap LaesbartPiktogram(const QPixmap& billede, const QColor& baggrund, const QColor& tekst) {
  const QImage original = billede.toImage();
  // A null picture is returned as it is.
  if (original.isNull() || PiktogramKontrast(original, baggrund) >= 3.0) return billede;
  // The shape, with its own transparency, filled with the text colour.
  QImage form = original.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&form);
  // SourceIn keeps each pixel's alpha and replaces its colour, so the result is the text colour at
  // the picture's own transparency.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(form.rect(), tekst);
  painter.end();
  return QPixmap::fromImage(form);
}

QPixmap Billedfil(const QString& sti) {
  InitResources();
  QImageReader reader(sti);  // image 0 of an icon file
  return QPixmap::fromImage(reader.read());
}

QIcon VinduesIkon(const QString& sti) {
  InitResources();
  QImageReader reader(sti);
  QIcon ikon;
  QList<QSize> set;
  // A reader that reports a count below 1 still gets one read.
  const int antal = std::max(1, reader.imageCount());
  for (int i = 0; i < antal; ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage img = reader.read();
    // Only the first image of each size is kept.
    if (img.isNull() || set.contains(img.size())) continue;
    set.append(img.size());
    ikon.addPixmap(QPixmap::fromImage(img));
  }
  return ikon;
}

void SaetVindue(QWidget* vindue, const char* navn, const QString& titel, const QIcon& ikon) {
  vindue->setObjectName(QString::fromUtf8(navn));
  vindue->setWindowTitle(titel);
  vindue->setWindowIcon(ikon);
  vindue->setFont(VinduesSkrift());
}

double Kontrast(const QColor& a, const QColor& b) {
  const double la = RelativLuminans(a);
  const double lb = RelativLuminans(b);
  // The 0.05 added to both luminances keeps the ratio finite. Black on white gives (1 + 0.05) / (0
  // + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LaesbarTekstfarve(const QColor& fast, const QColor& baggrund, const QColor& systemets) {
  // A ratio of exactly 4.5 keeps the fixed colour.
  return Kontrast(fast, baggrund) >= 4.5 ? fast : systemets;
}

}  // namespace vesparo
