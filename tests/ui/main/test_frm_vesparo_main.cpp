// The main window driven as a user drives it, offscreen, with Danish regional settings and
// a settings folder of the test's own.
#include "settings/settings_store.h"
#include "tests/support/main_window.h"
#include "tests/support/message_catcher.h"
#include "tests/support/settings_file.h"
#include "tests/support/test_main.h"
#include "tests/support/url_catcher.h"
#include "tests/support/windows.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/main/main_window_layout.h"
#include "ui/platform/circle_shape.h"
#include "ui/platform/hyperlink_label.h"
#include "ui/platform/screen.h"
#include "ui/platform/status_bar.h"
#include "ui/platform/twips.h"

#include <QAction>
#include <QDesktopServices>
#include <QScreen>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <array>
#include <optional>
#include <vector>

using vesparo::frmVesparoMain;
using vesparo::PxRect;

namespace {

using Positioner = std::array<int, 3>;

}  // namespace

using vesparo::test::IniFile;
using vesparo::test::IniWithCalibration;
using vesparo::test::ReadIni;
using vesparo::test::WriteIni;
using vesparo::test::UrlCatcher;

// Each test starts its own window through Start, or builds one directly, and reads controls by
// object name. A static recalculation observer, set in init and cleared in cleanup, records every
// recalculation's three positions in call order, so tests can count recalculations and check their
// arguments.
class TestFrmVesparoMain : public QObject {
  Q_OBJECT

  std::optional<vesparo::test::StartedMainWindow> startet_;
  // Null until Start runs and again after cleanup; it points into startet_ and is valid only while
  // that holds a window.
  frmVesparoMain* vindue_ = nullptr;  // the started window
  // One entry per recalculation, as the observer's three int16 arguments widened to int, in the
  // order the window calls it.
  std::vector<Positioner> beregninger_;

  // The window created, shown in its restored state and active, as after a start.
  frmVesparoMain& Start(std::optional<vesparo::SkaermTwips> skaerm = vesparo::test::kStandInScreen) {
    // Emplacing over a window already held destroys that one first, so calling Start twice in a
    // test leaves exactly one window.
    startet_.emplace(vesparo::test::Shown::Restored, skaerm);
    vindue_ = startet_->get();
    return *vindue_;
  }

  // The warning names the missing control in the test log; the null is still returned, and helpers
  // such as Felt use it without checking.
  template <class T>
  T* Find(const QString& navn) {
    T* w = vindue_->findChild<T*>(navn);
    if (!w) qWarning("no control %s", qPrintable(navn));
    return w;
  }
  QString Felt(const QString& navn) { return Find<QLineEdit>(navn)->text(); }
  QScrollBar* Skyder(const QString& navn) { return Find<QScrollBar>(navn); }
  // Width, Height, Left and Top are compared in twips throughout, against the 6240-twip FrameØ.
  vesparo::CirkelShape* Cirkel() { return Find<vesparo::CirkelShape>(QStringLiteral("ShapeØ")); }

  // The sixteen text boxes, as the window binds them to their fields.
  static QStringList Resultatfelter() {
    QStringList navne;
    // The names come in kFelter's order, which AlleFelter keeps as keys.
    for (const auto& f : vesparo::hovedvindue::kFelter) navne << QString::fromUtf8(f.boks);
    return navne;
  }
  // Another window, as of another program, takes the activation from the main window.
  bool AnotherWindowTakesTheActivation(QWidget& andet) {
    // True only when the other window really became active and the main window lost activation, so
    // a following activateWindow on the main window is a real return to it.
    andet.resize(200, 100);
    andet.show();
    andet.activateWindow();
    return QTest::qWaitForWindowActive(&andet) && !vindue_->isActiveWindow();
  }

  // A snapshot of every text box's text keyed by name, used to compare all figures before and
  // after one change.
  QMap<QString, QString> AlleFelter() {
    QMap<QString, QString> m;
    for (const QString& n : Resultatfelter()) m[n] = Felt(n);
    return m;
  }

 private slots:
  // The stored settings file is removed so a test sees no calibration unless it writes one. The
  // observer is installed before any window exists, so the recalculations made while loading are
  // recorded too.
  void init() {
    QFile::remove(IniFile());
    beregninger_.clear();
    frmVesparoMain::SaetBeregningsobservatoerForTest(
        [this](std::int16_t d, std::int16_t b, std::int16_t p) { beregninger_.push_back({d, b, p}); });
  }

  // The window goes first, then the observer is replaced by an empty one so it cannot reach this
  // fixture's vector in a later test; the settings file is removed again so nothing written here
  // carries over.
  void cleanup() {
    startet_.reset();
    vindue_ = nullptr;
    frmVesparoMain::SaetBeregningsobservatoerForTest({});
    QFile::remove(IniFile());
  }

