// Soak test of the main window: 100 000 slider steps across the three sliders (keys and
// positions set by the program), each other window opened and closed 200 times, and 100
// calibrations, in rounds, as a long working session would mix them. Nothing may crash,
// Qt may not warn, every window must be gone again after it closed, and the resident
// memory at the end may lie at most 5 MiB above what it was after the first 1000 steps.
//
// Each round first opens and closes the windows and calibrates, then moves the sliders, so
// that the memory after the first 1000 steps already includes what the first opening of
// each window legitimately keeps (fonts, pictures, style caches).
#include "model/loss.h"
#include "settings/settings_store.h"
#include "tests/support/test_main.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/circle_shape.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <random>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList& Warnings() {
  static QStringList w;
  return w;
}
QtMessageHandler g_previous = nullptr;

// Qt's warnings and critical messages fail the test. One is expected and harmless: the
// offscreen platform plugin has no way to pass a window's minimum and maximum size on to a
// window manager (there is none), and says so for every window with a fixed size. Real
// desktop platforms implement it.
void CatchWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text == QStringLiteral("This plugin does not support propagateSizeHints()")) return;
  if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) Warnings().append(text);
  if (g_previous) g_previous(type, context, text);
}

// The memory the program really holds. Freed memory first goes back to the system: glibc
// keeps large freed blocks (a picture, a window's backing store) in its heap for reuse, and
// whether a few of them are still held when the figure is taken depends on timing, which
// made the same run differ by 7 MiB from one start to the next. A leak is not given back.
double ResidentMiB() {
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
  long size = 0;
  long resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;  // keeps freed memory in quarantine: RSS says nothing
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

}  // namespace

class TestSoak : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    runtime_.reset(new QTemporaryDir);
    ::chmod(QFile::encodeName(runtime_->path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_->path()));
    g_previous = qInstallMessageHandler(CatchWarnings);
  }
  void cleanupTestCase() { qInstallMessageHandler(g_previous); }

  void longSession();

 private:
  QAction* action(QWidget* w, const char* name) {
    return w->findChild<QAction*>(QString::fromUtf8(name));
  }
  void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QWidget* window(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
  }
  // A button of an open window, clicked as the user would.
  bool click(const char* windowName, const char* button) {
    QWidget* w = window(windowName);
    auto* b = w ? w->findChild<QAbstractButton*>(QString::fromUtf8(button)) : nullptr;
    if (!b) return false;
    b->click();
    return true;
  }

  std::unique_ptr<QTemporaryDir> runtime_;
};

