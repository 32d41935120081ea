// What a screen reader is told about every window, through Qt's accessibility interfaces as
// the program installs them: each control's role and name, the status bar's six panels with
// the texts they show, and the links, which are links named by their captions whose action
// opens their addresses as a click does.
#include "tests/support/main_window.h"
#include "tests/support/test_main.h"
#include "tests/support/url_catcher.h"
#include "tests/support/windows.h"
#include "ui/calibration/calibration.h"
#include "ui/info/frm_om.h"
#include "ui/info/info_windows.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/application.h"
#include "ui/platform/status_bar.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <QRegularExpression>

#include <optional>

using namespace vesparo;
using R = QAccessible::Role;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QString Rollenavn(QAccessible::Role r) {
  return QString::fromLatin1(QAccessible::staticMetaObject.enumerator(QAccessible::staticMetaObject.indexOfEnumerator("Role")).valueToKey(r));
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

  std::optional<test::StartedMainWindow> startet_;
  frmVesparoMain* hoved_ = nullptr;
  test::UrlCatcher opfanger_;

  StatusBar* Statuslinje() { return hoved_->findChild<StatusBar*>(QStringLiteral("StatusBar1")); }

 private slots:
  void initTestCase() {
    startet_.emplace(test::Shown::Maximised);
    hoved_ = startet_->get();
    // Every window the menus open, as they open them. The About window is modal when the
    // menu opens it; shown here without its modal loop, it is the same window.
    QVERIFY(VisDialogKalibrering(hoved_));
    QVERIFY(VisSaadan(hoved_));
    QVERIFY(VisGrundlag(hoved_));
    auto* om = new frmOm(hoved_);
    om->setAttribute(Qt::WA_DeleteOnClose);
    om->show();
    for (const char* navn : {"DialogKalibrering", "frmSaadan", "frmGrundlag", "frmOm"}) {
      QVERIFY2(test::OpenWindow(QString::fromLatin1(navn)), navn);
      QVERIFY(QTest::qWaitForWindowExposed(test::OpenWindow(QString::fromLatin1(navn))));
    }
    // The desktop's handlers stand in for the browser and the mail program; they replace
    // the program's own opener for the schemes of the links.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opfanger_, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &opfanger_, "Open");
  }

  void cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    test::CloseOtherWindows(hoved_);
    startet_.reset();
    hoved_ = nullptr;
    test::RunDeferredDeletes();
  }

  void everyControlHasItsRoleAndName_data() {
    QTest::addColumn<QString>("vindue");
    QTest::addColumn<QString>("kontrol");  // empty: the window itself
    QTest::addColumn<QAccessible::Role>("rolle");
    QTest::addColumn<QString>("navn");

    auto raekke = [](const char* vindue, const char* kontrol, R rolle, const char* navn) {
      QTest::addRow("%s %s", vindue, *kontrol ? kontrol : "(window)")
          << QString::fromUtf8(vindue) << QString::fromUtf8(kontrol) << rolle << QString::fromUtf8(navn);
    };

    const char* m = "frmVesparoMain";
    raekke(m, "", R::Window, "QN-Vesparo");
    raekke(m, "Picture2", R::Graphic, "QN VAND ApS");
    raekke(m, "LblQN", R::StaticText, "QN VAND APS Fon: 12 34 56 78 ");
    raekke(m, "VBCLNKHyperLinkWL1", R::Link, "info@example.com");
    raekke(m, "VBCLNKHyperLinkWL2", R::Link, "https://www.example.com");
    // Every frame is named by its own caption.
    raekke(m, "FrameØ", R::Grouping, "Lækagehulstværsnit");
    raekke(m, "FrameTxtAreal", R::Grouping, "Areal i mm2 =");
    raekke(m, "FrameSkyder", R::Grouping, "Stil skyderne til de aktuelle inputs!");
    raekke(m, "Frame2", R::Grouping, "Angiv lækagehullets diameter i mm");
    raekke(m, "Frame1", R::Grouping, "Angiv trykket i Bar");
    raekke(m, "Frame3", R::Grouping, "Angiv kubikmeterpris i Kr.");
    raekke(m, "FrameEval", R::Grouping, "Beregnede værdier");
    // An input is named by its frame, a result box by the label beside it.
    raekke(m, "HScrollØ", R::ScrollBar, "Angiv lækagehullets diameter i mm");
    raekke(m, "TextØ", R::EditableText, "Angiv lækagehullets diameter i mm");
    raekke(m, "HScrollBar", R::ScrollBar, "Angiv trykket i Bar");
    raekke(m, "TextBar", R::EditableText, "Angiv trykket i Bar");
    raekke(m, "HScrollKubikPris", R::ScrollBar, "Angiv kubikmeterpris i Kr.");
    raekke(m, "TextKrPerKubik", R::EditableText, "Angiv kubikmeterpris i Kr.");
    raekke(m, "TextAreal", R::EditableText, "Areal i mm2");
    raekke(m, "TextLSek", R::EditableText, "Liter/Sek.");
    raekke(m, "TextKrSek", R::EditableText, "Kr./Sek");
    raekke(m, "TextLMin", R::EditableText, "Liter/Min.");
    raekke(m, "TextKrMin", R::EditableText, "Kr./Min.");
    raekke(m, "TextMH", R::EditableText, "M3/h");
    raekke(m, "TextKrH", R::EditableText, "Kr./h");
    raekke(m, "TextMD", R::EditableText, "M3/Døgn");
    raekke(m, "TextKrD", R::EditableText, "Kr./Døgn");
    raekke(m, "TextMM", R::EditableText, "M3/Md.");
    raekke(m, "TextKrMd", R::EditableText, "Kr./Md.");
    raekke(m, "TextMAr", R::EditableText, "M3/År");
    raekke(m, "TextKrAr", R::EditableText, "Kr./År");
    raekke(m, "LabelLSek", R::StaticText, "Liter/Sek. ");
    raekke(m, "LabelKrSek", R::StaticText, "Kr./Sek");
    raekke(m, "LabelLMin", R::StaticText, "Liter/Min.");
    raekke(m, "LabelKrMin", R::StaticText, "Kr./Min.");
    raekke(m, "LabelM3H", R::StaticText, "M3/h");
    raekke(m, "LabelKrH", R::StaticText, "Kr./h");
    raekke(m, "LabelM3D", R::StaticText, "M3/Døgn");
    raekke(m, "LabelKrD", R::StaticText, "Kr./Døgn");
    raekke(m, "LabelMM", R::StaticText, "M3/Md.");
    raekke(m, "LabelKrM", R::StaticText, "Kr./Md.");
    raekke(m, "LabelM3A", R::StaticText, "M3/År");
    raekke(m, "LabelKrA", R::StaticText, "Kr./År");
    raekke(m, "StatusBar1", R::StatusBar, "");
    // Menu entries, as the open menu tells a screen reader about them.
    raekke(m, "Udskriv", R::MenuItem, "Udskriv…");
    raekke(m, "GemSomPdf", R::MenuItem, "Gem som PDF…");
    raekke(m, "Afslut", R::MenuItem, "Afslut");

    const char* k = "DialogKalibrering";
    raekke(k, "", R::Dialog, "Kalibrering af lækagehullets størrelse på skærmen");
    raekke(k, "HScrollKalibreringW", R::ScrollBar, "Cirkelens diameter");

    const char* s = "frmSaadan";
    raekke(s, "", R::Window, "Sådan gør du");
    raekke(s, "Label2_0", R::StaticText, "Lækagehullet bliver vist i forkert størrelse. ");
    raekke(s, "Label1_0", R::StaticText, "Lækagehullets størrelse skal kalibreres.");
    raekke(s, "Label1_2", R::StaticText, "Indstilles fra: Filer - Indstillinger - Kalibrer.");
    raekke(s, "Label2_1", R::StaticText, "Hvordan indstilles scrollbarerne?");
    raekke(s, "Label1_1", R::StaticText,
           "Flyt curseren med musen hen til en af de små pile i enderne af scrollbaren, og hold den "
           "venstre musetast nede til den ønskede indstilling er opnået. Eller du kan trække skyderen "
           "med musen.");
    raekke(s, "Command2", R::PushButton, "Vend tilbage til Vesparo");

    const char* g = "frmGrundlag";
    raekke(g, "", R::Window, "Grundlag");
    raekke(g, "Label1", R::StaticText, "K-faktoren er af erfaringsmæssige årsager ændret i Vesparo til: 0.02971487");
    raekke(g, "Command1", R::PushButton, "Tilbage til Vesparo");

    const char* o = "frmOm";
    raekke(o, "", R::Dialog, "Om Vesparo");
    raekke(o, "lblTitle", R::StaticText, "Vesparo®");
    raekke(o, "lblVersion", R::StaticText, "Version 1.0.5");
    raekke(o, "lblDescription", R::StaticText,
           "Vesparo er et hjælpeværktøj til at beregne lækagetabet fra vandrør, dels i vandmængde, dels i "
           "Kr.\nParametre: Lækagehulsdiameter, tryk og vandpris, der indstilles individuelt på scrollbarer.");
    raekke(o, "Label1", R::StaticText, kOmOphavsret);
    raekke(o, "cmdOK", R::PushButton, "OK");
    raekke(o, "cmdSysInfo", R::PushButton, "System Info...");
  }
  void everyControlHasItsRoleAndName() {
    QFETCH(QString, vindue);
    QFETCH(QString, kontrol);
    QFETCH(QAccessible::Role, rolle);
    QFETCH(QString, navn);
    QWidget* v = test::OpenWindow(vindue);
    QVERIFY(v);
    QAccessibleInterface* i = nullptr;
    if (QWidget* w = kontrol.isEmpty() ? v : v->findChild<QWidget*>(kontrol)) {
      i = QAccessible::queryAccessibleInterface(w);
    } else if (auto* punkt = v->findChild<QAction*>(kontrol)) {
      // A menu entry is a child of its menu's interface, in the menu's order.
      auto* menu = qobject_cast<QMenu*>(punkt->associatedObjects().value(0));
      QVERIFY2(menu, qPrintable(kontrol));
      i = QAccessible::queryAccessibleInterface(menu)->child(static_cast<int>(menu->actions().indexOf(punkt)));
    }
    QVERIFY2(i && i->isValid(), qPrintable(kontrol));
    QCOMPARE(Rollenavn(i->role()), Rollenavn(rolle));
    QCOMPARE(i->text(QAccessible::Name), navn);
  }

  void theStatusBarReadsItsSixPanels() {
    StatusBar* bar = Statuslinje();
    QVERIFY(bar);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(i->childCount(), 6);
    // The clock turns over just after a new minute, on a coarse timer that may be up to half a
    // second late, and only while events are processed, which no test here has done since the
    // window opened. Once its due tick has run, the bar shows the minute of a moment between a
    // second before then and the end of the reading.
    const QDateTime lige = QDateTime::currentDateTime().addSecs(-1);
    QCoreApplication::processEvents();
    QStringList laest;
    for (int n = 0; n < 6; ++n) {
      QAccessibleInterface* panel = i->child(n);
      QVERIFY(panel && panel->isValid());
      QCOMPARE(Rollenavn(panel->role()), Rollenavn(R::StaticText));
      QCOMPARE(panel->parent(), i);
      QCOMPARE(i->indexOfChild(panel), n);
      QCOMPARE(i->child(n), panel);  // the same object every time a reader asks
      QVERIFY(!panel->state().invisible);
      // On the screen where the bar shows it.
      QVERIFY(panel->rect().intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
      laest << panel->text(QAccessible::Name);
    }
    QCOMPARE(laest[0], QStringLiteral("Skærmopløsningn: "));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+ \\* \\d+$")).match(laest[1]).hasMatch(), qPrintable(laest[1]));
    QCOMPARE(laest[2], QStringLiteral("Dato: "));
    QCOMPARE(laest[4], QStringLiteral("Tid: "));
    // The date and the time as the bar shows them now, in the user's short formats.
    // Just after a new minute (or day) began the bar may still show the one before.
    const QLocale l = QLocale::system();
    const QDateTime nu = QDateTime::currentDateTime();
    QVERIFY(laest[3] == l.toString(nu.date(), QLocale::ShortFormat) ||
            laest[3] == l.toString(lige.date(), QLocale::ShortFormat));
    const QString format = StatusBar::TimerOgMinutter(l);
    QVERIFY2(laest[5] == l.toString(nu.time(), format) || laest[5] == l.toString(lige.time(), format),
             qPrintable(laest[5]));
    // A panel's text as the window wrote it is what a reader hears.
    for (int n = 1; n <= 6; ++n) QCOMPARE(laest[n - 1], bar->PanelTekst(n));
  }

  void aLinkIsALinkWhoseActionOpensItsAddress_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("url");
    QTest::newRow("mail") << "VBCLNKHyperLinkWL1" << "mailto:info@example.com";
    QTest::newRow("web") << "VBCLNKHyperLinkWL2" << "https://www.example.com";
  }
  void aLinkIsALinkWhoseActionOpensItsAddress() {
    QFETCH(QString, link);
    QFETCH(QString, url);
    QWidget* w = hoved_->findChild<QWidget*>(link);
    QVERIFY(w);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QAccessibleActionInterface* handling = i->actionInterface();
    QVERIFY(handling);
    QCOMPARE(handling->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QVERIFY(i->state().linked);
    // Still no keyboard focus: the tab order ends before the links.
    QVERIFY(!i->state().focusable);
    QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    QCOMPARE(i->text(QAccessible::Description), url);
    opfanger_.opened.clear();
    handling->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opfanger_.opened, QList<QUrl>{QUrl(url)});
  }

  void theWindowsAreChildrenOfTheApplication() {
    // A screen reader starts from the application and finds the windows beneath it.
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(app);
    QStringList titler;
    for (int n = 0; n < app->childCount(); ++n) titler << app->child(n)->text(QAccessible::Name);
    for (const char* t : {"QN-Vesparo", "Kalibrering af lækagehullets størrelse på skærmen", "Sådan gør du",
                          "Grundlag", "Om Vesparo"})
      QVERIFY2(titler.contains(QString::fromUtf8(t)), qPrintable(titler.join(QLatin1String(" | "))));
  }
};

VESPARO_TEST_MAIN_WITH(vesparo::VesparoApplication, TestAccessibility)
#include "test_accessibility.moc"
