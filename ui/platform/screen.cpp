/*
 * Answers the screen's size in twips and a window's work area from the primary screen or the
 * window's own screen, unless a test has stood in values kept in two function-local statics.
 * Windows are centred in that work area. CentrerVedFoersteVisning centres a window at once, then
 * leaves a one-shot event filter that centres it again on its first Show event, once the frame
 * size is known. The filter then removes itself and is deleted.
 */
#include "ui/platform/screen.h"

#include "ui/platform/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vesparo {

namespace {
std::optional<SkaermTwips>& Erstatning() {
  static std::optional<SkaermTwips> s;
  return s;
}

std::optional<QRect>& ErstatningsOmraade() {
  static std::optional<QRect> o;
  return o;
}

void Centrer(QWidget* vindue) {
  vindue->move(CentreretPosition(Arbejdsomraade(vindue), vindue->frameGeometry().size()));
}

// Centres its window when the window is first shown, and then goes.
class FoersteVisning : public QObject {
 public:
  explicit FoersteVisning(QWidget* vindue) : QObject(vindue) { vindue->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      Centrer(static_cast<QWidget*>(watched));
      watched->removeEventFilter(this);
      deleteLater();
    }
    // Returning false lets the Show event reach the window as usual.
    return false;
  }
};
}  // namespace

SkaermTwips SkaermStoerrelseTwips() {
  if (Erstatning()) return *Erstatning();
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, a 1024 by 768 pixel screen is assumed.
  const QSize px = screen ? screen->size() : QSize(1024, 768);
  return {static_cast<float>(Twips(px.width())), static_cast<float>(Twips(px.height()))};
}

void SaetSkaermForTest(std::optional<SkaermTwips> skaerm) { Erstatning() = skaerm; }

QRect Arbejdsomraade(const QWidget* vindue) {
  if (ErstatningsOmraade()) return *ErstatningsOmraade();
  if (Erstatning()) return QRect(0, 0, Px(Erstatning()->bredde), Px(Erstatning()->hoejde));
  const QScreen* screen = vindue ? vindue->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void SaetArbejdsomraadeForTest(std::optional<QRect> omraade) { ErstatningsOmraade() = omraade; }

QPoint CentreretPosition(const QRect& omraade, const QSize& ydre) {
  // Integer halves of the free space: a 1000 by 800 area at 100,0 and a 400 by 300 window give
  // 100+300, 0+250, which is 400,250. A window larger than the area gets a negative offset.
  return omraade.topLeft() +
         QPoint((omraade.width() - ydre.width()) / 2, (omraade.height() - ydre.height()) / 2);
}

void CentrerVedFoersteVisning(QWidget* vindue) {
  Centrer(vindue);
  new FoersteVisning(vindue);
}

}  // namespace vesparo