  // Figures use ',' for decimals and '.' for thousands. The area follows from the diameter: π × 5²
  // / 4 = 19,635. The volumes follow from 25 litres per minute: 25 / 60 = 0,417 per second, 25 ×
  // 1440 / 1000 = 36 m³ per day, 36 × 365 / 12 = 1.095 per month.
  void boxesShowTheStartValues_data() {
    QTest::addColumn<QString>("felt");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("diameter") << "TextØ" << "5";
    QTest::newRow("pressure") << "TextBar" << "5";
    QTest::newRow("price") << "TextKrPerKubik" << "10";
    QTest::newRow("area") << "TextAreal" << "19,635";
    QTest::newRow("litres per second") << "TextLSek" << "0,417";
    QTest::newRow("litres per minute") << "TextLMin" << "25,000";
    QTest::newRow("m3 per day") << "TextMD" << "36,000";
    QTest::newRow("m3 per month") << "TextMM" << "1.095,000";
    QTest::newRow("kr per year") << "TextKrAr" << "131.400,014";
  }
  void boxesShowTheStartValues() {
    QFETCH(QString, felt);
    QFETCH(QString, tekst);
    Start();
    QCOMPARE(Felt(felt), tekst);
  }

  // With no calibration stored, slider position 50 draws a 50-twip circle.
  void startCircleIsFiftyTwipsCentredInItsFrame() {
    Start();
    QCOMPARE(Cirkel()->Width(), 50.0f);
    QCOMPARE(Cirkel()->Height(), 50.0f);
    // FrameØ is 6240 twips square: 6240 / 2 − 50 / 2.
    QCOMPARE(Cirkel()->Left(), 3095.0f);
    QCOMPARE(Cirkel()->Top(), 3095.0f);
    QCOMPARE(Cirkel()->parentWidget()->objectName(), QStringLiteral("FrameØ"));
  }

