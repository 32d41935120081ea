#include "ui/platform/hyperlink_label.h"

#include "ui/platform/controls.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace vesparo {

namespace {

// The scheme's link colour, moved towards its text colour just as far as it takes to read
// at 4.5:1 on the field: a dark scheme may hand out a link blue made for light fields.
QColor Laeselig(const QColor& link, const QColor& felt, const QColor& tekst) {
  QColor c = link;
  for (int trin = 1; trin <= 20 && Kontrast(c, felt) < 4.5; ++trin) {
    const double t = trin / 20.0;
    c = QColor::fromRgbF(static_cast<float>(link.redF() * (1 - t) + tekst.redF() * t),
                         static_cast<float>(link.greenF() * (1 - t) + tekst.greenF() * t),
                         static_cast<float>(link.blueF() * (1 - t) + tekst.blueF() * t));
  }
  return c;
}

}  // namespace

HyperlinkLabel::HyperlinkLabel(QWidget* parent) : QWidget(parent), fontHot_(font()) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
}

void HyperlinkLabel::SaetCaption(const QString& caption) {
  caption_ = caption;
  update();
  // The caption is the link's name to a screen reader.
  if (QAccessible::isActive()) {
    QAccessibleEvent navn(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&navn);
  }
}

void HyperlinkLabel::SaetCaptionHot(const QString& caption) {
  captionHot_ = caption;
  update();
}

void HyperlinkLabel::SaetFontHot(const QFont& font) {
  fontHot_ = font;
  update();
}

void HyperlinkLabel::SaetHot(bool hot) {
  if (hot_ == hot) return;
  hot_ = hot;
  update();
}

void HyperlinkLabel::keyPressEvent(QKeyEvent* event) {
  const int tast = event->key();
  const bool aabner = tast == Qt::Key_Return || tast == Qt::Key_Enter || tast == Qt::Key_Space;
  if (aabner && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Holding the key down opens the address once.
    if (!event->isAutoRepeat()) Aabn();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The focus frame comes and goes with the focus.
void HyperlinkLabel::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void HyperlinkLabel::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void HyperlinkLabel::enterEvent(QEnterEvent*) { SaetHot(true); }

void HyperlinkLabel::leaveEvent(QEvent*) {
  SaetHot(false);
  trykket_ = false;
}

void HyperlinkLabel::mousePressEvent(QMouseEvent* event) {
  trykket_ = event->button() == Qt::LeftButton;
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release of the left button on the label, as with a button:
  // sliding off before releasing cancels it.
  const bool klik = trykket_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  trykket_ = false;
  if (klik) Aabn();
}

void HyperlinkLabel::Aabn() {
  if (!url_.isEmpty()) QDesktopServices::openUrl(QUrl(url_));
}

void HyperlinkLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Link blue at rest; while the pointer is over it the hot caption in the hot font and a
  // darker shade, so that the user sees that the text reacts.
  const QPalette& pal = palette();
  const QColor farve = hot_ ? pal.color(QPalette::LinkVisited) : pal.color(QPalette::Link);
  painter.setPen(Laeselig(farve, pal.color(QPalette::Window), pal.color(QPalette::WindowText)));
  painter.setFont(hot_ ? fontHot_ : font());
  // The text starts at the left edge; with the focus it moves in past the focus frame, which
  // would otherwise cover its first letter.
  const QRect felt = hasFocus() ? rect().adjusted(3, 0, 0, 0) : rect();
  painter.drawText(felt, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, VistTekst());
  painter.end();
  if (hasFocus()) TegnFokusramme(this);
}

}  // namespace vesparo
