#include "ui/platform/status_bar.h"

#include "ui/platform/twips.h"

#include <QAccessible>
#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>

#include <algorithm>

namespace vesparo {

namespace {
// Space between neighbouring panels, and between a panel's bevel and its text.
constexpr int kMellemrum = 1;
constexpr int kIndrykning = 2;

StatusBar::Ur& TestUr() {
  static StatusBar::Ur ur;
  return ur;
}

QDateTime Nu() { return TestUr() ? TestUr()() : QDateTime::currentDateTime(); }
}  // namespace

void StatusBar::SaetUrForTest(Ur ur) { TestUr() = std::move(ur); }

StatusBar::StatusBar(QWidget* parent, double hoejdeTwips, std::span<const StatusPanel> paneler)
    : QWidget(parent), hoejdePx_(Px(hoejdeTwips)), paneler_(paneler.begin(), paneler.end()) {
  setFocusPolicy(Qt::NoFocus);
  rects_.resize(paneler_.size());
  for (const StatusPanel& p : paneler_) viste_.push_back(QString::fromUtf8(p.tekst));

  // The clock wakes at most every ten seconds and always just after a new minute begins,
  // so the time panel turns over on time and a missed wake-up (a suspended machine) is
  // caught up soon.
  ur_.setSingleShot(true);
  ur_.setTimerType(Qt::CoarseTimer);
  connect(&ur_, &QTimer::timeout, this, &StatusBar::OpdaterUr);
  OpdaterUr();

  if (parent) {
    parent->installEventFilter(this);
    PlacerIForaelder();
  }
}

bool StatusBar::SaetPanelTekst(int nummer, const QString& tekst) {
  if (nummer < 1 || nummer > AntalPaneler()) return false;
  // A date or time panel keeps showing its clock.
  if (paneler_[nummer - 1].art == PanelArt::Tekst && viste_[nummer - 1] != tekst) Vis(nummer - 1, tekst);
  return true;
}

QString StatusBar::PanelTekst(int nummer) const {
  if (nummer < 1 || nummer > AntalPaneler()) return {};
  return viste_[nummer - 1];
}

QRect StatusBar::PanelBoks(int nummer) const {
  if (nummer < 1 || nummer > AntalPaneler()) return {};
  return rects_[nummer - 1];
}

QSize StatusBar::sizeHint() const { return QSize(parentWidget() ? parentWidget()->width() : 0, hoejdePx_); }

QString StatusBar::TimerOgMinutter(const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::ShortFormat);
  // Seconds and fractions with the separator before them.
  format.remove(QRegularExpression(QStringLiteral("[^HhmAaPpt' ]?[sz]+")));
  return format.trimmed();
}

void StatusBar::Vis(int index, const QString& tekst) {
  viste_[index] = tekst;
  update(rects_[index]);
  // A screen reader reads each panel by what it shows (ui/platform/accessibility.h); it is
  // told only when one listens and the bar's description has its panels.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(this);
  if (!bar || index >= bar->childCount()) return;
  QAccessibleEvent navn(this, QAccessible::NameChanged);
  navn.setChild(index);
  QAccessible::updateAccessibility(&navn);
}

void StatusBar::OpdaterUr() {
  const QDateTime nu = Nu();
  const QLocale locale = QLocale::system();
  const QString dato = locale.toString(nu.date(), QLocale::ShortFormat);
  const QString tid = locale.toString(nu.time(), TimerOgMinutter(locale));
  for (int i = 0; i < paneler_.size(); ++i) {
    const PanelArt art = paneler_[i].art;
    if (art == PanelArt::Tekst) continue;
    const QString& ny = art == PanelArt::Dato ? dato : tid;
    if (viste_[i] != ny) Vis(i, ny);
  }
  const int tilNaesteMinut = 60000 - (nu.time().second() * 1000 + nu.time().msec()) + 20;
  ur_.start(std::min(tilNaesteMinut, 10000));
}

void StatusBar::PlacerIForaelder() {
  QWidget* p = parentWidget();
  setGeometry(0, p->height() - hoejdePx_, p->width(), hoejdePx_);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) PlacerIForaelder();
  return QWidget::eventFilter(watched, event);
}

void StatusBar::resizeEvent(QResizeEvent*) { BeregnPaneler(); }

void StatusBar::BeregnPaneler() {
  const int n = static_cast<int>(paneler_.size());
  if (n == 0) return;
  const int total = width();
  int fast = 0;
  int fjedre = 0;
  for (const StatusPanel& p : paneler_) {
    if (p.bredde == PanelBredde::Fast) {
      fast += Px(p.breddeTwips);
    } else {
      ++fjedre;
    }
  }
  // The spring panels share what is left in equal parts, the first ones taking the odd
  // pixels; they shrink to nothing rather than push a fixed panel off the bar.
  const int fri = std::max(0, total - fast);
  const int andel = fjedre ? fri / fjedre : 0;
  int rest = fjedre ? fri % fjedre : 0;
  int x = 0;
  for (int i = 0; i < n; ++i) {
    int w;
    if (paneler_[i].bredde == PanelBredde::Fast) {
      w = Px(paneler_[i].breddeTwips);
    } else {
      w = andel + (rest > 0 ? 1 : 0);
      if (rest > 0) --rest;
    }
    rects_[i] = QRect(x, 0, w, height());
    x += w;
  }
  update();
}

void StatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), pal.color(QPalette::Window));
  const QColor skygge = pal.color(QPalette::Dark);
  const QColor lys = pal.color(QPalette::Light);
  painter.setPen(pal.color(QPalette::WindowText));
  for (int i = 0; i < paneler_.size(); ++i) {
    // Each panel is drawn inside its share with a gap to the next one: an inset bevel, a
    // dark line at the top and left and a light one at the bottom and right.
    const QRect r = rects_[i].adjusted(0, kMellemrum, -kMellemrum, 0);
    if (r.width() < 2 || r.height() < 2) continue;
    painter.setPen(skygge);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(lys);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QRect tekst = r.adjusted(kIndrykning, 1, -kIndrykning + 1, 0);
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(tekst, static_cast<int>(paneler_[i].justering | Qt::AlignVCenter) | Qt::TextSingleLine,
                     viste_[i]);
  }
}

}  // namespace vesparo