  // The window is built directly, not through Start, so the recalculations made during
  // construction can be checked before it is shown. Loading calls the observer three times as each
  // slider gets its start position, first the diameter, then the pressure, then the price.
  // Activation adds exactly one more, and the 20 ms wait gives any extra queued recalculation time
  // to show up.
  void startRecalculatesThreeTimesWhileLoadingAndOnceOnActivation() {
    const vesparo::test::ScreenStandIn skaerm;
    frmVesparoMain vindue;
    const std::vector<Positioner> load{{50, 0, 0}, {50, 50, 0}, {50, 50, 1000}};
    QCOMPARE(beregninger_, load);
    vindue.show();
    vindue.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&vindue));
    QTest::qWait(20);
    const std::vector<Positioner> start{{50, 0, 0}, {50, 50, 0}, {50, 50, 1000}, {50, 50, 1000}};
    QCOMPARE(beregninger_, start);
  }

  // The width is in twips at 15 per pixel: 11999 / 15 = 799.93 is warned about, 12000 / 15 = 800
  // is not, and the limits 800 and 1280 themselves pass.
  void screensNarrowerThan800OrWiderThan1280PixelsAreWarnedAbout_data() {
    QTest::addColumn<float>("bredde");
    QTest::addColumn<bool>("advarsel");
    QTest::newRow("799.93 pixels") << 11999.0f << true;
    QTest::newRow("800 pixels") << 12000.0f << false;
    QTest::newRow("1024 pixels") << 15360.0f << false;
    QTest::newRow("1280 pixels") << 19200.0f << false;
    QTest::newRow("1280.07 pixels") << 19201.0f << true;
    QTest::newRow("1600 pixels") << 24000.0f << true;
  }
  void screensNarrowerThan800OrWiderThan1280PixelsAreWarnedAbout() {
    QFETCH(float, bredde);
    QFETCH(bool, advarsel);
    // SkaermAdvarsel is static, so the boundaries are checked without building a window.
    QCOMPARE(frmVesparoMain::SkaermAdvarsel(bredde), advarsel);
  }

  // Only the width decides here: the last row is 600 pixels high (9000 / 15) and still gives no
  // warning.
  void theScreenWarningShowsWhileLoading_data() {
    QTest::addColumn<float>("bredde");
    QTest::addColumn<float>("hoejde");
    QTest::addColumn<int>("beskeder");
    QTest::newRow("too narrow") << 11999.0f << 9000.0f << 1;
    QTest::newRow("too wide") << 24000.0f << 18000.0f << 1;
    QTest::newRow("1280 x 1024") << 19200.0f << 15360.0f << 0;
    QTest::newRow("1024 wide, 600 high") << 15360.0f << 9000.0f << 0;
  }
  // The warning count is read twice, before the window is shown and after it is exposed. Equal
  // counts show that the message belongs to the load and that showing and activation do not repeat
  // it.
  void theScreenWarningShowsWhileLoading() {
    QFETCH(float, bredde);
    QFETCH(float, hoejde);
    QFETCH(int, beskeder);
    const vesparo::test::ScreenStandIn skaerm(vesparo::SkaermTwips{bredde, hoejde});
    vesparo::test::MessageCatcher catcher;
    frmVesparoMain vindue;
    // Shown during the load, before the window appears.
    QCOMPARE(catcher.count(), beskeder);
    vindue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vindue));
    QTest::qWait(20);
    QCOMPARE(catcher.count(), beskeder);
    // Rows without a warning have nothing more to check.
    if (beskeder == 0) return;
    const auto& m = catcher.messages().first();
    QCOMPARE(m.title, QStringLiteral("Skærmopløsning"));
    QCOMPARE(m.text, QStringLiteral("Din skærmopløsning skal være:\nMere end 800*600 pixels,\n"
                                    "eller mindre end 1280*1024 pixels!"));
    QCOMPARE(m.icon, QMessageBox::Warning);
    QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }

  void statusBarShowsTheScreenResolution_data() {
    QTest::addColumn<float>("bredde");
    QTest::addColumn<float>("hoejde");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("1024 x 768") << 15360.0f << 11520.0f << "1024 * 768";
    // 12288 / 15 = 819,2 and 9216 / 15 = 614,4, so a resolution that is not whole pixels is shown
    // with a decimal comma, not rounded.
    QTest::newRow("not a multiple of 15") << 12288.0f << 9216.0f << "819,2 * 614,4";
  }
  // Panel 2 holds the figures; panels 1, 3 and 5 hold fixed captions, compared exactly as the
  // window writes them.
  void statusBarShowsTheScreenResolution() {
    QFETCH(float, bredde);
    QFETCH(float, hoejde);
    QFETCH(QString, tekst);
    Start(vesparo::SkaermTwips{bredde, hoejde});
    auto* bar = Find<vesparo::StatusBar>(QStringLiteral("StatusBar1"));
    QCOMPARE(bar->PanelTekst(2), tekst);
    QCOMPARE(bar->PanelTekst(1), QStringLiteral("Skærmopløsningn: "));
    QCOMPARE(bar->PanelTekst(3), QStringLiteral("Dato: "));
    QCOMPARE(bar->PanelTekst(5), QStringLiteral("Tid: "));
  }

  // A stored calibration of 0 is accepted without a message, unlike the unusable values below. It
  // draws a circle of size 0 at the frame centre, 6240 / 2 = 3120, and leaves the figures as they
  // are, because the calibration affects only the drawing.
  void calibrationZeroDrawsNothingAtTheFrameCentre() {
    WriteIni(IniWithCalibration("0"));
    vesparo::test::MessageCatcher catcher;
    Start();
    QCOMPARE(Cirkel()->Width(), 0.0f);
    QCOMPARE(Cirkel()->Height(), 0.0f);
    QCOMPARE(Cirkel()->Left(), 3120.0f);
    QCOMPARE(Cirkel()->Top(), 3120.0f);
    QCOMPARE(Felt("TextLSek"), QStringLiteral("0,417"));
    QCOMPARE(Felt("TextKrAr"), QStringLiteral("131.400,014"));
    QTest::qWait(20);
    QCOMPARE(catcher.count(), 0);
  }

  // The drawn width is the calibration scaled by the slider position over 1000: here 5669 × 1000 /
  // 1000 = 5669, and the circle stays centred at 3120 − 5669 / 2.
  void calibrationScalesTheHole() {
    WriteIni(IniWithCalibration("5669"));
    Start();
    Skyder("HScrollØ")->setValue(1000);
    QCOMPARE(Cirkel()->Width(), 5669.0f);
    QCOMPARE(Cirkel()->Left(), 6240.0f / 2 - 5669.0f / 2);
  }

  // An entry edited by hand into something unusable does not end the program: the user is
  // told once, the hole is drawn at the default scale, and the entry stays as it is for the
  // user's next calibration to replace.
  void unusableCalibrationIsReportedAndTheDefaultUsed_data() {
    QTest::addColumn<QByteArray>("gemt");
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("negative") << QByteArray("-5");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("too large to draw") << QByteArray("1e300");
  }
  // QTRY_COMPARE polls, because the report need not arrive before Start returns.
  void unusableCalibrationIsReportedAndTheDefaultUsed() {
    QFETCH(QByteArray, gemt);
    const QByteArray fil = IniWithCalibration(gemt);
    WriteIni(fil);
    vesparo::test::MessageCatcher catcher;
    Start();
    QTRY_COMPARE(catcher.count(), 1);
    const auto& m = catcher.messages().first();
    // The message quotes the stored text between double quotes and names the calibration file, so
    // the user can find the entry to repair.
    QVERIFY2(m.text.contains(QStringLiteral("\"") + QString::fromUtf8(gemt) + QStringLiteral("\"")), qPrintable(m.text));
    QVERIFY2(m.text.contains(vesparo::KalibreringsFil()), qPrintable(m.text));
    QCOMPARE(m.icon, QMessageBox::Warning);
    // The default scale draws position 50 as 50 twips, as with no calibration at all.
    QCOMPARE(Cirkel()->Width(), 50.0f);
    QCOMPARE(Felt("TextKrAr"), QStringLiteral("131.400,014"));

    // A drag recalculates many times, and so does each return to the window; the user has
    // been told already.
    for (int d = 51; d <= 80; ++d) Skyder("HScrollØ")->setValue(d);
    // Thirty slider moves, then a return to the window that recalculates exactly once, and still
    // only the first report exists.
    QWidget andet;
    QVERIFY(AnotherWindowTakesTheActivation(andet));
    const auto foer = beregninger_.size();
    vindue_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(vindue_));
    QCOMPARE(beregninger_.size(), foer + 1);
    QTest::qWait(50);
    QCOMPARE(catcher.count(), 1);
    // Position 80 at the default scale gives 80 twips.
    QCOMPARE(Cirkel()->Width(), 80.0f);
    // The file is compared byte for byte with what was written, so the unusable entry was neither
    // cleared nor rewritten.
    QCOMPARE(ReadIni(), fil);
  }

  // The window recalculates each time it becomes active again, as when the user comes back
  // to it from another program: a calibration stored meanwhile is drawn then.
  void aCalibrationStoredWhileInactiveIsDrawnOnReturn() {
    // With no calibration, position 1000 draws 1000 twips, and a stored 2000 must then double
    // that.
    Start();
    Skyder("HScrollØ")->setValue(1000);
    QCOMPARE(Cirkel()->Width(), 1000.0f);
    QWidget andet;
    QVERIFY(AnotherWindowTakesTheActivation(andet));
    // The file changes while another window is active, and the wait shows that the circle is not
    // redrawn until the main window is active again.
    WriteIni(IniWithCalibration("2000"));
    QTest::qWait(20);
    QCOMPARE(Cirkel()->Width(), 1000.0f);
    vindue_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(vindue_));
    QCOMPARE(Cirkel()->Width(), 2000.0f);
    QCOMPARE(Cirkel()->Left(), 6240.0f / 2 - 2000.0f / 2);
    // The recalculation made on return carries the current positions: diameter 1000, pressure 50,
    // price 1000.
    QCOMPARE(beregninger_.back(), (Positioner{1000, 50, 1000}));
  }

  // The file is read again on each recalculation. A broken value is reported, a good one read
  // after it (2000 at position 100 draws 2000 × 100 / 1000 = 200) ends that spell, and the next
  // broken value gives a second report.
  void aRepairedAndAgainBrokenValueIsReportedAgain() {
    WriteIni(IniWithCalibration("abc"));
    vesparo::test::MessageCatcher catcher;
    Start();
    QTRY_COMPARE(catcher.count(), 1);
    WriteIni(IniWithCalibration("2000"));
    Skyder("HScrollØ")->setValue(100);
    QCOMPARE(Cirkel()->Width(), 200.0f);
    WriteIni(IniWithCalibration("abc"));
    Skyder("HScrollØ")->setValue(101);
    QTRY_COMPARE(catcher.count(), 2);
  }

  // One price move is one recalculation. Position 2000 shows as 20 (position / 100) and doubles
  // the yearly cost from 131.400,014 to 262.800,027. Volume boxes, diameter, pressure and the
  // circle keep their values.
  void priceSliderChangesOnlyTheCosts() {
    Start();
    const auto foer = AlleFelter();
    const float cirkel = Cirkel()->Width();
    const auto antal = beregninger_.size();
    Skyder("HScrollKubikPris")->setValue(2000);
    QCOMPARE(beregninger_.size(), antal + 1);
    const auto efter = AlleFelter();
    for (const char* n : {"TextØ", "TextBar", "TextAreal", "TextLSek", "TextLMin", "TextMH", "TextMD",
                             "TextMM", "TextMAr"}) {
      QCOMPARE(efter[QString::fromUtf8(n)], foer[QString::fromUtf8(n)]);
    }
    QCOMPARE(efter["TextKrPerKubik"], QStringLiteral("20"));
    QCOMPARE(efter["TextKrAr"], QStringLiteral("262.800,027"));
    for (const char* n : {"TextKrSek", "TextKrMin", "TextKrH", "TextKrD", "TextKrMd", "TextKrAr"}) {
      QVERIFY2(efter[QString::fromUtf8(n)] != foer[QString::fromUtf8(n)], n);
    }
    QCOMPARE(Cirkel()->Width(), cirkel);
  }

  // All three sliders at their maximum give the longest figures the boxes can show. Each text must
  // fit its control with the margins allowed here: 4 pixels for a text box, 12 beside a group
  // title, 4 in a status bar panel.
  void widestFiguresAndCaptionsFit() {
    Start();
    Skyder("HScrollØ")->setValue(1000);
    Skyder("HScrollBar")->setValue(100);
    Skyder("HScrollKubikPris")->setValue(5000);
    QCOMPARE(Felt("TextKrAr"), QStringLiteral("371.655.362,428"));
    QCOMPARE(Felt("TextMAr"), QStringLiteral("7.433.107,249"));
    for (QLineEdit* boks : vindue_->findChildren<QLineEdit*>()) {
      // The text box's own margins are two pixels a side.
      const int plads = boks->width() - 4;
      QVERIFY2(boks->fontMetrics().horizontalAdvance(boks->text()) <= plads, qPrintable(boks->objectName()));
    }
    for (QLabel* etiket : vindue_->findChildren<QLabel*>()) {
      if (etiket->text().isEmpty()) continue;
      QVERIFY2(etiket->fontMetrics().horizontalAdvance(etiket->text().trimmed()) <= etiket->width(),
               qPrintable(etiket->objectName()));
    }
    for (QGroupBox* ramme : vindue_->findChildren<QGroupBox*>()) {
      QVERIFY2(ramme->fontMetrics().horizontalAdvance(ramme->title()) + 12 <= ramme->width(),
               qPrintable(ramme->objectName()));
    }
    auto* bar = Find<vesparo::StatusBar>(QStringLiteral("StatusBar1"));
    for (int n : {1, 3, 5}) {
      QVERIFY2(bar->fontMetrics().horizontalAdvance(bar->PanelTekst(n).trimmed()) + 4 <= bar->PanelBoks(n).width(),
               qPrintable(bar->PanelTekst(n)));
    }
  }

  // Rectangles are in twips, as designed, and each row names the parent the control must sit in.
  void controlsStandInTheirDesignedPlaces_data() {
    QTest::addColumn<QString>("navn");
    QTest::addColumn<QString>("i");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("FrameØ") << "FrameØ" << "frmVesparoMainKlient" << QRect(120, 1800, 6240, 6240);
    QTest::newRow("FrameTxtAreal") << "FrameTxtAreal" << "FrameØ" << QRect(120, 5520, 1215, 615);
    QTest::newRow("TextAreal") << "TextAreal" << "FrameTxtAreal" << QRect(120, 240, 975, 285);
    QTest::newRow("FrameSkyder") << "FrameSkyder" << "frmVesparoMainKlient" << QRect(6480, 5640, 4815, 2415);
    QTest::newRow("HScrollKubikPris") << "HScrollKubikPris" << "Frame3" << QRect(1080, 240, 3375, 255);
    QTest::newRow("TextBar") << "TextBar" << "Frame1" << QRect(120, 240, 855, 285);
    QTest::newRow("TextKrAr") << "TextKrAr" << "FrameEval" << QRect(3360, 2520, 1335, 285);
    QTest::newRow("TextLSek") << "TextLSek" << "FrameEval" << QRect(960, 225, 1335, 285);
    QTest::newRow("LabelKrSek") << "LabelKrSek" << "FrameEval" << QRect(120, 630, 855, 255);
    QTest::newRow("VBCLNKHyperLinkWL2") << "VBCLNKHyperLinkWL2" << "frmVesparoMainKlient" << QRect(240, 1440, 1812, 216);
    QTest::newRow("LblQN") << "LblQN" << "frmVesparoMainKlient" << QRect(240, 960, 2415, 255);
    QTest::newRow("StatusBar1") << "StatusBar1" << "frmVesparoMainKlient" << QRect(0, 8100, 11484, 240);
  }
  void controlsStandInTheirDesignedPlaces() {
    QFETCH(QString, navn);
    QFETCH(QString, i);
    QFETCH(QRect, twips);
    Start();
    QWidget* w = Find<QWidget>(navn);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), i);
    // PxRect turns the designed twips into the pixel geometry the widget must have.
    QCOMPARE(w->geometry(), PxRect(twips.x(), twips.y(), twips.width(), twips.height()));
  }

  void logoIs177By42Pixels() {
    Start();
    auto* logo = Find<QLabel>(QStringLiteral("Picture2"));
    QCOMPARE(logo->geometry(), QRect(8, 8, 177, 42));
    QCOMPARE(logo->pixmap().size(), QSize(177, 42));
    QVERIFY(!vindue_->windowIcon().isNull());
  }

  // The restored window resists resizing: after a request for 900 × 700 it returns to
  // GendannetStoerrelse, and the client area stays 766 × 556. Maximised, only the status bar
  // follows the new size, stretched across the bottom at 16 pixels high.
  void restoredWindowKeepsItsSizeAndMaximisedGrows() {
    Start();
    QCOMPARE(vindue_->windowTitle(), QStringLiteral("QN-Vesparo"));
    QCOMPARE(vindue_->centralWidget()->size(), QSize(766, 556));
    QVERIFY(vindue_->menuBar()->geometry().bottom() < vindue_->centralWidget()->geometry().top());
    vindue_->resize(900, 700);
    QTRY_COMPARE(vindue_->size(), vindue_->GendannetStoerrelse());
    QCOMPARE(vindue_->centralWidget()->size(), QSize(766, 556));

    vindue_->showMaximized();
    QTRY_VERIFY(vindue_->isMaximized());
    QTest::qWait(20);
    QWidget* klient = vindue_->centralWidget();
    auto* bar = Find<vesparo::StatusBar>(QStringLiteral("StatusBar1"));
    QCOMPARE(bar->geometry(), QRect(0, klient->height() - 16, klient->width(), 16));
    // Everything else stays where it was designed.
    QCOMPARE(Find<QWidget>(QStringLiteral("FrameØ"))->geometry(), PxRect(120, 1800, 6240, 6240));
  }

  // Focus starts in the price box. Twenty-one Tab presses visit every stop once and end back in
  // the price box, which shows that the order is one closed cycle.
  void focusStartsInThePriceAndTabFollowsTheTabIndexes() {
    Start();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TextKrPerKubik"));
    const QStringList orden{"HScrollØ", "HScrollBar", "HScrollKubikPris", "TextBar",  "TextØ",
                            "TextKrAr", "TextMAr",    "TextKrD",          "TextMD",   "TextKrH",
                            "TextMH",   "TextKrMin",  "TextLMin",         "TextKrSek", "TextLSek",
                            "TextAreal", "TextMM",    "TextKrMd",         "VBCLNKHyperLinkWL1",
                            "VBCLNKHyperLinkWL2", "TextKrPerKubik"};
    QStringList set;
    for (int n = 0; n < orden.size(); ++n) {
      // Each press goes to whatever has focus at that moment, so every step starts from the
      // previous stop.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      set << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(set, orden);
  }

  // Rows traced from the start positions 50, 50 and 1000. A diameter page up gives 50 − 10 = 40,
  // shown as 4 (position / 10), and End gives 1000, shown as 100. A pressure page down gives 50 +
  // 1 = 51, because its page step is 1. Price shows position / 100, so 1001 is 10,01, 1010 is 10,1
  // and Home gives 0.
  void keysMoveAFocusedSliderAndTheFieldsFollow_data() {
    QTest::addColumn<QString>("skyder");
    QTest::addColumn<int>("tast");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("felt");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("diameter arrow right") << "HScrollØ" << int(Qt::Key_Right) << 51 << "TextØ" << "5,1";
    QTest::newRow("diameter page up") << "HScrollØ" << int(Qt::Key_PageUp) << 40 << "TextØ" << "4";
    QTest::newRow("diameter end") << "HScrollØ" << int(Qt::Key_End) << 1000 << "TextØ" << "100";
    QTest::newRow("pressure arrow left") << "HScrollBar" << int(Qt::Key_Left) << 49 << "TextBar" << "4,9";
    QTest::newRow("pressure page down") << "HScrollBar" << int(Qt::Key_PageDown) << 51 << "TextBar" << "5,1";
    QTest::newRow("price arrow right") << "HScrollKubikPris" << int(Qt::Key_Right) << 1001 << "TextKrPerKubik" << "10,01";
    QTest::newRow("price arrow down") << "HScrollKubikPris" << int(Qt::Key_Down) << 1001 << "TextKrPerKubik" << "10,01";
    QTest::newRow("price page down") << "HScrollKubikPris" << int(Qt::Key_PageDown) << 1010 << "TextKrPerKubik" << "10,1";
    QTest::newRow("price home") << "HScrollKubikPris" << int(Qt::Key_Home) << 0 << "TextKrPerKubik" << "0";
  }
  void keysMoveAFocusedSliderAndTheFieldsFollow() {
    QFETCH(QString, skyder);
    QFETCH(int, tast);
    QFETCH(int, position);
    QFETCH(QString, felt);
    QFETCH(QString, tekst);
    Start();
    const auto foer = beregninger_.size();
    QScrollBar* s = Skyder(skyder);
    s->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s, static_cast<Qt::Key>(tast));
    QCOMPARE(s->value(), position);
    QCOMPARE(Felt(felt), tekst);
    // Every key that moves a slider causes exactly one recalculation.
    QCOMPARE(beregninger_.size(), foer + 1);
  }

  // The thumb's rectangle comes from the style, using the same option values the scroll bar paints
  // with, so the press lands on the thumb. Each 6-pixel move that changes the value must cause
  // exactly one recalculation and a new pressure text. Moves too small to change the value are
  // skipped, and at least five of the ten must count.
  void draggingTheThumbRecalculatesOncePerMovement() {
    Start();
    QScrollBar* s = Skyder("HScrollBar");
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = Qt::Horizontal;
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.singleStep = s->singleStep();
    opt.pageStep = s->pageStep();
    const QRect greb = s->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, s);
    QPoint p = greb.center();
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, p);
    QString forrige = Felt("TextBar");
    int bevaegelser = 0;
    for (int n = 0; n < 10; ++n) {
      const auto foer = beregninger_.size();
      const int position = s->value();
      p += QPoint(6, 0);
      QTest::mouseMove(s, p);
      if (s->value() == position) continue;
      ++bevaegelser;
      QCOMPARE(beregninger_.size(), foer + 1);
      QVERIFY(Felt("TextBar") != forrige);
      forrige = Felt("TextBar");
    }
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, p);
    QVERIFY(bevaegelser >= 5);
    QVERIFY(s->value() > 50);
  }

  // Typing, Backspace and Delete in a box leave its text as it was and move no slider, checked for
  // a derived box, a slider box and the focused start box.
  void typingIntoABoxChangesNothing() {
    Start();
    for (const QString& n : {QStringLiteral("TextLSek"), QStringLiteral("TextØ"), QStringLiteral("TextKrPerKubik")}) {
      auto* boks = Find<QLineEdit>(n);
      const QString foer = boks->text();
      boks->setFocus();
      QTest::keyClicks(boks, "123");
      QTest::keyClick(boks, Qt::Key_Backspace);
      QTest::keyClick(boks, Qt::Key_Delete);
      QCOMPARE(boks->text(), foer);
      QCOMPARE(Skyder("HScrollØ")->value(), 50);
    }
    // The text can still be selected for copying.
    auto* boks = Find<QLineEdit>("TextKrAr");
    boks->setFocus();
    QTest::keyClick(boks, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(boks->selectedText(), QStringLiteral("131.400,014"));
  }

  // All 16 boxes are read-only, frameless and reachable by Tab or click. Scroll bars inside menus
  // are left out. Group boxes and labels never take focus, and the alignment and accessible name
  // of a few sample controls are checked.
  void controlsTakeFocusAsDesigned() {
    Start();
    for (QLineEdit* boks : vindue_->findChildren<QLineEdit*>()) {
      QVERIFY(boks->isReadOnly());
      QVERIFY(!boks->hasFrame());
      QCOMPARE(boks->focusPolicy(), Qt::StrongFocus);
    }
    QCOMPARE(vindue_->findChildren<QLineEdit*>().size(), 16);
    for (QScrollBar* s : vindue_->findChildren<QScrollBar*>()) {
      if (s->parentWidget()->inherits("QMenu")) continue;
      QCOMPARE(s->focusPolicy(), Qt::StrongFocus);
    }
    for (QGroupBox* ramme : vindue_->findChildren<QGroupBox*>()) QCOMPARE(ramme->focusPolicy(), Qt::NoFocus);
    for (QLabel* etiket : vindue_->findChildren<QLabel*>()) QCOMPARE(etiket->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Find<QLineEdit>("TextAreal")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(Find<QLineEdit>("TextKrAr")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(Find<QLineEdit>("TextØ")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(Find<QLineEdit>("TextLMin")->accessibleName(), QStringLiteral("Liter/Min."));
    QCOMPARE(Skyder("HScrollØ")->accessibleName(), QStringLiteral("Angiv lækagehullets diameter i mm"));
  }

  // The pressure page step is 1, unlike the other two sliders, which matches the page-down row in
  // the key test.
  void slidersHaveTheirRangesAndSteps_data() {
    QTest::addColumn<QString>("navn");
    QTest::addColumn<int>("maksimum");
    QTest::addColumn<int>("pil");
    QTest::addColumn<int>("side");
    QTest::newRow("diameter") << "HScrollØ" << 1000 << 1 << 10;
    QTest::newRow("pressure") << "HScrollBar" << 100 << 1 << 1;
    QTest::newRow("price") << "HScrollKubikPris" << 5000 << 1 << 10;
  }
  void slidersHaveTheirRangesAndSteps() {
    QFETCH(QString, navn);
    QFETCH(int, maksimum);
    QFETCH(int, pil);
    QFETCH(int, side);
    Start();
    QScrollBar* s = Skyder(navn);
    QCOMPARE(s->orientation(), Qt::Horizontal);
    QCOMPARE(s->minimum(), 0);
    QCOMPARE(s->maximum(), maksimum);
    QCOMPARE(s->singleStep(), pil);
    QCOMPARE(s->pageStep(), side);
  }

  // The designer's entries; the leak report's two in Filer are the report tests'.
  void menusHaveTheirCaptionsAndNoShortcuts() {
    // '&' marks the Alt letter: Afslut and the Instillinger menu have none, and no action has a
    // shortcut key.
    Start();
    const QMap<QString, QString> titler{{"Afslut", "Afslut"},         {"Kalibrer", "&Kalibrer"},
                                        {"Sådangørdu", "&Sådan gør du"}, {"Grunddlag", "&Grunddlag"},
                                        {"Om", "&Om"}};
    for (auto it = titler.begin(); it != titler.end(); ++it) {
      auto* a = Find<QAction>(it.key());
      QVERIFY(a);
      QCOMPARE(a->text(), it.value());
      QVERIFY(a->shortcut().isEmpty());
    }
    QCOMPARE(Find<QMenu>("Filer")->title(), QStringLiteral("&Filer"));
    QCOMPARE(Find<QMenu>("Instillinger")->title(), QStringLiteral("Instillinger"));
    QCOMPARE(Find<QMenu>("Hjælp")->title(), QStringLiteral("&Hjælp"));
    const QList<QAction*> filer = Find<QMenu>("Filer")->actions();
    // The Instillinger submenu must come directly after Afslut in Filer.
    QCOMPARE(filer.indexOf(Find<QMenu>("Instillinger")->menuAction()), filer.indexOf(Find<QAction>("Afslut")) + 1);
    const QList<QAction*> hjaelp = Find<QMenu>("Hjælp")->actions();
    // Help has exactly three entries; the first and last are checked by name.
    QCOMPARE(hjaelp.size(), 3);
    QCOMPARE(hjaelp.at(0)->objectName(), QStringLiteral("Sådangørdu"));
    QCOMPARE(hjaelp.at(2)->objectName(), QStringLiteral("Om"));
  }

  // Alt+F reaches Filer through the '&' in its title, and the opened popup is closed so it does
  // not outlive the test.
  void altFOpensTheFileMenu() {
    Start();
    QTest::keyClick(vindue_, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("Filer"));
    QApplication::activePopupWidget()->close();
  }

  // Kalibrer must recalculate at least once, the last time with the unchanged start positions; any
  // window it leaves open is closed before cleanup.
  void kalibrerRecalculates() {
    Start();
    const auto foer = beregninger_.size();
    Find<QAction>("Kalibrer")->trigger();
    QVERIFY(beregninger_.size() >= foer + 1);
    QCOMPARE(beregninger_.back(), (Positioner{50, 50, 1000}));
    vesparo::test::CloseOtherWindows(vindue_);
  }

  // The circle repaints only its old and new box; what the screen shows after a shrink must
  // hold no trace of the larger circle.
  void aShrinkingCircleLeavesNoTrace() {
    Start();
    // Growing first paints the large circle; each 30 ms wait lets the repaint reach the screen
    // before the next step.
    Skyder("HScrollØ")->setValue(1000);
    QTest::qWait(30);
    Skyder("HScrollØ")->setValue(50);
    QTest::qWait(30);
    // What the window has on the screen, not a fresh rendering.
    QImage skaerm = vindue_->screen()->grabWindow(vindue_->winId()).toImage();
    QWidget* ramme = Find<QWidget>("FrameØ");
    // At position 50 the circle is small, so points 25 pixels right and 30 up from the centre must
    // show the frame's background. After growing to position 1000, the point 25 to the right must
    // show the fill, which proves the point lies inside the large circle.
    const QPoint midt = ramme->mapTo(vindue_, ramme->rect().center());
    const qreal dpr = skaerm.devicePixelRatio();
    // Logical positions are scaled by the device pixel ratio to index the grabbed image.
    auto farve = [&](QPoint p) { return QColor(skaerm.pixel((QPointF(p) * dpr).toPoint())); };
    QCOMPARE(farve(midt + QPoint(25, 0)), ramme->palette().color(QPalette::Window));
    QCOMPARE(farve(midt + QPoint(0, -30)), ramme->palette().color(QPalette::Window));
    Skyder("HScrollØ")->setValue(1000);
    QTest::qWait(30);
    skaerm = vindue_->screen()->grabWindow(vindue_->winId()).toImage();
    QCOMPARE(farve(midt + QPoint(25, 0)), vesparo::CirkelShape::kFyld);
  }

  // Opening an https or mailto address goes to the catcher instead of the system. The handlers are
  // removed before the comparison, so a failing check cannot leave them set. The mail label's
  // caption becomes a mailto address when clicked.
  void theMakersLinksOpenTheirAddresses() {
    UrlCatcher opfanger;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opfanger, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &opfanger, "Open");
    Start();
    auto* web = Find<vesparo::HyperlinkLabel>("VBCLNKHyperLinkWL2");
    auto* mail = Find<vesparo::HyperlinkLabel>("VBCLNKHyperLinkWL1");
    QCOMPARE(web->caption(), QStringLiteral("https://www.example.com"));
    QCOMPARE(mail->caption(), QStringLiteral("info@example.com"));
    QCOMPARE(mail->captionHot(), mail->caption());
    QTest::mouseClick(web, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(mail, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QCOMPARE(opfanger.opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.example.com")),
                                           QUrl(QStringLiteral("mailto:info@example.com"))}));
    // The contact line: the company in capitals, "Fon: ", the number and a trailing blank.
    QCOMPARE(Find<QLabel>("LblQN")->text(), QStringLiteral("QN VAND APS Fon: 12 34 56 78 "));
  }

  // Afslut is queued so that it fires inside the loop started below. It must end that loop with 0;
  // the five-second guard ends it with 99 instead, so a missing exit fails the test rather than
  // hanging it.
  void afslutEndsTheEventLoop() {
    Start();
    QTimer::singleShot(0, Find<QAction>("Afslut"), &QAction::trigger);
    QEventLoop loop;
    QTimer vagt;
    vagt.setSingleShot(true);
    connect(&vagt, &QTimer::timeout, &loop, [&] { loop.exit(99); });
    vagt.start(5000);
    QCOMPARE(loop.exec(), 0);
  }
};

VESPARO_TEST_MAIN(TestFrmVesparoMain)
#include "test_frm_vesparo_main.moc"
