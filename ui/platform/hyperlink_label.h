// A link on a window: shows its caption in its font, and its hot caption in its hot font
// while the mouse pointer is over it, with a pointing-hand pointer; a click hands its url
// to the desktop's handler for that kind of address (the web browser for https:, the mail
// program for mailto:). The window itself handles none of its events. A screen reader sees
// it as a link named by its caption, with one action that does what a click does
// (ui/platform/accessibility.h). Tab reaches it in its place in the window's tab order;
// with the focus it has the focus frame of the other controls, and Enter or Space opens
// its address as a click does.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace vesparo {

class HyperlinkLabel : public QWidget {
  Q_OBJECT

 public:
  explicit HyperlinkLabel(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void SaetCaption(const QString& caption);
  QString captionHot() const { return captionHot_; }
  void SaetCaptionHot(const QString& caption);
  // The normal font is the widget's own font (setFont).
  QFont fontHot() const { return fontHot_; }
  void SaetFontHot(const QFont& font);
  QString url() const { return url_; }
  void SaetUrl(const QString& url) { url_ = url; }

  bool ErHot() const { return hot_; }
  // What the label shows now.
  QString VistTekst() const { return hot_ ? captionHot_ : caption_; }

  // What a click does: the url goes to the desktop's handler.
  void Aabn();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SaetHot(bool hot);

  QString caption_;
  QString captionHot_;
  QFont fontHot_;
  QString url_;
  bool hot_ = false;
  bool trykket_ = false;
};

}  // namespace vesparo
