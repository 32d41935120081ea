// The eyes of the Windows end-to-end test (run_e2e.sh), a Windows program run under Wine
// beside the installed Vesparo. It sees what a user sees, through Windows itself: it finds a
// top-level window by its title, takes a picture of its client area as the screen shows it,
// and compares pictures.
//
//   window_tool wait <title> <seconds>           exit 0 once a visible window has the title
//   window_tool grab <title> <out.png>           the window's client area, once it is still
//   window_tool same <a.png> <b.png> <x> <y> <w> <h>
//                   the same controls in the same places: the rectangle of both pictures,
//                   in blocks of 8 x 8 pixels, differs in under 3 % of the blocks
//   window_tool text <shot.png> <x> <y> <w> <h> <text> <other text>
//                   the rectangle shows <text> (drawn here in the window font) better than
//                   <other text>: tells "0,417" from "0.417"
//   window_tool circle <shot.png> <x> <y> <w> <h>
//                   prints the width in pixels of the blue circle in the rectangle
//   window_tool starttime <title> <program> [<argument>]
//                   starts the program and prints the milliseconds until a visible window
//                   has the title, then closes that window
//   window_tool bare <title>
//                   shows an empty Qt main window with a menu bar and a status bar until it
//                   is closed: what Vesparo's start-up is measured against
#include "ui/platform/application.h"
#include "ui/platform/fonts.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <windows.h>

namespace {

HWND FindVisible(const QString& title) {
  HWND w = FindWindowW(nullptr, reinterpret_cast<const wchar_t*>(title.utf16()));
  return w && IsWindowVisible(w) ? w : nullptr;
}

HWND WaitFor(const QString& title, int seconds) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < seconds * 1000) {
    if (HWND w = FindVisible(title)) return w;
    QThread::msleep(20);
  }
  return nullptr;
}

QImage Grab(HWND w) {
  return QGuiApplication::primaryScreen()->grabWindow(WId(w)).toImage().convertToFormat(
      QImage::Format_RGB32);
}

int Gray(QRgb c) { return qGray(c); }

// The mean gray of every 8 x 8 block of the rectangle.
QVector<int> Blocks(const QImage& img, const QRect& r) {
  QVector<int> out;
  for (int by = r.top(); by + 8 <= r.bottom() + 1; by += 8)
    for (int bx = r.left(); bx + 8 <= r.right() + 1; bx += 8) {
      int sum = 0;
      for (int y = by; y < by + 8; ++y)
        for (int x = bx; x < bx + 8; ++x) sum += Gray(img.pixel(x, y));
      out.push_back(sum / 64);
    }
  return out;
}

// The smallest mean difference of gray between the drawn text and the picture over every
// placement of the text inside the rectangle.
double BestMatch(const QImage& shot, const QRect& r, const QString& text) {
  const QFont font = vesparo::VinduesSkrift();
  const QFontMetrics fm(font);
  QImage stamp(fm.horizontalAdvance(text) + 2, fm.height(), QImage::Format_RGB32);
  stamp.fill(Qt::white);
  {
    QPainter p(&stamp);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(stamp.rect(), Qt::AlignCenter, text);
  }
  double best = 1e9;
  for (int y = r.top(); y + stamp.height() <= r.bottom() + 1; ++y)
    for (int x = r.left(); x + stamp.width() <= r.right() + 1; ++x) {
      long diff = 0;
      for (int sy = 0; sy < stamp.height(); ++sy)
        for (int sx = 0; sx < stamp.width(); ++sx)
          diff += std::abs(Gray(stamp.pixel(sx, sy)) - Gray(shot.pixel(x + sx, y + sy)));
      best = std::min(best, double(diff) / (stamp.width() * stamp.height()));
    }
  return best;
}

QRect RectArg(char** argv) {
  return QRect(std::atoi(argv[0]), std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
}

}  // namespace

