// Soak test of the main window: 100 000 slider steps across the three sliders (keys and
// positions set by the program), each other window of the registry opened from its menu
// entry and closed as a user closes it 200 times, and 100 calibrations, in rounds, as a
// long working session would mix them. Nothing may crash, Qt may not warn, every window
// must be gone again after it closed and have shown each time it was opened, the boxes
// must show the figures of the sliders' last positions and the hole the last calibration,
// and what the program's allocations hold at the end may lie at most 2 MiB above what they
// held after the first 1000 steps. The resident memory is printed beside it: it also counts
// the pages that freed blocks leave partly used among live ones, which the print preview's
// and the save dialog's icons, passing through Qt's pixmap cache, scatter over the heap.
//
// Each round first opens and closes the windows and calibrates, then moves the sliders, so
// that the memory after the first 1000 steps already includes what the first opening of
// each window legitimately keeps (fonts, pictures, style caches).
#include "model/loss.h"
#include "settings/settings_store.h"
#include "tests/support/test_main.h"
#include "tests/support/window_registry.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/main/main_window_layout.h"
#include "ui/platform/circle_shape.h"
#include "ui/platform/regional_settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPixmapCache>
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
// made the same run differ by 7 MiB from one start to the next. Qt's pixmap cache goes
// too: the style keeps the pixmaps it draws there, keyed by icon, and each new print
// preview or save dialog brings icons of its own, so the cache grows until its limit
// (QPixmapCache::cacheLimit(), 10 MiB) and then drops the oldest; bounded, and Qt's. A
// leak is not given back.
void GiveBack() {
  QPixmapCache::clear();
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
}

double ResidentMiB() {
  GiveBack();
  long size = 0;
  long resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The bytes the program's allocations hold: what a leak adds to. Unlike the resident
// memory it does not count the pages that freed blocks leave partly used among live ones.
double HeldMiB() {
  GiveBack();
#if defined(__GLIBC__)
  const struct mallinfo2 m = ::mallinfo2();
  return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
#else
  return 0;
#endif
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

// How many windows of each object name were shown. A window is counted once however many
// show events it gets: Qt 6.8 shows some of its own dialogs twice while opening them, 6.4
// once, and what matters is that each opening showed a window.
class ShowCounter : public QObject {
 public:
  QMap<QString, int> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && w->isWindow() && !w->property(kCounted).toBool()) {
        w->setProperty(kCounted, true);
        ++shown[w->objectName()];
      }
    }
    return false;
  }

 private:
  static constexpr const char* kCounted = "vesparoSoakShown";
};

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
  QWidget* window(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
  }

  std::unique_ptr<QTemporaryDir> runtime_;
};

