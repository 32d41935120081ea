// Calibrating on Windows, through the real windows: the dialog's Kalibrer stores the value
// in the user's registry, the main window draws the hole at the new scale, and the next run
// of the program finds it there; a value there that cannot be used is named in the message
// with the registry key, not a file.
#include "settings/settings_store.h"
#include "tests/support/main_window.h"
#include "tests/support/menu_bar.h"
#include "tests/support/message_catcher.h"
#include "tests/support/test_main.h"
#include "tests/windows/registry.h"
#include "ui/calibration/dialog_kalibrering.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/circle_shape.h"
#include "ui/platform/shared_instance.h"

#include <QAction>
#include <QScrollBar>

using vesparo::CirkelShape;
using vesparo::DialogKalibrering;
using vesparo::frmVesparoMain;
using namespace vesparo::test;

class TestCalibrationRegistry : public QObject {
  Q_OBJECT

 private slots:
  void init() { ForgetVesparoKey(); }
  void cleanupTestCase() { ForgetVesparoKey(); }

  void kalibrerStoresInTheRegistryAndRedraws() {
    MessageCatcher beskeder;
    const StartedMainWindow hoved;
    frmVesparoMain& w = *hoved;
    QVERIFY(w.isActiveWindow());
    auto* hul = w.findChild<QScrollBar*>(QStringLiteral("HScrollØ"));
    auto* shape = w.findChild<CirkelShape*>(QStringLiteral("ShapeØ"));
    QVERIFY(hul && shape);
    hul->setValue(1000);  // 100 mm
    QCOMPARE(shape->Width(), 1000.0f);

    w.findChild<QAction*>(QStringLiteral("Kalibrer"))->trigger();
    auto* d = vesparo::AabenInstans<DialogKalibrering>();
    QVERIFY(d);
    d->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
    d->findChild<QScrollBar*>(QStringLiteral("HScrollKalibreringW"))->setValue(5669);
    ClickMenuBarEntry(d, "Kalibrer");
    QVERIFY(!vesparo::AabenInstans<DialogKalibrering>());

    QTRY_COMPARE(shape->Width(), 5669.0f);
    QCOMPARE(beskeder.count(), 0);
    const RawValue v = ReadRawValue();  // what the next run of the program reads
    QCOMPARE(v.type, DWORD(REG_SZ));
    QCOMPARE(v.text, QStringLiteral("5669"));
  }

  void unusableValueIsNamedWithItsKey_data() {
    QTest::addColumn<DWORD>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters") << DWORD(REG_SZ)
                             << "Den står i registreringsdatabasen:\n"
                                "HKEY_CURRENT_USER\\Software\\Vesparo\\Indstillinger, værdien "
                                "DiameterKalibrering\n";
    QTest::newRow("a number value") << DWORD(REG_DWORD)
                                    << "Kalibreringen af lækagehullets størrelse i "
                                       "registreringsdatabasen kan ikke læses:\n";
  }

  // The main window starts with the default scale and tells the user where the value is.
  void unusableValueIsNamedWithItsKey() {
    QFETCH(DWORD, type);
    QFETCH(QString, expected);
    QVERIFY(type == REG_SZ ? SetRawValue(REG_SZ, TextBytes(QStringLiteral("abc")))
                           : SetRawValue(REG_DWORD, {0x10, 0x27, 0, 0}));
    MessageCatcher beskeder;
    const StartedMainWindow hoved;
    QTRY_COMPARE(beskeder.count(), 1);
    QVERIFY2(beskeder.messages().first().text.contains(expected),
             qPrintable(beskeder.messages().first().text));
    QCOMPARE(hoved->findChild<CirkelShape*>(QStringLiteral("ShapeØ"))->Width(), 50.0f);
  }
};

VESPARO_TEST_MAIN(TestCalibrationRegistry)
#include "test_calibration_registry.moc"
