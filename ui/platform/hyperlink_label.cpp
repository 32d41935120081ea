#include "ui/platform/hyperlink_label.h"

#include "ui/platform/controls.h"

#include <QAccessible>
#include <QDesktopServices>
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
  setFocusPolicy(Qt::NoFocus);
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
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, VistTekst());
}

}  // namespace vesparo