void TestSoak::longSession() {
  QElapsedTimer clock;
  clock.start();

  ShowCounter counter;
  qApp->installEventFilter(&counter);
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
  const QString kalibrering = QStringLiteral("DialogKalibrering");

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
  double heldAfterFirstThousand = 0;
  int calibrations = 0;
  int calibration = -1;  // the last one stored
  for (int round = 0; round < 100; ++round) {
    // Each window twice, from its menu entry, closed as a user closes it; the calibration
    // dialog once so (its close box) and once by calibrating.
    for (int twice = 0; twice < 2; ++twice) {
      for (const vesparo::test::ProgramWindow& v : vesparo::test::ProgramWindows()) {
        if (!*v.menuEntry) continue;  // the main window stays open
        const QString name = QString::fromUtf8(v.objectName);
        QAction* entry = action(main, v.menuEntry);
        QVERIFY2(entry, v.menuEntry);
        if (v.showWithoutModalLoop) {
          // The window runs its own event loop until it closes: closed from inside it.
          bool closed = false;
          QTimer closer;
          QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* w = window(name); w && !closed) closed = v.closeAsUser(w);
          });
          closer.start(0);
          entry->trigger();
          closer.stop();
          QVERIFY2(closed, v.objectName);
        } else if (name == kalibrering && twice == 1) {
          // Kalibrer at a new position: stored, the dialog closes, and the main window draws
          // the hole at the new scale.
          entry->trigger();
          settle();
          QWidget* dialog = window(name);
          QVERIFY(dialog);
          auto* bar = dialog->findChild<QScrollBar*>(QStringLiteral("HScrollKalibreringW"));
          QVERIFY(bar);
          calibration = 500 + (round * 37) % 7000;
          bar->setValue(calibration);
          action(dialog, "Kalibrer")->trigger();
          settle();
          QVERIFY(!window(name));
          QCOMPARE(vesparo::LaesKalibrering(), QString::number(calibration));
          QCOMPARE(shape->Width(), vesparo::CirkelDiameter(static_cast<std::int16_t>(sliders[0]->value()),
                                                           double(calibration)));
          ++calibrations;
        } else {
          entry->trigger();
          settle();
          QWidget* w = window(name);
          QVERIFY2(w, v.objectName);
          QVERIFY2(v.closeAsUser(w), v.objectName);
        }
        settle();
      }
    }
    QCOMPARE(int(QApplication::topLevelWidgets().size()), baseWindows);  // every window gone again

    step(1000);
    if (round == 0) afterFirstThousand = ResidentMiB(), heldAfterFirstThousand = HeldMiB();
    QVERIFY2(Warnings().isEmpty(), qPrintable(Warnings().join('\n')));
  }
  settle();
  const double atEnd = ResidentMiB();
  const double heldAtEnd = HeldMiB();
  const double seconds = double(clock.elapsed()) / 1000.0;

  qApp->removeEventFilter(&counter);

  // Every window showed each time its menu entry was pressed, and the main window once.
  for (const vesparo::test::ProgramWindow& v : vesparo::test::ProgramWindows())
    QVERIFY2(counter.shown.value(QString::fromUtf8(v.objectName)) == (*v.menuEntry ? 200 : 1),
             qPrintable(QStringLiteral("%1 was shown %2 times")
                            .arg(QString::fromUtf8(v.objectName))
                            .arg(counter.shown.value(QString::fromUtf8(v.objectName)))));
  // The boxes show the figures of the sliders' last positions, in the user's format, and
  // the hole is drawn at the last calibration.
  const std::int16_t d = static_cast<std::int16_t>(sliders[0]->value());
  const vesparo::TabResultat r =
      vesparo::BeregnTab(d, static_cast<std::int16_t>(sliders[1]->value()), static_cast<std::int16_t>(sliders[2]->value()));
  for (const auto& f : vesparo::hovedvindue::kFelter) {
    auto* box = main->findChild<QLineEdit*>(QString::fromUtf8(f.boks));
    QVERIFY2(box, f.boks);
    QCOMPARE(box->text(), vesparo::FormateretTal(r.*f.vaerdi, f.format, vesparo::SystemetsSeparatorer()));
  }
  QCOMPARE(vesparo::LaesKalibrering(), QString::number(calibration));
  QCOMPARE(shape->Width(), vesparo::CirkelDiameter(d, double(calibration)));
  QVERIFY2(Warnings().isEmpty(), qPrintable(Warnings().join('\n')));
  std::printf("soak: %d slider steps, each window opened 200 times, %d calibrations in %.1f s; "
              "resident memory %.1f MiB after the first 1000 steps, %.1f MiB at the end (%+.2f MiB); "
              "allocations hold %.1f MiB and %.1f MiB (%+.2f MiB)\n",
              steps, calibrations, seconds, afterFirstThousand, atEnd, atEnd - afterFirstThousand,
              heldAfterFirstThousand, heldAtEnd, heldAtEnd - heldAfterFirstThousand);
  if (!kAddressSanitizer)
    QVERIFY2(heldAtEnd - heldAfterFirstThousand <= 2.0,
             qPrintable(QStringLiteral("the allocations grew by %1 MiB").arg(heldAtEnd - heldAfterFirstThousand)));
  delete main;
}

VESPARO_TEST_MAIN(TestSoak)
#include "test_soak.moc"