int main(int rawArgc, char** rawArgv) {
  QApplication app(rawArgc, rawArgv);
  vesparo::VesparoApplication::IndlaesMedfoelgendeSkrifter();
  // Qt's arguments, from Windows' own Unicode command line: titles have Danish letters.
  const QStringList args = QCoreApplication::arguments();
  std::vector<QByteArray> utf8;
  for (const QString& a : args) utf8.push_back(a.toUtf8());
  std::vector<char*> argvUtf8;
  for (QByteArray& a : utf8) argvUtf8.push_back(a.data());
  const int argc = int(argvUtf8.size());
  char** argv = argvUtf8.data();
  const QString cmd = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
  if (cmd == QLatin1String("wait") && argc == 4)
    return WaitFor(QString::fromUtf8(argv[2]), std::atoi(argv[3])) ? 0 : 1;
  if (cmd == QLatin1String("grab") && argc == 4) {
    HWND w = WaitFor(QString::fromUtf8(argv[2]), 60);
    if (!w) return 1;
    // Taken once two pictures a moment apart agree: the window has painted.
    QImage last;
    for (int i = 0; i < 50; ++i) {
      QThread::msleep(300);
      const QImage now = Grab(w);
      if (!now.isNull() && now == last) return now.save(QString::fromUtf8(argv[3])) ? 0 : 1;
      last = now;
    }
    return 1;
  }
  if (cmd == QLatin1String("same") && argc == 8) {
    const QImage a(QString::fromUtf8(argv[2])), b(QString::fromUtf8(argv[3]));
    const QRect r = RectArg(argv + 4);
    if (!a.rect().contains(r) || !b.rect().contains(r)) return 2;
    const QVector<int> ba = Blocks(a.convertToFormat(QImage::Format_RGB32), r);
    const QVector<int> bb = Blocks(b.convertToFormat(QImage::Format_RGB32), r);
    int differ = 0;
    for (int i = 0; i < ba.size(); ++i) differ += std::abs(ba[i] - bb[i]) > 40;
    std::printf("%d of %d blocks differ\n", differ, int(ba.size()));
    return differ * 100 < ba.size() * 3 ? 0 : 1;
  }
  if (cmd == QLatin1String("text") && argc == 9) {
    const QImage shot = QImage(QString::fromUtf8(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QRect r = RectArg(argv + 3);
    const double want = BestMatch(shot, r, QString::fromUtf8(argv[7]));
    const double other = BestMatch(shot, r, QString::fromUtf8(argv[8]));
    std::printf("\"%s\" %.1f, \"%s\" %.1f\n", argv[7], want, argv[8], other);
    return want < other ? 0 : 1;
  }
  if (cmd == QLatin1String("circle") && argc == 7) {
    const QImage shot = QImage(QString::fromUtf8(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QRect r = RectArg(argv + 3).intersected(shot.rect());
    int left = r.right() + 1, right = r.left() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb c = shot.pixel(x, y);
        if (qBlue(c) >= 100 && qRed(c) < 50 && qGreen(c) < 50) {  // the circle's navy and blue
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    std::printf("%d\n", right >= left ? right - left + 1 : 0);
    return 0;
  }
  if (cmd == QLatin1String("starttime") && (argc == 4 || argc == 5)) {
    std::wstring line = L"\"" + QString::fromUtf8(argv[3]).toStdWString() + L"\"";
    if (argc == 5) line += L" " + QString::fromUtf8(argv[4]).toStdWString();
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    QElapsedTimer t;
    t.start();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      return 1;
    HWND w = WaitFor(QString::fromUtf8(argv[2]), 60);
    const qint64 ms = t.elapsed();
    if (!w) return 1;
    std::printf("%lld\n", ms);
    PostMessageW(w, WM_CLOSE, 0, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 0;
  }
  if (cmd == QLatin1String("bare") && argc == 3) {
    QMainWindow w;
    w.setWindowTitle(QString::fromUtf8(argv[2]));
    w.menuBar()->addMenu(QStringLiteral("&Filer"));
    w.statusBar()->showMessage(QStringLiteral("Klar"));
    w.showMaximized();
    return app.exec();
  }
  std::fprintf(stderr, "window_tool: wait | grab | same | text | circle (see the source)\n");
  return 2;
}
