#include "ui/platform/menus.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace vesparo {

namespace {

// The menu that is closing while the command chosen in it runs: Qt hides the menus and
// then triggers the command in one go, so the mark lasts until the event loop runs again.
QPointer<QMenu>& LukkendeMenu() {
  static QPointer<QMenu> menu;
  return menu;
}

// A handling that waits for its window to be active again after a menu. It waits no longer
// than kLaengstMs, so that a window that stays inactive (the user went elsewhere) still
// gets its command.
class EfterMenuen : public QObject {
 public:
  static constexpr int kLaengstMs = 300;

  EfterMenuen(QWidget* vindue, std::function<void()> handling)
      : QObject(vindue), vindue_(vindue), handling_(std::move(handling)) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &EfterMenuen::Proev);
    QTimer::singleShot(0, this, &EfterMenuen::Proev);
    QTimer::singleShot(kLaengstMs, this, &EfterMenuen::Koer);
  }

 private:
  void Proev() {
    if (!QApplication::activePopupWidget() && vindue_->isActiveWindow() &&
        QGuiApplication::focusWindow() == vindue_->windowHandle()) {
      Koer();
    }
  }
  void Koer() {
    if (koert_) return;
    koert_ = true;
    disconnect(qApp, nullptr, this, nullptr);
    // Deleted once control is back in this event loop: a handling that opens a modal
    // window runs a loop of its own before it returns.
    deleteLater();
    const std::function<void()> handling = std::move(handling_);
    handling();
  }

  QWidget* vindue_;
  std::function<void()> handling_;
  bool koert_ = false;
};

}  // namespace

void KoerEfterMenuen(QWidget* vindue, std::function<void()> handling) {
  if (!LukkendeMenu() || !vindue) {
    handling();
    return;
  }
  new EfterMenuen(vindue->window(), std::move(handling));
}

void Menubygger::Menu(int niveau, const char* navn, const char* tekst) {
  const QString titel = QString::fromUtf8(tekst);
  QMenu* menu = niveau == 1 ? bar_->addMenu(titel) : aaben_[niveau - 1]->addMenu(titel);
  menu->setObjectName(QString::fromUtf8(navn));
  QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] {
    LukkendeMenu() = menu;
    QTimer::singleShot(0, menu, [menu] {
      if (LukkendeMenu() == menu) LukkendeMenu() = nullptr;
    });
  });
  aaben_[niveau] = menu;
}

QAction* Menubygger::Kommando(int niveau, const char* navn, const char* tekst, const char* genvej) {
  const QString titel = QString::fromUtf8(tekst);
  QAction* kommando = niveau == 1 ? bar_->addAction(titel) : aaben_[niveau - 1]->addAction(titel);
  kommando->setObjectName(QString::fromUtf8(navn));
  if (genvej) kommando->setShortcut(QKeySequence(QString::fromLatin1(genvej)));
  return kommando;
}

void Menubygger::Skillelinje(int niveau) { aaben_[niveau - 1]->addSeparator(); }

}  // namespace vesparo
