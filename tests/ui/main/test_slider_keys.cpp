// The program's scroll bars and the keyboard, in one table: every bar of the main window and
// the calibration dialog, each arrow key on the main keys and on the keypad (NumLock off),
// in a left-to-right and a right-to-left layout. Left and Right move the thumb the way they
// point; Up and Down keep the scroll bar's own steps.
#include "tests/support/main_window.h"
#include "tests/support/test_main.h"
#include "ui/calibration/calibration.h"
#include "ui/main/frm_vesparo_main.h"

#include <QScrollBar>

#include <optional>

using vesparo::frmVesparoMain;

class TestSliderKeys : public QObject {
  Q_OBJECT

  std::optional<vesparo::test::StartedMainWindow> hoved_;
  QWidget* kalibrering_ = nullptr;

  QScrollBar* Bar(const QString& navn) {
    QWidget* vindue = navn == QStringLiteral("HScrollKalibreringW") ? kalibrering_ : hoved_->get();
    return vindue->findChild<QScrollBar*>(navn);
  }

 private slots:
  void initTestCase() {
    hoved_.emplace();
    kalibrering_ = vesparo::VisDialogKalibrering(hoved_->get());
    QVERIFY(QTest::qWaitForWindowExposed(kalibrering_));
  }

  void cleanupTestCase() {
    hoved_.reset();  // takes the dialog with it
  }

  void keyMovesTheThumbTheWayItPoints_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("tast");
    QTest::addColumn<bool>("tastatur");
    QTest::addColumn<bool>("hoejreTilVenstre");
    QTest::addColumn<int>("aendring");

    // The bars and one arrow step of each.
    const std::pair<const char*, int> bars[] = {
        {"HScrollØ", 1}, {"HScrollBar", 1}, {"HScrollKubikPris", 1}, {"HScrollKalibreringW", 10}};
    // Which way each key moves the position, by layout: in a right-to-left layout the bar's
    // minimum lies at the right, so Right moves the thumb towards it.
    struct Tast {
      const char* navn;
      Qt::Key tast;
      int venstreTilHoejre, hoejreTilVenstre;
    };
    const Tast taster[] = {{"Right", Qt::Key_Right, +1, -1},
                           {"Left", Qt::Key_Left, -1, +1},
                           {"Up", Qt::Key_Up, -1, -1},
                           {"Down", Qt::Key_Down, +1, +1}};
    for (const auto& [bar, trin] : bars) {
      for (const Tast& t : taster) {
        for (const bool tastatur : {false, true}) {
          for (const bool rtl : {false, true}) {
            QTest::addRow("%s %s%s%s", bar, t.navn, tastatur ? " keypad" : "", rtl ? " rtl" : "")
                << QString::fromUtf8(bar) << int(t.tast) << tastatur << rtl
                << trin * (rtl ? t.hoejreTilVenstre : t.venstreTilHoejre);
          }
        }
      }
    }
  }

  void keyMovesTheThumbTheWayItPoints() {
    QFETCH(QString, bar);
    QFETCH(int, tast);
    QFETCH(bool, tastatur);
    QFETCH(bool, hoejreTilVenstre);
    QFETCH(int, aendring);
    QScrollBar* s = Bar(bar);
    QVERIFY(s);
    s->setLayoutDirection(hoejreTilVenstre ? Qt::RightToLeft : Qt::LeftToRight);
    s->setFocus(Qt::TabFocusReason);
    const int foer = s->value();
    QTest::keyClick(s, static_cast<Qt::Key>(tast), tastatur ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(s->value() - foer, aendring);
    s->setLayoutDirection(Qt::LeftToRight);
  }
};

VESPARO_TEST_MAIN(TestSliderKeys)
#include "test_slider_keys.moc"
