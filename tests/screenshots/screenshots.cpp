// Renders every window of the program offscreen and writes two PNGs per window into the
// folder given as the only argument: <name>.png in the standard light scheme and
// <name>-dark.png in a dark one, so that a change can be looked at in both. Run through
// `make screenshots`.
#include "tests/screenshots/screenshot_registry.h"
#include "tests/support/colour_schemes.h"
#include "tests/support/main_window.h"
#include "tests/support/message_catcher.h"
#include "tests/support/test_main.h"
#include "ui/platform/application.h"

#include <QDir>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace vesparo::screenshots {

std::vector<Screenshot>& All() {
  static std::vector<Screenshot> alle;
  return alle;
}

namespace {
// On the platform's own screen, whose size the status bar and the basis window show.
std::unique_ptr<test::StartedMainWindow>& StartedMain() {
  static std::unique_ptr<test::StartedMainWindow> vindue;
  return vindue;
}
}  // namespace

frmVesparoMain* MainWindow() {
  auto& vindue = StartedMain();
  if (!vindue) vindue = std::make_unique<test::StartedMainWindow>(test::Shown::Restored, std::nullopt);
  return vindue->get();
}

void CloseMainWindow() { StartedMain().reset(); }

}  // namespace vesparo::screenshots

namespace {

// Creates one window, lets pending events run and writes its picture; 1 on failure.
int Take(const vesparo::screenshots::Screenshot& s, const QString& fil) {
  using vesparo::screenshots::MainWindow;
  QPointer<QWidget> w = s.make();
  if (!w) {
    std::fprintf(stderr, "vesparo_screenshots: %s gav intet vindue\n", qPrintable(s.name));
    return 1;
  }
  QWidget* vindue = w->window();
  (void)QTest::qWaitForWindowExposed(vindue);
  QTest::qWait(50);  // deferred work: layouts, the first paint, timers of zero
  const bool skrevet = vindue->grab().save(fil);
  if (skrevet) {
    std::printf("%s\n", qPrintable(fil));
  } else {
    std::fprintf(stderr, "vesparo_screenshots: kan ikke skrive %s\n", qPrintable(fil));
  }
  if (vindue != MainWindow()) vindue->close();
  return skrevet ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vesparo::screenshots;
  vesparo::test::PrepareTestEnvironment();
  // The program's own application object: its window font, Danish toolkit texts and
  // accessibility, so that every picture shows what a user sees.
  vesparo::VesparoApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "brug: vesparo_screenshots <mappe>\n");
    return 2;
  }
  const QDir ud(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(ud.path())) {
    std::fprintf(stderr, "vesparo_screenshots: kan ikke oprette %s\n", argv[1]);
    return 1;
  }
  vesparo::test::MessageCatcher catcher;

  auto& alle = All();
  std::sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  int fejl = 0;
  for (const Screenshot& s : alle) fejl += Take(s, ud.filePath(s.name + QStringLiteral(".png")));
  // The same windows again in the dark scheme; the main window is made anew so that every
  // control takes the new palette from the start, as at a start in that scheme.
  CloseMainWindow();
  QApplication::setPalette(vesparo::test::DarkPalette());
  for (const Screenshot& s : alle) fejl += Take(s, ud.filePath(s.name + QStringLiteral("-dark.png")));
  CloseMainWindow();
  return fejl ? 1 : 0;
}
