// How fast the program shows its first frame, against the least a Qt program with the
// same kind of window can do: a bare QMainWindow with a menu bar and a status bar, shown
// maximised on the same platform. Each of the three ratios below has a target (kMaal*);
// a ratio above its target prints "MISSED target" and the program exits with 1.
//
// Three figures, each for the bare window and for frmVesparoMain:
// 1. Warm, in one process and one run (Google Benchmark, manual time, and then the two
//    taking turns): from constructing the window to its first frame, again and again in
//    the same process. A bare window then costs well under a millisecond, so this ratio
//    measures what the main window's sixty controls, four recalculations and first paint
//    cost, not the start-up.
// 2. Cold, in process: the same span for the first window of the process, as at start-up,
//    with its program's application object already there: a plain QApplication for the bare
//    window, the program's VesparoApplication for frmVesparoMain. What Qt initialises for
//    the first window, such as the font database and the style, counts, since both windows
//    need it. Each measurement is a process of its own (--first-frame=bare|main), taking
//    turns.
// 3. Whole process: from starting the process to the moment it reports its first frame on
//    its standard output, of the program itself (build/<preset>/app/vesparo, whose test
//    automation reports the first frame when VESPARO_AUTOMATION=stdin) and of this program
//    in its bare-window mode (--bare-window), which reports it the same way.
//
// First frame, for both windows alike: the window's first expose event has been delivered;
// Qt paints and flushes the exposed window while it delivers that event (see
// tests/e2e/hook/first_frame.h).
#include "bench/qt_bench_main.h"
#include "tests/e2e/hook/first_frame.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/application.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace {

// The targets, as times the bare window's figure: what the program achieves today, with a
// margin for a machine that other work keeps busy, so that a real slowdown shows. The warm
// window pays for its sixty controls against an empty client area (4.7 to 5.3 times in
// six runs on a loaded 2-core machine); at start-up Qt's own initialisation, which both
// windows pay, brings the ratio down (1.2 to 2.1 for the first window, 1.2 to 1.7 for the
// whole process, where the figures scatter most).
constexpr double kMaalVarm = 6.5;
constexpr double kMaalFoersteVindue = 2.5;
constexpr double kMaalProces = 2.0;

// Prints the figure against its target; false when it misses.
bool Rapporter(const char* hvad, double bar, double vesparo, const char* navn, double maal) {
  const double forhold = vesparo / bar;
  const bool naaet = forhold <= maal;
  std::printf("%s:\n  bare QMainWindow %.2f ms, %s %.2f ms: %.2f times the bare window, target <= %.2f: %s\n",
              hvad, bar, navn, vesparo, forhold, maal, naaet ? "met" : "MISSED target");
  return naaet;
}

QMainWindow* BareWindow() {
  auto* w = new QMainWindow;
  w->setObjectName(QStringLiteral("bare"));
  w->setWindowTitle(QStringLiteral("QN-Vesparo"));
  QMenu* filer = w->menuBar()->addMenu(QStringLiteral("&Filer"));
  filer->addAction(QStringLiteral("Afslut"));
  QMenu* hjaelp = w->menuBar()->addMenu(QStringLiteral("&Hjælp"));
  hjaelp->addAction(QStringLiteral("&Om"));
  w->statusBar()->addWidget(new QLabel(QStringLiteral("Klar")));
  return w;
}

// Constructs a window with make(), shows it maximised and waits for its first frame.
// Returns the seconds from the construction to the frame.
template <class Make>
double TimeToFirstFrame(const QString& name, Make make) {
  bool framed = false;
  vesparo::automation::FirstFrameWatcher watcher(nullptr, name, [&](QWidget*) { framed = true; });
  const auto start = std::chrono::steady_clock::now();
  QWidget* w = make();
  w->showMaximized();
  while (!framed) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const auto end = std::chrono::steady_clock::now();
  delete w;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  return std::chrono::duration<double>(end - start).count();
}

