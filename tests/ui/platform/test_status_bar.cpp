// The status bar component: numbered panels, fixed and spring widths that follow the
// parent, texts set by number, and the date and time kept current by the bar itself.
#include "tests/support/test_main.h"
#include "ui/main/main_window_layout.h"
#include "ui/platform/status_bar.h"
#include "ui/platform/twips.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>

using vesparo::StatusBar;
// The main window's six panels.
using vesparo::hovedvindue::kStatusPaneler;

class TestStatusBar : public QObject {
  Q_OBJECT

 private slots:
  void panelWidthsFollowTheParent_data() {
    QTest::addColumn<int>("bredde");
    QTest::newRow("restored window") << 766;
    QTest::newRow("maximised on 1024") << 1024;
    QTest::newRow("odd pixels to share") << 1001;
    QTest::newRow("narrower than the fixed panels") << 100;
  }
  void panelWidthsFollowTheParent() {
    QFETCH(int, bredde);
    QWidget vindue;
    vindue.resize(800, 600);
    StatusBar bar(&vindue, 240, kStatusPaneler);
    vindue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vindue));
    vindue.resize(bredde, 500);
    QTRY_COMPARE(bar.geometry(), QRect(0, 500 - 16, bredde, 16));
    // 1452, 528 and 408 twips keep their widths.
    QCOMPARE(bar.PanelBoks(1).width(), 97);
    QCOMPARE(bar.PanelBoks(3).width(), 35);
    QCOMPARE(bar.PanelBoks(5).width(), 27);
    const int fri = std::max(0, bredde - 97 - 35 - 27);
    int fjedre = 0;
    for (int n : {2, 4, 6}) {
      const int w = bar.PanelBoks(n).width();
      QVERIFY2(w == fri / 3 || w == fri / 3 + 1, qPrintable(QString::number(w)));
      fjedre += w;
    }
    QCOMPARE(fjedre, fri);
    for (int n = 2; n <= 6; ++n) QCOMPARE(bar.PanelBoks(n).left(), bar.PanelBoks(n - 1).right() + 1);
  }

  void textsAreSetByNumber() {
    QWidget vindue;
    vindue.resize(766, 556);
    StatusBar bar(&vindue, 240, kStatusPaneler);
    QCOMPARE(bar.AntalPaneler(), 6);
    QCOMPARE(bar.PanelTekst(1), QStringLiteral("Skærmopløsningn: "));
    QCOMPARE(bar.PanelTekst(2), QString());
    QVERIFY(bar.SaetPanelTekst(2, QStringLiteral("1024 * 768")));
    QCOMPARE(bar.PanelTekst(2), QStringLiteral("1024 * 768"));
    QVERIFY(!bar.SaetPanelTekst(0, QStringLiteral("x")));
    QVERIFY(!bar.SaetPanelTekst(7, QStringLiteral("x")));
    QCOMPARE(bar.PanelTekst(7), QString());
  }

  void dateAndTimeInTheShortFormats() {
    QWidget vindue;
    vindue.resize(766, 556);
    const QDateTime foer = QDateTime::currentDateTime();
    StatusBar bar(&vindue, 240, kStatusPaneler);
    const QDateTime efter = QDateTime::currentDateTime();
    const QLocale l = QLocale::system();
    // Around midnight or a new minute the bar may show either side.
    QVERIFY(bar.PanelTekst(4) == l.toString(foer.date(), QLocale::ShortFormat) ||
            bar.PanelTekst(4) == l.toString(efter.date(), QLocale::ShortFormat));
    QVERIFY(bar.PanelTekst(6) == l.toString(foer.time(), QLocale::ShortFormat) ||
            bar.PanelTekst(6) == l.toString(efter.time(), QLocale::ShortFormat));
  }

  // The clock shows the locale's own short time without its seconds: the order, the
  // separator, the hour cycle and the AM/PM marker (with whatever space the locale's data puts
  // before it) all come from the locale, so the rows hold what must be true in every release
  // of the locale data rather than the format strings of one.
  void timeShowsHoursAndMinutes_data() {
    QTest::addColumn<QString>("sprog");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<bool>("amPm");
    QTest::newRow("Danish, afternoon") << "da_DK" << "13:05:09" << "05" << false;
    QTest::newRow("C, with seconds in its short format") << "C" << "13:05:09" << "05" << false;
    QTest::newRow("English (US), afternoon") << "en_US" << "13:05:09" << "05" << true;
    QTest::newRow("English (US), before noon") << "en_US" << "09:47:58" << "47" << true;
    QTest::newRow("German, seconds equal to the minutes") << "de_DE" << "07:07:07" << "07" << false;
  }
  void timeShowsHoursAndMinutes() {
    QFETCH(QString, sprog);
    QFETCH(QString, time);
    QFETCH(QString, minutes);
    QFETCH(bool, amPm);
    const QLocale locale(sprog);
    const QTime t = QTime::fromString(time, QStringLiteral("HH:mm:ss"));
    const QString ur = locale.toString(t, StatusBar::TimerOgMinutter(locale));
    // The locale's short text of the same time on the whole minute; where the short format
    // has seconds, their field ("00" and its separator after the minutes) is taken off.
    QString forventet = locale.toString(QTime(t.hour(), t.minute()), QLocale::ShortFormat);
    forventet.replace(QRegularExpression(minutes + QStringLiteral("[^0-9\\s]00(?![0-9])")), minutes);
    QCOMPARE(ur, forventet.trimmed());
    QVERIFY2(ur.contains(minutes), qPrintable(ur));
    int tal = 0;  // runs of digits: the hours and the minutes, and nothing more
    for (auto m = QRegularExpression(QStringLiteral("[0-9]+")).globalMatch(ur); m.hasNext(); m.next()) ++tal;
    QCOMPARE(tal, 2);
    const QString marker = t.hour() < 12 ? locale.amText() : locale.pmText();
    QCOMPARE(ur.contains(marker), amPm);
  }

  void takesNoFocusAndPaintsItsTexts() {
    QWidget vindue;
    vindue.resize(766, 556);
    StatusBar bar(&vindue, 240, kStatusPaneler);
    bar.SaetPanelTekst(2, QStringLiteral("1024 * 768"));
    QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
    const QImage billede = bar.grab().toImage();
    QCOMPARE(billede.size(), QSize(766, 16));
    // Text is drawn inside panel 2: some pixel there is darker than the background.
    const QRect r = bar.PanelBoks(2);
    bool tekst = false;
    for (int x = r.left() + 3; x < r.left() + 40 && !tekst; ++x) {
      for (int y = 3; y < 14 && !tekst; ++y) tekst = qGray(billede.pixel(x, y)) < 80;
    }
    QVERIFY(tekst);
  }

  // The bar's own timer reads the clock again just after each new minute begins: the time
  // panel turns over, and the date panel at midnight. Setting a clock panel's text shows
  // nothing and does not stop the clock. The clock here is a stand-in that gives the next
  // of its moments each time the bar reads it, so that the minutes pass at once.
  void theClockTurnsOverAfterEachNewMinute() {
    const QList<QDateTime> tider = {QDateTime(QDate(2025, 3, 12), QTime(23, 58, 59, 900)),
                                    QDateTime(QDate(2025, 3, 12), QTime(23, 59, 59, 960)),
                                    QDateTime(QDate(2025, 3, 13), QTime(0, 0, 0, 30))};
    qsizetype laest = 0;
    StatusBar::SaetUrForTest([&] { return tider[std::min(laest++, tider.size() - 1)]; });
    const auto systemetsUr = qScopeGuard([] { StatusBar::SaetUrForTest({}); });
    // In the user's own short formats (Danish here, Windows' regional settings under Wine).
    const QLocale l = QLocale::system();
    const auto dato = [&](int dag) { return l.toString(QDate(2025, 3, dag), QLocale::ShortFormat); };
    const auto tid = [&](int h, int m) { return l.toString(QTime(h, m), StatusBar::TimerOgMinutter(l)); };
    QWidget vindue;
    vindue.resize(766, 556);
    StatusBar bar(&vindue, 240, kStatusPaneler);
    QCOMPARE(bar.PanelTekst(4), dato(12));
    QCOMPARE(bar.PanelTekst(6), tid(23, 58));
    bar.SaetPanelTekst(6, QStringLiteral("x"));
    QCOMPARE(bar.PanelTekst(6), tid(23, 58));
    // 100 ms to the next minute: the timer wakes just after it.
    QTRY_COMPARE_WITH_TIMEOUT(bar.PanelTekst(6), tid(23, 59), 2000);
    QCOMPARE(bar.PanelTekst(4), dato(12));
    QTRY_COMPARE_WITH_TIMEOUT(bar.PanelTekst(6), tid(0, 0), 2000);
    QCOMPARE(bar.PanelTekst(4), dato(13));
  }
};

VESPARO_TEST_MAIN(TestStatusBar)
#include "test_status_bar.moc"
