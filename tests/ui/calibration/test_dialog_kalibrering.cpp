// The calibration dialog driven as a user drives it: offscreen, Danish regional settings,
// and a settings file of the test's own that the tests write by hand where a stored value
// is needed.
#include "settings/settings_store.h"
#include "tests/support/menu_bar.h"
#include "tests/support/message_catcher.h"
#include "tests/support/settings_file.h"
#include "tests/support/test_main.h"
#include "ui/calibration/calibration.h"
#include "ui/calibration/calibration_geometry.h"
#include "ui/calibration/calibration_message.h"
#include "ui/calibration/dialog_kalibrering.h"
#include "ui/platform/circle_shape.h"
#include "ui/platform/screen.h"
#include "ui/platform/shared_instance.h"
#include "ui/platform/twips.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>

using vesparo::CirkelShape;
using vesparo::DialogKalibrering;

namespace {

using vesparo::test::FreshRead;
using vesparo::test::IniFile;
using vesparo::test::IniWithCalibration;
using vesparo::test::ClickMenuBarEntry;
using vesparo::test::ReadIni;
using vesparo::test::WriteIni;

// The exact single-precision result, not Qt's fuzzy float comparison.
#define COMPARE_EXACT(actual, expected)                                                 \
  QVERIFY2(static_cast<float>(actual) == static_cast<float>(expected),                  \
           qPrintable(QStringLiteral("%1 is %2, expected %3")                           \
                          .arg(QStringLiteral(#actual))                                 \
                          .arg(static_cast<double>(actual), 0, 'g', 9)                  \
                          .arg(static_cast<double>(expected), 0, 'g', 9)))

}  // namespace

// Each slot opens the dialog over the owner_ that init() creates, and cleanup() destroys that
// owner. The shared instance must then be empty, so every test starts without a dialog and,
// because init() also deletes the settings file, without a stored calibration.
class TestDialogKalibrering : public QObject {
  Q_OBJECT

  QWidget* owner_ = nullptr;

  // Opens the dialog through the same entry point the program uses. A failed cast yields null, and
  // the tests check for that before using the result. The exposure wait only runs for a real
  // dialog, and its outcome is ignored.
  DialogKalibrering* Aabn() {
    auto* d = qobject_cast<DialogKalibrering*>(vesparo::VisDialogKalibrering(owner_));
    if (d) (void)QTest::qWaitForWindowExposed(d);
    return d;
  }
  // Both helpers find the controls by object name. If a control is renamed they return null, and
  // every test that dereferences the result then crashes instead of failing.
  static QScrollBar* Bar(QWidget* d) { return d->findChild<QScrollBar*>("HScrollKalibreringW"); }
  static CirkelShape* Cirkel(QWidget* d) { return d->findChild<CirkelShape*>("Shape1"); }

  // The circle's box follows the bar and is centred at (W / 2, W / 2 - 500).
  static void KontrollerCirkel(DialogKalibrering* d, float diameter) {
    // The centre comes from the outer width alone. For example, with W 7806 and diameter 1000,
    // left is 3903 - 500 = 3403 and top is 3403 - 500 = 2903.
    const float W = static_cast<float>(d->YdreStoerrelseTwips().width());
    CirkelShape* c = Cirkel(d);
    COMPARE_EXACT(c->Width(), diameter);
    COMPARE_EXACT(c->Height(), diameter);
    COMPARE_EXACT(c->Left(), W / 2 - diameter / 2);
    COMPARE_EXACT(c->Top(), W / 2 - diameter / 2 - 500);
  }

 private slots:
  // Deleting the settings file first means no test sees a value stored by an earlier one. The
  // owner must be exposed before the dialog opens, so the dialog can be centred and parented to a
  // real window.
  void init() {
    QFile::remove(IniFile());
    owner_ = new QWidget;
    owner_->resize(400, 300);
    owner_->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner_));
  }

