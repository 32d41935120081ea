// The status bar of the main window: a row of numbered panels along the bottom edge of its
// parent, across its full width. A panel shows a fixed text, the current date or the
// current time (the user's short formats, kept current by the bar itself), with its own
// alignment, a fixed or a spring width and an inset bevel. Spring panels share the width
// that the fixed panels leave free in equal parts and follow the parent's width. A screen
// reader sees a status bar with one text per panel (ui/platform/accessibility.h).
#pragma once

#include "ui/platform/status_panel.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <span>

namespace vesparo {

class StatusBar : public QWidget {
  Q_OBJECT

 public:
  // The bar places itself along the bottom of parent, hoejdeTwips high, with the panels of
  // `paneler` (status_panel.h).
  StatusBar(QWidget* parent, double hoejdeTwips, std::span<const StatusPanel> paneler);

  // Panels are numbered from 1.
  int AntalPaneler() const { return static_cast<int>(paneler_.size()); }
  // Sets a panel's text; a number outside 1..AntalPaneler() is ignored and returns false.
  bool SaetPanelTekst(int nummer, const QString& tekst);
  // What the panel shows now (for a date or time panel, the date or time).
  QString PanelTekst(int nummer) const;
  // The panel's box in pixels of the bar.
  QRect PanelBoks(int nummer) const;

  QSize sizeHint() const override;

  // The locale's short time format without seconds: the time panel shows hours and
  // minutes, and some locales' short format carries seconds ("HH:mm:ss" becomes "HH:mm").
  static QString TimerOgMinutter(const QLocale& locale);

  // Tests only: the clock the bars read the date and time from, in place of the system's;
  // empty gives the system's clock back. The bars' own timer still decides when they read.
  using Ur = std::function<QDateTime()>;
  static void SaetUrForTest(Ur ur);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlacerIForaelder();
  void BeregnPaneler();
  void OpdaterUr();
  void Vis(int index, const QString& tekst);  // what panel index (from 0) shows now

  int hoejdePx_;
  QVector<StatusPanel> paneler_;
  QVector<QString> viste_;  // the text each panel shows
  QVector<QRect> rects_;
  QTimer ur_;
};

}  // namespace vesparo