void TestSoak::longSession() {
  QElapsedTimer clock;
  clock.start();

  auto* main = new vesparo::frmVesparoMain;
  main->showMaximized();
  QVERIFY(QTest::qWaitForWindowExposed(main));
  const int baseWindows = int(QApplication::topLevelWidgets().size());

  QScrollBar* sliders[3] = {main->findChild<QScrollBar*>(QStringLiteral("HScrollØ")),
                            main->findChild<QScrollBar*>(QStringLiteral("HScrollBar")),
                            main->findChild<QScrollBar*>(QStringLiteral("HScrollKubikPris"))};
  for (QScrollBar* s : sliders) QVERIFY(s);
  auto* shape = main->findChild<vesparo::CirkelShape*>(QStringLiteral("ShapeØ"));
  QVERIFY(shape);
  QAction* kalibrer = action(main, "Kalibrer");
  QAction* saadan = action(main, "Sådangørdu");
  QAction* grundlag = action(main, "Grunddlag");
  QAction* om = action(main, "Om");
  QVERIFY(kalibrer && saadan && grundlag && om);

  std::mt19937 random(20240611);
  int direction[3] = {1, 1, 1};
  int steps = 0;
  auto step = [&](int n) {
    for (int i = 0; i < n; ++i, ++steps) {
      QScrollBar* s = sliders[steps % 3];
      if ((steps / 3) % 2 == 0) {
        // The keyboard: single and page steps back and forth between the ends.
        int& dir = direction[steps % 3];
        if (s->value() >= s->maximum()) dir = -1;
        if (s->value() <= s->minimum()) dir = 1;
        const bool page = (steps / 6) % 5 == 0;
        QTest::keyClick(s, page ? (dir > 0 ? Qt::Key_PageDown : Qt::Key_PageUp)
                                : (dir > 0 ? Qt::Key_Right : Qt::Key_Left));
      } else {
        s->setValue(std::uniform_int_distribution<int>(s->minimum(), s->maximum())(random));
      }
      if (steps % 100 == 99) settle();  // let the window repaint now and then
    }
  };

  double afterFirstThousand = 0;
  int calibrations = 0;
  int opened[4] = {0, 0, 0, 0};
  for (int round = 0; round < 100; ++round) {
    // The modeless windows and the modal About window, twice each, closed with their own
    // buttons; the calibration dialog once closed with its close box.
    for (int twice = 0; twice < 2; ++twice) {
      saadan->trigger();
      settle();
      QVERIFY(click("frmSaadan", "Command2"));
      grundlag->trigger();
      settle();
      QVERIFY(click("frmGrundlag", "Command1"));
      // frmOm runs its own event loop until it closes: OK is pressed from inside it.
      bool pressed = false;
      QTimer presser;
      QObject::connect(&presser, &QTimer::timeout, [&] {
        if (!pressed && click("frmOm", "cmdOK")) pressed = true;
      });
      presser.start(0);
      om->trigger();
      presser.stop();
      QVERIFY(pressed);
      kalibrer->trigger();
      settle();
      QWidget* dialog = window("DialogKalibrering");
      QVERIFY(dialog);
      if (twice == 0) {
        dialog->close();  // the close box: nothing stored
      } else {
        // Kalibrer at a new position: stored, the dialog closes, and the main window draws
        // the hole at the new scale.
        auto* bar = dialog->findChild<QScrollBar*>(QStringLiteral("HScrollKalibreringW"));
        QVERIFY(bar);
        const int position = 500 + (round * 37) % 7000;
        bar->setValue(position);
        action(dialog, "Kalibrer")->trigger();
        settle();
        QVERIFY(!window("DialogKalibrering"));
        QCOMPARE(vesparo::LaesKalibrering(), QString::number(position));
        QCOMPARE(shape->Width(), vesparo::CirkelDiameter(static_cast<std::int16_t>(sliders[0]->value()),
                                                         double(position)));
        ++calibrations;
      }
      settle();
      for (int& n : opened) ++n;
    }
    QCOMPARE(int(QApplication::topLevelWidgets().size()), baseWindows);  // every window gone again

    step(1000);
    if (round == 0) afterFirstThousand = ResidentMiB();
    QVERIFY2(Warnings().isEmpty(), qPrintable(Warnings().join('\n')));
  }
  settle();
  const double atEnd = ResidentMiB();
  const double seconds = double(clock.elapsed()) / 1000.0;

  QCOMPARE(steps, 100000);
  QCOMPARE(calibrations, 100);
  for (int n : opened) QCOMPARE(n, 200);
  QVERIFY2(Warnings().isEmpty(), qPrintable(Warnings().join('\n')));
  std::printf("soak: %d slider steps, each window opened 200 times, %d calibrations in %.1f s; "
              "resident memory %.1f MiB after the first 1000 steps, %.1f MiB at the end (%+.2f MiB)\n",
              steps, calibrations, seconds, afterFirstThousand, atEnd, atEnd - afterFirstThousand);
  if (!kAddressSanitizer)
    QVERIFY2(atEnd - afterFirstThousand <= 5.0,
             qPrintable(QStringLiteral("resident memory grew by %1 MiB").arg(atEnd - afterFirstThousand)));
  delete main;
}

VESPARO_TEST_MAIN(TestSoak)
#include "test_soak.moc"