  void cleanup() {
    delete owner_;  // takes an open dialog with it
    owner_ = nullptr;
    // Flushing deferred deletions makes a dialog that deleted itself with deleteLater actually go
    // away before the shared instance is checked. Otherwise the next test's Aabn() could get the
    // old dialog back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(vesparo::DeltInstans<DialogKalibrering>().isNull());
  }

  // Every row computes from the same outer size, so the numbers can be traced by hand. The bar's
  // width is W - 500 = 7306, its left is 7806 / 2 - 7306 / 2 = 250, and its top is H - 1000.
  void circleAndBarAreLaidOutFromTheWindowSize_data() {
    QTest::addColumn<float>("W");
    QTest::addColumn<float>("H");
    QTest::addColumn<float>("diameter");
    QTest::addColumn<QRectF>("cirkel");
    QTest::addColumn<QRectF>("bar");
    // A frame of 3 pixels, a title bar and a menu bar of 19 pixels each.
    QTest::newRow("1000") << 7806.f << 7800.f << 1000.f << QRectF(3403, 2903, 1000, 1000)
                          << QRectF(250, 6800, 7306, 255);
    // Nothing is clamped. 3903 - 4000 gives a left of -97 and a top of -597, so the circle may
    // extend past the window on every side.
    QTest::newRow("8000 runs past every edge")
        << 7806.f << 7800.f << 8000.f << QRectF(-97, -597, 8000, 8000)
        << QRectF(250, 6800, 7306, 255);
    // A diameter of 0 leaves a box of zero size at the centre point itself: left 3903 and top 3903
    // - 500 = 3403.
    QTest::newRow("0 sits at the centre")
        << 7806.f << 7800.f << 0.f << QRectF(3903, 3403, 0, 0) << QRectF(250, 6800, 7306, 255);
    // 1001 / 2 is 500.5, so left is 3903 - 500.5 = 3402.5. This value is exact in single
    // precision, which is why the exact comparison still holds.
    QTest::newRow("odd diameter gives half twips")
        << 7806.f << 7800.f << 1001.f << QRectF(3402.5, 2902.5, 1001, 1001)
        << QRectF(250, 6800, 7306, 255);
    // Raising H to 9000 moves only the bar, to 9000 - 1000 = 8000. The circle stays where the
    // width puts it.
    QTest::newRow("top follows the width, not the height")
        << 7806.f << 9000.f << 1000.f << QRectF(3403, 2903, 1000, 1000)
        << QRectF(250, 8000, 7306, 255);
  }

  // This test calls the pure geometry function with no dialog, so the numbers are checked apart
  // from screen and window sizes.
  void circleAndBarAreLaidOutFromTheWindowSize() {
    QFETCH(float, W);
    QFETCH(float, H);
    QFETCH(float, diameter);
    QFETCH(QRectF, cirkel);
    QFETCH(QRectF, bar);
    const vesparo::KalibreringsGeometri g = vesparo::BeregnKalibreringsGeometri(W, H, diameter);
    COMPARE_EXACT(g.cirkelLeft, cirkel.left());
    COMPARE_EXACT(g.cirkelTop, cirkel.top());
    COMPARE_EXACT(g.cirkelWidth, cirkel.width());
    COMPARE_EXACT(g.cirkelHeight, cirkel.height());
    COMPARE_EXACT(g.barLeft, bar.left());
    COMPARE_EXACT(g.barTop, bar.top());
    COMPARE_EXACT(g.barWidth, bar.width());
    COMPARE_EXACT(g.barHeight, bar.height());
  }

