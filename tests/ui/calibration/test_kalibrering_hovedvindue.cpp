// The whole road of a calibration: from the main window's menu to the dialog, Kalibrer, and
// back to the main window, whose hole is then drawn at the new scale.
#include "settings/settings_store.h"
#include "tests/support/main_window.h"
#include "tests/support/menu_bar.h"
#include "tests/support/message_catcher.h"
#include "tests/support/settings_file.h"
#include "tests/support/test_main.h"
#include "ui/calibration/dialog_kalibrering.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/circle_shape.h"
#include "ui/platform/shared_instance.h"

#include <QAction>
#include <QFile>
#include <QScrollBar>

using vesparo::CirkelShape;
using vesparo::DialogKalibrering;
using vesparo::frmVesparoMain;

namespace {

// The main window's own menu entry Filer > Instillinger > Kalibrer. Call it while no dialog
// is open, as the dialog's command carries the same name.
QAction* MenuKalibrer(frmVesparoMain& w) {
  return w.findChild<QAction*>(QStringLiteral("Kalibrer"));
}

}  // namespace

using vesparo::test::FreshRead;
using vesparo::test::IniFile;
using vesparo::test::ClickMenuBarEntry;

class TestKalibreringHovedvindue : public QObject {
  Q_OBJECT

 private slots:
  void init() { QFile::remove(IniFile()); }

  void kalibrerDrawsTheHoleAtItsRealSize() {
    vesparo::test::MessageCatcher beskeder;
    const vesparo::test::StartedMainWindow hoved;
    frmVesparoMain& w = *hoved;
    QVERIFY(w.isActiveWindow());
    auto* hul = w.findChild<QScrollBar*>(QStringLiteral("HScrollØ"));
    auto* shape = w.findChild<CirkelShape*>(QStringLiteral("ShapeØ"));
    QVERIFY(hul && shape);
    hul->setValue(1000);  // 100 mm
    QCOMPARE(shape->Width(), 1000.0f);  // the default: 10 twips per millimetre

    QAction* kalibrer = MenuKalibrer(w);
    QVERIFY(kalibrer);
    kalibrer->trigger();
    auto* d = vesparo::AabenInstans<DialogKalibrering>();
    QVERIFY(d);
    QCOMPARE(d->parentWidget(), static_cast<QWidget*>(&w));
    QCOMPARE(shape->Width(), 1000.0f);  // nothing stored yet
    d->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));

    // Modeless: the main window's slider still works and the hole follows it.
    hul->setValue(500);
    QCOMPARE(shape->Width(), 500.0f);
    hul->setValue(1000);

    auto* bar = d->findChild<QScrollBar*>(QStringLiteral("HScrollKalibreringW"));
    bar->setValue(5669);
    ClickMenuBarEntry(d, "Kalibrer");
    QVERIFY(!vesparo::AabenInstans<DialogKalibrering>());

    // The main window becomes active again and redraws the hole at the new scale.
    QTRY_VERIFY(w.isActiveWindow());
    QTRY_COMPARE(shape->Width(), 5669.0f);
    QCOMPARE(shape->Height(), 5669.0f);
    QCOMPARE(beskeder.count(), 0);

    QCOMPARE(FreshRead(), QStringLiteral("5669"));  // what the next run reads
  }

  void closeBoxLeavesTheDrawingAsItWas() {
    const vesparo::test::StartedMainWindow hoved;
    frmVesparoMain& w = *hoved;
    QVERIFY(w.isActiveWindow());
    auto* hul = w.findChild<QScrollBar*>(QStringLiteral("HScrollØ"));
    auto* shape = w.findChild<CirkelShape*>(QStringLiteral("ShapeØ"));
    hul->setValue(1000);

    MenuKalibrer(w)->trigger();
    auto* d = vesparo::AabenInstans<DialogKalibrering>();
    QVERIFY(d);
    d->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
    d->findChild<QScrollBar*>(QStringLiteral("HScrollKalibreringW"))->setValue(7000);
    QVERIFY(d->close());
    QTRY_VERIFY(w.isActiveWindow());
    QCOMPARE(shape->Width(), 1000.0f);
    QVERIFY(!QFile::exists(IniFile()));
  }
};

VESPARO_TEST_MAIN(TestKalibreringHovedvindue)
#include "test_kalibrering_hovedvindue.moc"
