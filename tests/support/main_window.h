// The main window as tests, benchmarks and screenshots start it: on a stand-in screen of
// 1024 × 768 pixels, so that every machine shows the same resolution and no resolution
// warning, shown in its restored state or maximised, exposed and active as after a start.
#pragma once

#include "tests/support/fail.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <optional>

namespace vesparo::test {

inline constexpr SkaermTwips kStandInScreen{15360, 11520};  // 1024 × 768 pixels

// While it lives, the windows see `screen` instead of the real one; nullopt leaves them the
// platform's own screen.
class ScreenStandIn {
 public:
  explicit ScreenStandIn(std::optional<SkaermTwips> screen = kStandInScreen) { SaetSkaermForTest(screen); }
  ~ScreenStandIn() { SaetSkaermForTest(std::nullopt); }
  ScreenStandIn(const ScreenStandIn&) = delete;
  ScreenStandIn& operator=(const ScreenStandIn&) = delete;
};

enum class Shown { Restored, Maximised };

class StartedMainWindow {
 public:
  // A window that is not shown, or not active, after its start fails the running test
  // function, naming the window (and ends a program that is no test).
  explicit StartedMainWindow(Shown shown = Shown::Restored,
                             std::optional<SkaermTwips> screen = kStandInScreen)
      : screen_(screen), window_(std::make_unique<frmVesparoMain>()) {
    if (shown == Shown::Maximised) {
      window_->showMaximized();
    } else {
      window_->show();
    }
    window_->activateWindow();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
      FailHere(QStringLiteral("the main window frmVesparoMain was not shown"));
      return;
    }
    // A message box may open first and take the activation; the offscreen platform has no
    // window manager to hand it back when the box closes, so the fixture does.
    QElapsedTimer clock;
    clock.start();
    while (!window_->isActiveWindow() && clock.elapsed() < 3000) {
      if (!QApplication::activeModalWidget()) window_->activateWindow();
      QTest::qWait(5);
    }
    if (!window_->isActiveWindow())
      FailHere(QStringLiteral("the main window frmVesparoMain did not become active within 3 s"));
  }

  frmVesparoMain* get() const { return window_.get(); }
  frmVesparoMain* operator->() const { return window_.get(); }
  frmVesparoMain& operator*() const { return *window_; }

 private:
  ScreenStandIn screen_;  // outlives the window
  std::unique_ptr<frmVesparoMain> window_;
};

}  // namespace vesparo::test