  void isAFixedModelessDialogOfItsOwner() {
    DialogKalibrering* d = Aabn();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Kalibrering af lækagehullets størrelse på skærmen"));
    QVERIFY(d->isWindow());
    QCOMPARE(d->parentWidget(), owner_);
    QCOMPARE(d->windowModality(), Qt::NonModal);
    const Qt::WindowFlags f = d->windowFlags();
    QCOMPARE(f & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are how the fixed border shows up in Qt.
    QCOMPARE(d->minimumSize(), d->maximumSize());  // the border does not resize

    // The client area below the menu bar: 7716 x 7140 twips.
    auto* menu = d->findChild<QMenuBar*>();
    // The client area's pixel size is derived from twips by the same PxSize helper the dialog
    // uses. The height check then shows that the menu bar and the client area are the only things
    // stacked in the dialog.
    QWidget* klient = d->Klientflade();
    QCOMPARE(klient->size(), vesparo::PxSize(7716, 7140));
    QCOMPARE(klient->y(), menu->height());
    QCOMPARE(d->height(), menu->height() + klient->height());

    // W and H count our own frame of 3 pixels and title bar of 19 around the widget.
    QCOMPARE(d->YdreStoerrelseTwips(),
             QSizeF((d->width() + 6) * 15.0, (d->height() + 25) * 15.0));

    // Centred in the screen's work area, decorations included.
    const QRect skaerm = d->screen()->availableGeometry();
    // The factors 6 and 25 add the imitated frame, 2 x 3 pixels across and 3 + 19 + 3 pixels down.
    // The tolerance of 1 pixel absorbs integer halving of odd sizes.
    QVERIFY(qAbs(d->x() + (d->width() + 6) / 2 - skaerm.center().x()) <= 1);
    QVERIFY(qAbs(d->y() + (d->height() + 25) / 2 - skaerm.center().y()) <= 1);

    // The two commands sit directly in the menu bar, without menus.
    const QList<QAction*> kommandoer = menu->actions();
    // Exactly two actions, and neither has a submenu. Clicking one therefore runs its command at
    // once instead of opening a menu.
    QCOMPARE(kommandoer.size(), 2);
    QCOMPARE(kommandoer[0]->objectName(), QStringLiteral("Kalibrer"));
    QCOMPARE(kommandoer[0]->text(), QStringLiteral("&Kalibrer"));
    QCOMPARE(kommandoer[1]->objectName(), QStringLiteral("Hjælp"));
    QCOMPARE(kommandoer[1]->text(), QStringLiteral("Hj&ælp"));
    QVERIFY(!kommandoer[0]->menu() && !kommandoer[1]->menu());

    // With both the single step and the page step at 10, arrow keys, page keys and trough clicks
    // all move the bar by the same amount. The tests further down rely on this.
    QScrollBar* bar = Bar(d);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 8000);
    QCOMPARE(bar->singleStep(), 10);
    QCOMPARE(bar->pageStep(), 10);

    // The icon: 32 x 32 and 16 x 16.
    const QList<QSize> stoerrelser = d->windowIcon().availableSizes();
    // The failure message reports how many sizes were found, to help tell a missing icon from a
    // wrongly sized one.
    QVERIFY2(stoerrelser.contains(QSize(32, 32)) && stoerrelser.contains(QSize(16, 16)),
             qPrintable(QStringLiteral("%1 sizes").arg(stoerrelser.size())));
    const QImage ikon = d->windowIcon().pixmap(QSize(32, 32)).toImage();
    // Pixel (1,1) must be opaque light grey. A transparent corner would fail this comparison.
    QCOMPARE(ikon.pixelColor(1, 1), QColor(192, 192, 192));  // light grey, not transparent
  }

  // A work area away from 0,0: the primary screen right of another, a panel at the top.
  void opensCentredInTheWorkArea() {
    // A work area whose origin is not 0,0, so centring must add its offset and cannot assume the
    // screen's corner.
    const QRect omraade(1280, 32, 1024, 736);
    vesparo::SaetArbejdsomraadeForTest(omraade);
    DialogKalibrering* d = Aabn();
    // The override is cleared before any assertion. A failed check therefore cannot leave it in
    // place for later tests.
    vesparo::SaetArbejdsomraadeForTest(std::nullopt);
    QVERIFY(d);
    QVERIFY(qAbs(d->x() + (d->width() + 6) / 2 - omraade.center().x()) <= 1);
    QVERIFY(qAbs(d->y() + (d->height() + 25) / 2 - omraade.center().y()) <= 1);
  }