void BM_FirstFrame_BareWindow(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(TimeToFirstFrame("bare", BareWindow));
}
BENCHMARK(BM_FirstFrame_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_FirstFrame_frmVesparoMain(benchmark::State& state) {
  for (auto _ : state)
    state.SetIterationTime(TimeToFirstFrame("frmVesparoMain", [] { return new vesparo::frmVesparoMain; }));
}
BENCHMARK(BM_FirstFrame_frmVesparoMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The same, the two windows taking turns, for the ratio printed at the end.
struct Alternating {
  std::vector<double> bare;
  std::vector<double> main;
};

Alternating InProcess(int n) {
  Alternating r;
  for (int i = 0; i < n; ++i) {
    r.bare.push_back(TimeToFirstFrame("bare", BareWindow));
    r.main.push_back(TimeToFirstFrame("frmVesparoMain", [] { return new vesparo::frmVesparoMain; }));
  }
  return r;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Starts a program and returns the seconds until it writes its first-frame line; a
// negative number when it does not within ten seconds.
double ProcessToFirstFrame(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::SeparateChannels);
  QElapsedTimer clock;
  clock.start();
  p.start(program, args);
  QByteArray out;
  double seconds = -1;
  QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired() && p.state() != QProcess::NotRunning) {
    p.waitForReadyRead(50);
    out += p.readAllStandardOutput();
    if (out.contains("\"foerste billede\"")) {
      seconds = double(clock.nsecsElapsed()) / 1e9;
      break;
    }
  }
  p.closeWriteChannel();  // the program's automation ends it when its input ends
  if (!p.waitForFinished(5000)) {
    p.kill();
    p.waitForFinished(2000);
  }
  return seconds;
}

// --bare-window: the bare window as a program of its own, reporting its first frame as
// the program's automation does.
int BareWindowProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow* w = BareWindow();
  vesparo::automation::FirstFrameWatcher watcher(nullptr, QStringLiteral("bare"), [](QWidget*) {
    const char line[] = "@@ {\"haendelse\":\"foerste billede\",\"vindue\":\"bare\"}\n";
    if (::write(STDOUT_FILENO, line, sizeof line - 1) < 0) {
    }
    QCoreApplication::exit(0);
  });
  w->showMaximized();
  const int rc = app.exec();
  delete w;
  return rc;
}

// --first-frame=bare|main: the first window of this process, construction to first
// frame, printed in milliseconds. Each window comes after its own program's application
// object: the bare window after a plain QApplication, frmVesparoMain after the program's
// VesparoApplication, as app/main.cpp creates it.
int FirstWindowProgram(int argc, char** argv, bool bare) {
  double s = 0;
  if (bare) {
    QApplication app(argc, argv);
    s = TimeToFirstFrame("bare", BareWindow);
  } else {
    vesparo::VesparoApplication app(argc, argv);
    s = TimeToFirstFrame("frmVesparoMain", [] { return new vesparo::frmVesparoMain; });
  }
  // With a decimal point whatever the regional settings (the tests' are Danish), as the
  // parent reads it.
  std::puts(QByteArray::number(s * 1e3, 'f', 3).constData());
  return 0;
}

double ChildFigure(const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QCoreApplication::applicationFilePath(), args);
  if (!p.waitForFinished(20000) || p.exitCode() != 0) return -1;
  bool ok = false;
  const double v = p.readAllStandardOutput().trimmed().toDouble(&ok);
  return ok ? v : -1;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--bare-window") == 0) return BareWindowProgram(argc, argv);
    if (std::strcmp(argv[i], "--first-frame=bare") == 0) return FirstWindowProgram(argc, argv, true);
    if (std::strcmp(argv[i], "--first-frame=main") == 0) return FirstWindowProgram(argc, argv, false);
  }

  vesparo::test::PrepareTestEnvironment();
  QApplication app(argc, argv);
  vesparo::bench::RunBenchmarks(argc, argv);

  bool naaet = true;
  const Alternating in = InProcess(40);
  naaet &= Rapporter("First frame, warm, in one process, 40 times each, taking turns (median)",
                     Median(in.bare) * 1e3, Median(in.main) * 1e3, "frmVesparoMain", kMaalVarm);

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  {
    std::vector<double> bare;
    std::vector<double> main;
    for (int i = 0; i < 15; ++i) {
      bare.push_back(ChildFigure({"--first-frame=bare"}, env));
      main.push_back(ChildFigure({"--first-frame=main"}, env));
    }
    if (*std::min_element(bare.begin(), bare.end()) < 0 || *std::min_element(main.begin(), main.end()) < 0) {
      std::printf("Cold first frame: a measuring process failed\n");
      return 1;
    }
    naaet &= Rapporter("First frame of the first window of a process, 15 processes each, taking turns (median)",
                       Median(bare), Median(main), "frmVesparoMain", kMaalFoersteVindue);
  }

#ifdef VESPARO_EXE
  env.insert("VESPARO_AUTOMATION", "stdin");
  const QString self = QCoreApplication::applicationFilePath();
  std::vector<double> bare;
  std::vector<double> main;
  constexpr int kRuns = 20;
  for (int i = 0; i < kRuns + 1; ++i) {
    const double b = ProcessToFirstFrame(self, {"--bare-window"}, env);
    const double m = ProcessToFirstFrame(VESPARO_EXE, {}, env);
    if (b < 0 || m < 0) {
      std::printf("Whole process: a program did not report its first frame (%s)\n", VESPARO_EXE);
      return 1;
    }
    if (i == 0) continue;  // the first start of each fills the file system cache
    bare.push_back(b);
    main.push_back(m);
  }
  naaet &= Rapporter("Start of the process to its first frame, 20 runs each, taking turns (median)",
                     Median(bare) * 1e3, Median(main) * 1e3, "vesparo", kMaalProces);
#endif
  if (!naaet) std::printf("MISSED target: a start-up figure is above its target\n");
  return naaet ? 0 : 1;
}