  // Focus is only checked after the dialog is confirmed active. Tab leaves focus on the bar
  // because the menu bar and the circle both refuse focus.
  void focusStaysOnTheBar() {
    DialogKalibrering* d = Aabn();
    d->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
    QCOMPARE(QApplication::focusWidget(), Bar(d));
    QTest::keyClick(d, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Bar(d));
    QCOMPARE(d->findChild<QMenuBar*>()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Cirkel(d)->focusPolicy(), Qt::NoFocus);
  }

  // With no settings file, the bar starts at 1000 and the circle has a diameter of 1000 twips.
  void nothingStoredOpensAtTheDefault() {
    DialogKalibrering* d = Aabn();
    QCOMPARE(Bar(d)->value(), 1000);
    KontrollerCirkel(d, 1000);

    // The bar is centred on the outer width, 1000 twips above the outer height, and the
    // whole of it lies inside the client area.
    const QSizeF wh = d->YdreStoerrelseTwips();
    const float W = static_cast<float>(wh.width());
    const float H = static_cast<float>(wh.height());
    // The left edge is W / 2 - (W - 500) / 2, which is 250 whatever W is. The next line pins that
    // value.
    QCOMPARE(d->BarTwips(), QRectF(W / 2 - (W - 500) / 2, H - 1000, W - 500, 255));
    QCOMPARE(d->BarTwips().left(), 250.0);
    // The widget's pixel geometry must match the twips rectangle converted by PxRect. The
    // following check shows that no part of the bar is clipped by the client area.
    QCOMPARE(Bar(d)->geometry(), vesparo::PxRect(250, H - 1000, W - 500, 255));
    QVERIFY(d->Klientflade()->rect().contains(Bar(d)->geometry()));
    // Merely opening the dialog must not create the settings file.
    QVERIFY(!QFile::exists(IniFile()));  // opening writes nothing
  }

  // Stored text is read with the Danish comma as the decimal sign, with surrounding blanks
  // allowed. Halves round to the even neighbour, so 1000,5 gives 1000 and 1001,5 gives 1002.
  void storedValueIsReadOnOpening_data() {
    QTest::addColumn<QByteArray>("gemt");
    QTest::addColumn<int>("position");
    QTest::newRow("5669") << QByteArray("5669") << 5669;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("8000") << QByteArray("8000") << 8000;
    QTest::newRow("blanks around") << QByteArray("  2000  ") << 2000;
    QTest::newRow("a half goes to the even neighbour") << QByteArray("1000,5") << 1000;
    QTest::newRow("a half goes to the even neighbour, up") << QByteArray("1001,5") << 1002;
  }

  void storedValueIsReadOnOpening() {
    QFETCH(QByteArray, gemt);
    QFETCH(int, position);
    WriteIni(IniWithCalibration(gemt));
    // The catcher exists before the dialog opens, so any report raised while reading the value
    // would be counted. None is expected for usable values.
    vesparo::test::MessageCatcher beskeder;
    DialogKalibrering* d = Aabn();
    QCOMPARE(beskeder.count(), 0);
    QCOMPARE(Bar(d)->value(), position);
    KontrollerCirkel(d, static_cast<float>(position));
  }

  // Down and page down act like right, and up and page up act like left, each by the step of 10.
  void arrowAndPageKeysStepTheBarAndTheCircle_data() {
    QTest::addColumn<int>("tast");
    QTest::addColumn<int>("trin");
    QTest::newRow("right arrow") << int(Qt::Key_Right) << 10;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << -10;
    QTest::newRow("down arrow") << int(Qt::Key_Down) << 10;
    QTest::newRow("up arrow") << int(Qt::Key_Up) << -10;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 10;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << -10;
  }

  void arrowAndPageKeysStepTheBarAndTheCircle() {
    QFETCH(int, tast);
    QFETCH(int, trin);
    DialogKalibrering* d = Aabn();
    QScrollBar* bar = Bar(d);
    // The centre is taken from a box of 1000 x 1000 twips, because the default diameter is still
    // in force before the key is pressed.
    const QPointF centrum = QRectF(Cirkel(d)->Left(), Cirkel(d)->Top(), 1000, 1000).center();
    QTest::keyClick(bar, static_cast<Qt::Key>(tast));
    QCOMPARE(bar->value(), 1000 + trin);
    KontrollerCirkel(d, static_cast<float>(1000 + trin));
    // The circle grows and shrinks about the same point.
    QCOMPARE(QRectF(Cirkel(d)->Left(), Cirkel(d)->Top(), Cirkel(d)->Width(),
                    Cirkel(d)->Height()).center(),
             centrum);
  }

  // Points near the ends of the bar land on the arrow buttons. The point at 0.75 lies in the
  // trough to the right of the thumb, which sits near 1000 of 8000.
  void clicksOnTheBarStepTheCircle_data() {
    QTest::addColumn<double>("andel");  // where along the bar, 0 to 1
    QTest::addColumn<int>("trin");
    QTest::newRow("right arrow button") << 0.995 << 10;
    QTest::newRow("left arrow button") << 0.005 << -10;
    QTest::newRow("trough right of the thumb") << 0.75 << 10;
  }

  void clicksOnTheBarStepTheCircle() {
    QFETCH(double, andel);
    QFETCH(int, trin);
    DialogKalibrering* d = Aabn();
    QScrollBar* bar = Bar(d);
    // The click is at half the bar's height, so it lands on the buttons and trough rather than on
    // an edge.
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      QPoint(static_cast<int>(bar->width() * andel), bar->height() / 2));
    QCOMPARE(bar->value(), 1000 + trin);
    KontrollerCirkel(d, static_cast<float>(1000 + trin));
  }

  // Home and End jump to 0 and 8000. An extra arrow press at either end must leave the value
  // there, and the circle must stay at its extreme size.
  void arrowsStopAtTheEnds() {
    DialogKalibrering* d = Aabn();
    QScrollBar* bar = Bar(d);
    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->value(), 0);
    KontrollerCirkel(d, 0);
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 8000);
    KontrollerCirkel(d, 8000);
  }

  // With the slider held down, setSliderPosition emits sliderMoved while value() may not have
  // changed yet. The circle must therefore follow the moving thumb, and the value is only checked
  // after release.
  void draggedThumbMovesTheCircle() {
    DialogKalibrering* d = Aabn();
    QScrollBar* bar = Bar(d);
    QSignalSpy flyttet(bar, &QScrollBar::sliderMoved);
    bar->setSliderDown(true);
    bar->setSliderPosition(3210);  // a scroll notification while the thumb moves
    QCOMPARE(flyttet.count(), 1);
    KontrollerCirkel(d, 3210);
    bar->setSliderDown(false);
    QCOMPARE(bar->value(), 3210);
  }

  // At 8000 the circle covers the point at half the width and one third of the height. The pixel
  // at the bar's centre being neither fill nor edge colour shows that the bar is drawn over the
  // circle.
  void largeCircleLiesBeneathTheBar() {
    DialogKalibrering* d = Aabn();
    QScrollBar* bar = Bar(d);
    bar->setValue(8000);
    const QImage billede = d->Klientflade()->grab().toImage();
    const QColor fyld = billede.pixelColor(billede.width() / 2, billede.height() / 3);
    QCOMPARE(fyld, CirkelShape::kFyld);
    // Where the circle reaches the bar, the bar is drawn over it.
    const QColor overBaren = billede.pixelColor(bar->geometry().center());
    QVERIFY(overBaren != CirkelShape::kFyld && overBaren != CirkelShape::kKant);

    // At 0 the same point must show no fill, so a grab that only ever shows the fill colour cannot
    // pass.
    bar->setValue(0);
    const QImage tom = d->Klientflade()->grab().toImage();
    QVERIFY(tom.pixelColor(tom.width() / 2, tom.height() / 3) != CirkelShape::kFyld);
  }

  // The stored text is the integer as written. A position of 0 must still produce an entry "0".
  void kalibrerStoresAndCloses_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("5669") << 5669 << QStringLiteral("5669");
    QTest::newRow("0 is stored, not left out") << 0 << QStringLiteral("0");
    QTest::newRow("8000") << 8000 << QStringLiteral("8000");
  }

  // The QPointer becomes null only when the dialog object is destroyed, which tells apart closing
  // with deletion from merely hiding.
  void kalibrerStoresAndCloses() {
    QFETCH(int, position);
    QFETCH(QString, tekst);
    DialogKalibrering* d = Aabn();
    QPointer<DialogKalibrering> vagt(d);
    d->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
    Bar(d)->setValue(position);
    ClickMenuBarEntry(d, "Kalibrer");
    // The shared instance is cleared as soon as Kalibrer returns, before any deferred deletion
    // runs.
    QVERIFY(!vesparo::AabenInstans<DialogKalibrering>());
    // The owner is the active window again, ready to redraw at the new scale.
    QTRY_COMPARE(QApplication::activeWindow(), owner_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(vagt.isNull());  // unloaded, not just hidden

    // The program's reader and a fresh read of the file must both give the same text, so the value
    // really reached the file.
    QCOMPARE(vesparo::LaesKalibrering(), tekst);
    QCOMPARE(FreshRead(), tekst);

    // The next Show creates the dialog afresh from the stored value.
    DialogKalibrering* igen = Aabn();
    QCOMPARE(Bar(igen)->value(), position);
    KontrollerCirkel(igen, static_cast<float>(position));
  }

  // Alt+K matches the "&Kalibrer" mnemonic. Closing is awaited with QTRY, since the key reaches
  // the action through event processing.
  void altKCalibratesAsKalibrerDoes() {
    DialogKalibrering* d = Aabn();
    d->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
    Bar(d)->setValue(4321);
    QTest::keyClick(d, Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(!vesparo::AabenInstans<DialogKalibrering>());
    QCOMPARE(vesparo::LaesKalibrering(), QStringLiteral("4321"));
  }

  // The file is compared byte for byte, so the close box must leave even unrelated content
  // untouched. The key press and setValue both change the position before closing.
  void closeBoxStoresNothing() {
    WriteIni(IniWithCalibration("1234"));
    const QByteArray foer = ReadIni();
    DialogKalibrering* d = Aabn();
    QTest::keyClick(Bar(d), Qt::Key_Right);
    Bar(d)->setValue(3000);
    QVERIFY(d->close());  // what the close box does
    QVERIFY(!vesparo::AabenInstans<DialogKalibrering>());
    QCOMPARE(ReadIni(), foer);
    QCOMPARE(vesparo::LaesKalibrering(), QStringLiteral("1234"));

    DialogKalibrering* igen = Aabn();
    QCOMPARE(Bar(igen)->value(), 1234);
  }

  // A second show returns the dialog that is already open, untouched. The position of 2500 is kept
  // rather than reread as the default, and nothing is written.
  void secondShowKeepsThePosition() {
    DialogKalibrering* d = Aabn();
    Bar(d)->setValue(2500);
    QWidget* anden = vesparo::VisDialogKalibrering(owner_);
    QCOMPARE(anden, static_cast<QWidget*>(d));
    QCOMPARE(Bar(d)->value(), 2500);
    KontrollerCirkel(d, 2500);
    QVERIFY(!QFile::exists(IniFile()));
  }

  // A click near the right end of the 200-pixel-wide owner bar, at x 195, hits its right arrow.
  // The value then rises only if the owner still receives input.
  void ownerStaysUsableMeanwhile() {
    // Modeless: the owner's controls still take input while the dialog is open.
    auto* ejerBar = new QScrollBar(Qt::Horizontal, owner_);
    ejerBar->setGeometry(10, 10, 200, 17);
    ejerBar->show();
    DialogKalibrering* d = Aabn();
    QVERIFY(d->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(ejerBar->isEnabled());
    QTest::mouseClick(ejerBar, Qt::LeftButton, {}, QPoint(195, 8));
    QVERIFY(ejerBar->value() > 0);
  }

  // The four line feeds include the two inside the CR LF pairs. The first CR LF must come after
  // the last bare line feed that ends "kalibreres.".
  void hjaelpShowsItsMessage() {
    // The separators exactly as written: two line feeds, then two CR LF pairs.
    const QString raa = DialogKalibrering::HjaelpTekst();
    QCOMPARE(raa.count(QChar(10)), 4);
    QCOMPARE(raa.count(QStringLiteral("\r\n")), 2);
    QCOMPARE(raa.count(QChar(13)), 2);
    QVERIFY(raa.indexOf(QStringLiteral("\r\n")) > raa.lastIndexOf(QStringLiteral("kalibreres.\n")));

    DialogKalibrering* d = Aabn();
    vesparo::test::MessageCatcher beskeder;
    ClickMenuBarEntry(d, "Hjælp");
    QTRY_COMPARE(beskeder.count(), 1);
    const vesparo::test::CaughtMessage& m = beskeder.messages().first();
    QCOMPARE(m.title, QStringLiteral("Kalibrering af lækagehulsdiameter!"));
    // Split on line feeds, the shown text gives five lines and contains no CR. The CR LF pairs are
    // thus turned into single line feeds before the text is shown.
    QCOMPARE(m.text.split(QChar(10)),
             QStringList({QStringLiteral("For at lækagehullet skal blive vist i den rigtige "
                                         "størrelse,"),
                          QStringLiteral("må dette kalibreres."),
                          QStringLiteral("Stil scrollbaren i den position hvor diameteren på "
                                         "cirkelen er 100 mm."),
                          QStringLiteral("Måles direkte på skærmen med f.eks. en lineal."),
                          QStringLiteral("Klik herefter på Kalibrer!")}));
    QVERIFY(!m.text.contains(QChar(13)));
    QCOMPARE(m.icon, QMessageBox::NoIcon);
    QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(m.modality, Qt::ApplicationModal);
    // Help stores nothing and leaves the dialog open.
    QCOMPARE(vesparo::AabenInstans<DialogKalibrering>(), d);
    QVERIFY(!QFile::exists(IniFile()));
  }

  // Alt+Æ matches the "Hj&ælp" mnemonic and must raise the same help message.
  void altAeOpensHjaelp() {
    DialogKalibrering* d = Aabn();
    d->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
    vesparo::test::MessageCatcher beskeder;
    QTest::keyClick(d, Qt::Key_AE, Qt::AltModifier);
    QTRY_COMPARE(beskeder.count(), 1);
    QCOMPARE(beskeder.messages().first().title, DialogKalibrering::HjaelpTitel());
  }

  // Each row must be rejected. This includes -0,4, which would round to 0 by the rule above, and
  // values above the bar's maximum of 8000.
  void unusableStoredValueIsReportedAndLeftUntilKalibrer_data() {
    QTest::addColumn<QByteArray>("gemt");
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("negative") << QByteArray("-5");
    QTest::newRow("negative fraction") << QByteArray("-0,4");
    QTest::newRow("above the bar") << QByteArray("8001");
    QTest::newRow("beyond 16 bits") << QByteArray("40000");
  }

  void unusableStoredValueIsReportedAndLeftUntilKalibrer() {
    QFETCH(QByteArray, gemt);
    WriteIni(IniWithCalibration(gemt));
    const QByteArray foer = ReadIni();
    // The text is read back the way the program reads it, so the expected warning quotes exactly
    // that text.
    const QString tekst = vesparo::LaesKalibrering();

    vesparo::test::MessageCatcher beskeder;
    DialogKalibrering* d = Aabn();
    QVERIFY(d);
    // Exactly one warning is shown on opening, and the dialog still opens.
    QCOMPARE(beskeder.count(), 1);
    const vesparo::test::CaughtMessage& m = beskeder.messages().first();
    QCOMPARE(m.text, vesparo::UbrugeligKalibreringTekst(tekst, vesparo::KalibreringsFil()));
    QVERIFY(m.text.contains(QStringLiteral("\"%1\"").arg(tekst)));
    QVERIFY(m.text.contains(vesparo::KalibreringsFil()));
    QVERIFY(!vesparo::KalibreringsFil().isEmpty());
    QCOMPARE(m.icon, QMessageBox::Warning);

    // The dialog opens at the default and leaves the file alone until Kalibrer.
    QCOMPARE(Bar(d)->value(), 1000);
    KontrollerCirkel(d, 1000);
    // Neither opening nor closing with the close box may rewrite the unusable entry.
    QCOMPARE(ReadIni(), foer);
    QVERIFY(d->close());
    QCOMPARE(ReadIni(), foer);

    // The user's next calibration replaces the entry.
    d = Aabn();
    // The entry is still unusable, so the second opening warns again and the count reaches 2.
    QCOMPARE(beskeder.count(), 2);
    Bar(d)->setValue(1500);
    ClickMenuBarEntry(d, "Kalibrer");
    // Kalibrer overwrites the bad entry with the new position.
    QCOMPARE(FreshRead(), QStringLiteral("1500"));
  }

  void failedStoreKeepsTheDialogOpen() {
    // A file where the settings folder should be: no write can succeed, even for root.
    QFile::remove(IniFile());
    const QString mappe = QFileInfo(IniFile()).path();
    // Removing the folder and creating a plain file of the same name makes creating the folder,
    // and so every write into it, fail.
    QDir(mappe).removeRecursively();
    {
      // The file is closed at the end of this scope, before the dialog tries to store anything.
      QFile blokering(mappe);
      QVERIFY(blokering.open(QIODevice::WriteOnly));
    }
    vesparo::test::MessageCatcher beskeder;
    DialogKalibrering* d = Aabn();
    // No warning on opening, because the settings file was removed and there is no stored value to
    // reject.
    QCOMPARE(beskeder.count(), 0);
    Bar(d)->setValue(2222);
    ClickMenuBarEntry(d, "Kalibrer");
    // The failure warning is awaited with QTRY, since it may be shown after Kalibrer returns.
    QTRY_COMPARE(beskeder.count(), 1);
    const vesparo::test::CaughtMessage& m = beskeder.messages().first();
    QVERIFY(m.text.startsWith(QStringLiteral("Kalibreringen kunne ikke gemmes")));
    QVERIFY(m.text.contains(vesparo::KalibreringsFil()));
    QCOMPARE(m.icon, QMessageBox::Warning);
    // Nothing lost: the dialog is still open with the position.
    QCOMPARE(vesparo::AabenInstans<DialogKalibrering>(), d);
    QCOMPARE(Bar(d)->value(), 2222);
    // The blocking file is removed so that later tests can create the settings folder again. This
    // line is only reached if every check above passes.
    QFile::remove(mappe);
  }
};

VESPARO_TEST_MAIN(TestDialogKalibrering)
#include "test_dialog_kalibrering.moc"
