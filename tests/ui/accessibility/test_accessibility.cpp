// What a screen reader is told about every window, through Qt's accessibility interfaces as
// the program installs them: each control's role and name, the text boxes' whole texts, the
// scroll bars in their units, the menus, the status bar's six panels with the texts they
// show, and the links, which are links named by their captions whose action opens their
// addresses as a click does. F10 opens the menu bar; an action pressed by an assistive tool
// returns at once.
#include "tests/support/main_window.h"
#include "tests/support/test_main.h"
#include "tests/support/url_catcher.h"
#include "tests/support/window_registry.h"
#include "tests/support/windows.h"
#include "ui/info/frm_om.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/application.h"
#include "ui/platform/controls.h"
#include "ui/platform/status_bar.h"
#include "vesparo_version.h"

#include <QAccessible>
#include <QAction>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>

#include <optional>

using namespace vesparo;
using R = QAccessible::Role;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QString Rollenavn(QAccessible::Role r) {
  return QString::fromLatin1(QAccessible::staticMetaObject.enumerator(QAccessible::staticMetaObject.indexOfEnumerator("Role")).valueToKey(r));
}

// A menu entry is a child of its menu's interface, in the menu's order.
QAccessibleInterface* Menupunkt(QAction* punkt) {
  auto* menu = qobject_cast<QMenu*>(punkt->associatedObjects().value(0));
  if (!menu) return nullptr;
  return QAccessible::queryAccessibleInterface(menu)->child(static_cast<int>(menu->actions().indexOf(punkt)));
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

  std::optional<test::StartedMainWindow> startet_;
  frmVesparoMain* hoved_ = nullptr;
  test::UrlCatcher opfanger_;

  StatusBar* Statuslinje() { return hoved_->findChild<StatusBar*>(QStringLiteral("StatusBar1")); }

  // The open window by that name; opened again from the registry when a test before has
  // closed it.
  QWidget* Vindue(const QString& navn) {
    if (QWidget* w = test::OpenWindow(navn)) return w;
    const test::ProgramWindow* t = test::FindProgramWindow(navn);
    return t ? test::ShowWindow(*t, hoved_) : nullptr;
  }

 private slots:
  void initTestCase() {
    startet_.emplace(test::Shown::Maximised);
    hoved_ = startet_->get();
    // Every window the menus open, as they open them, owned by the main window. The About
    // window is modal when the menu opens it; shown here without its modal loop, it is the
    // same window.
    for (const test::ProgramWindow& vindue : test::ProgramWindows()) {
      QWidget* w = test::ShowWindow(vindue, hoved_);
      QVERIFY2(w, vindue.objectName);
      QCOMPARE(w->objectName(), QString::fromUtf8(vindue.objectName));
      if (w != hoved_) QCOMPARE(w->parentWidget(), hoved_);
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

  // A screen reader starts from the application and finds the windows beneath it, each
  // by its title and as what it is: the main window a window, every other one a dialog,
  // so that a reader reads a dialog's texts when it opens.
  void everyWindowIsAChildOfTheApplicationByItsTitle_data() { test::AddWindowRows(); }
  void everyWindowIsAChildOfTheApplicationByItsTitle() {
    QFETCH(QString, vindue);
    const test::ProgramWindow* t = test::FindProgramWindow(vindue);
    QVERIFY2(t, qPrintable(vindue));
    QWidget* v = Vindue(vindue);
    QVERIFY(v);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(v);
    QVERIFY(i && i->isValid());
    QCOMPARE(Rollenavn(i->role()), Rollenavn(t->role));
    QCOMPARE(i->text(QAccessible::Name), QString::fromUtf8(t->title));
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(app);
    QVERIFY(app->indexOfChild(i) >= 0);
    QCOMPARE(i->parent(), app);
  }

  // The accessibility bus test, in Python, reads the windows from a list of its own: the
  // registry's windows, in its order, each with its title, its role as the bus names it
  // and the caption of the menu entry that opens it as a screen reader reads it.
  void theBusTestsListOfWindowsIsTheRegistry() {
    QFile fil(test::WindowListPath());
    QVERIFY2(fil.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(fil.fileName()));
    QStringList liste;
    for (const QString& linje : QString::fromUtf8(fil.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      if (!linje.startsWith(QLatin1Char('#'))) liste << linje;
    QStringList registret;
    for (const test::ProgramWindow& t : test::ProgramWindows()) {
      QString punkt;
      if (*t.menuEntry) {
        auto* handling = hoved_->findChild<QAction*>(QString::fromUtf8(t.menuEntry));
        QVERIFY2(handling, t.menuEntry);
        QAccessibleInterface* i = Menupunkt(handling);
        QVERIFY2(i, t.menuEntry);
        punkt = i->text(QAccessible::Name);
      }
      registret << QStringList{QString::fromUtf8(t.objectName), QString::fromUtf8(t.title),
                               t.role == R::Window ? QStringLiteral("frame") : QStringLiteral("dialog"), punkt,
                               t.showWithoutModalLoop ? QStringLiteral("modal") : QStringLiteral("modeless")}
                         .join(QLatin1Char('\t'));
    }
    QCOMPARE(liste, registret);
  }

  // A window the menus open that the registry lacks would be left out of every test that
  // means every window: each entry of the main window's menus opens one, but Afslut and
  // "Føj til lækliste", which adds a row to the list.
  void theRegistryHoldsEveryWindowTheMenusOpen() {
    QStringList aabner;
    for (QMenu* menu : hoved_->findChildren<QMenu*>())
      for (QAction* punkt : menu->actions())
        if (!punkt->isSeparator() && !punkt->menu() && punkt->objectName() != QLatin1String("Afslut") &&
            punkt->objectName() != QLatin1String("FoejTilLaekliste"))
          aabner << punkt->objectName();
    QStringList registret;
    for (const test::ProgramWindow& t : test::ProgramWindows())
      if (*t.menuEntry) registret << QString::fromUtf8(t.menuEntry);
    aabner.sort();
    registret.sort();
    QCOMPARE(aabner, registret);
  }

  // One table per window of what each control exposes: its role, its name, and whether a
  // screen reader passes it over (a picture that only decorates).
  static void Kolonner() {
    QTest::addColumn<QString>("kontrol");
    QTest::addColumn<QAccessible::Role>("rolle");
    QTest::addColumn<QString>("navn");
    QTest::addColumn<bool>("skjult");
  }
  static void Raekke(const char* kontrol, R rolle, const char* navn, bool skjult = false) {
    QTest::addRow("%s", kontrol)
        << QString::fromUtf8(kontrol) << rolle << QString::fromUtf8(navn) << skjult;
  }
  void UdstillerSomITabellen(const char* vindue) {
    QFETCH(QString, kontrol);
    QFETCH(QAccessible::Role, rolle);
    QFETCH(QString, navn);
    QFETCH(bool, skjult);
    QWidget* v = Vindue(QString::fromLatin1(vindue));
    QVERIFY(v);
    QAccessibleInterface* i = nullptr;
    QWidget* w = v->findChild<QWidget*>(kontrol);
    if (w) {
      i = QAccessible::queryAccessibleInterface(w);
    } else if (auto* punkt = v->findChild<QAction*>(kontrol)) {
      i = Menupunkt(punkt);
    }
    QVERIFY2(i && i->isValid(), qPrintable(kontrol));
    QCOMPARE(Rollenavn(i->role()), Rollenavn(rolle));
    QCOMPARE(i->text(QAccessible::Name), navn);
    // A closed menu's entries are out of sight; every control is where it shows.
    if (w) QCOMPARE(bool(i->state().invisible), skjult);
  }

  void mainWindowExposes_data() {
    Kolonner();
    Raekke("Picture2", R::Graphic, "QN VAND ApS");
    Raekke("LblQN", R::StaticText, "QN VAND APS Fon: 12 34 56 78 ");
    Raekke("VBCLNKHyperLinkWL1", R::Link, "info@example.com");
    Raekke("VBCLNKHyperLinkWL2", R::Link, "https://www.example.com");
    // Every frame is named by its own caption.
    Raekke("FrameØ", R::Grouping, "Lækagehulstværsnit");
    Raekke("FrameTxtAreal", R::Grouping, "Areal i mm2 =");
    Raekke("FrameSkyder", R::Grouping, "Stil skyderne til de aktuelle inputs!");
    Raekke("Frame2", R::Grouping, "Angiv lækagehullets diameter i mm");
    Raekke("Frame1", R::Grouping, "Angiv trykket i Bar");
    Raekke("Frame3", R::Grouping, "Angiv kubikmeterpris i Kr.");
    Raekke("FrameEval", R::Grouping, "Beregnede værdier");
    // An input is named by its frame, a result box by the label beside it.
    Raekke("HScrollØ", R::ScrollBar, "Angiv lækagehullets diameter i mm");
    Raekke("TextØ", R::EditableText, "Angiv lækagehullets diameter i mm");
    Raekke("HScrollBar", R::ScrollBar, "Angiv trykket i Bar");
    Raekke("TextBar", R::EditableText, "Angiv trykket i Bar");
    Raekke("HScrollKubikPris", R::ScrollBar, "Angiv kubikmeterpris i Kr.");
    Raekke("TextKrPerKubik", R::EditableText, "Angiv kubikmeterpris i Kr.");
    Raekke("TextAreal", R::EditableText, "Areal i mm2");
    Raekke("TextLSek", R::EditableText, "Liter/Sek.");
    Raekke("TextKrSek", R::EditableText, "Kr./Sek");
    Raekke("TextLMin", R::EditableText, "Liter/Min.");
    Raekke("TextKrMin", R::EditableText, "Kr./Min.");
    Raekke("TextMH", R::EditableText, "M3/h");
    Raekke("TextKrH", R::EditableText, "Kr./h");
    Raekke("TextMD", R::EditableText, "M3/Døgn");
    Raekke("TextKrD", R::EditableText, "Kr./Døgn");
    Raekke("TextMM", R::EditableText, "M3/Md.");
    Raekke("TextKrMd", R::EditableText, "Kr./Md.");
    Raekke("TextMAr", R::EditableText, "M3/År");
    Raekke("TextKrAr", R::EditableText, "Kr./År");
    Raekke("LabelLSek", R::StaticText, "Liter/Sek. ");
    Raekke("LabelKrSek", R::StaticText, "Kr./Sek");
    Raekke("LabelLMin", R::StaticText, "Liter/Min.");
    Raekke("LabelKrMin", R::StaticText, "Kr./Min.");
    Raekke("LabelM3H", R::StaticText, "M3/h");
    Raekke("LabelKrH", R::StaticText, "Kr./h");
    Raekke("LabelM3D", R::StaticText, "M3/Døgn");
    Raekke("LabelKrD", R::StaticText, "Kr./Døgn");
    Raekke("LabelMM", R::StaticText, "M3/Md.");
    Raekke("LabelKrM", R::StaticText, "Kr./Md.");
    Raekke("LabelM3A", R::StaticText, "M3/År");
    Raekke("LabelKrA", R::StaticText, "Kr./År");
    Raekke("StatusBar1", R::StatusBar, "");
    // Menu entries, as the open menu tells a screen reader about them.
    Raekke("Udskriv", R::MenuItem, "Udskriv…");
    Raekke("GemSomPdf", R::MenuItem, "Gem som PDF…");
    Raekke("Afslut", R::MenuItem, "Afslut");
  }
  void mainWindowExposes() { UdstillerSomITabellen("frmVesparoMain"); }

  void calibrationDialogExposes_data() {
    Kolonner();
    Raekke("HScrollKalibreringW", R::ScrollBar, "Cirkelens diameter");
  }
  void calibrationDialogExposes() { UdstillerSomITabellen("DialogKalibrering"); }

  // A dialog, so that a screen reader reads its texts when it opens; each pictogram is
  // named by what it means.
  void howToWindowExposes_data() {
    Kolonner();
    Raekke("Image2_0", R::Graphic, "Spørgsmål");
    Raekke("Label2_0", R::StaticText, "Lækagehullet bliver vist i forkert størrelse. ");
    Raekke("Image1_0", R::Graphic, "Svar");
    Raekke("Label1_0", R::StaticText, "Lækagehullets størrelse skal kalibreres.");
    Raekke("Image3_0", R::Graphic, "Bemærk");
    Raekke("Label1_2", R::StaticText, "Indstilles fra: Filer - Indstillinger - Kalibrer.");
    Raekke("Image2_1", R::Graphic, "Spørgsmål");
    Raekke("Label2_1", R::StaticText, "Hvordan indstilles scrollbarerne?");
    Raekke("Image3_1", R::Graphic, "Svar");
    Raekke("Label1_1", R::StaticText,
           "Flyt curseren med musen hen til en af de små pile i enderne af scrollbaren, og hold den "
           "venstre musetast nede til den ønskede indstilling er opnået. Eller du kan trække skyderen "
           "med musen.");
    Raekke("Command2", R::PushButton, "Vend tilbage til Vesparo");
  }
  void howToWindowExposes() { UdstillerSomITabellen("frmSaadan"); }

  void basisWindowExposes_data() {
    Kolonner();
    Raekke("Image2", R::Graphic, "Bemærk");
    Raekke("Label1", R::StaticText, "K-faktoren er af erfaringsmæssige årsager ændret i Vesparo til: 0.02971487");
    Raekke("Command1", R::PushButton, "Tilbage til Vesparo");
    Raekke("Image1", R::Graphic, "Opslagsside: Udstrømning fra åbninger og huller");
  }
  void basisWindowExposes() { UdstillerSomITabellen("frmGrundlag"); }

  // The title is named with the version, so that both are heard when the window opens;
  // the program icon only decorates.
  void aboutWindowExposes_data() {
    Kolonner();
    Raekke("cmdOK", R::PushButton, "OK");
    Raekke("picIcon", R::Graphic, "", true);
    Raekke("cmdSysInfo", R::PushButton, "System Info...");
    Raekke("lblDescription", R::StaticText,
           "Vesparo er et hjælpeværktøj til at beregne lækagetabet fra vandrør, dels i vandmængde, dels i "
           "Kr.\nParametre: Lækagehulsdiameter, tryk og vandpris, der indstilles individuelt på scrollbarer.");
    Raekke("lblTitle", R::StaticText, QByteArray("Vesparo® Version ").append(kVersion).constData());
    Raekke("lblVersion", R::StaticText, QByteArray("Version ").append(kVersion).constData());
    Raekke("Label1", R::StaticText, kOmOphavsret);
  }
  void aboutWindowExposes() { UdstillerSomITabellen("frmOm"); }

  // The whole text of every box, in one run of text attributes: a screen reader that reads
  // a text run by run hears it all.
  void everyTextBoxReadsWhole() {
    const QList<FladTekstboks*> bokse = hoved_->findChildren<FladTekstboks*>();
    QCOMPARE(bokse.size(), 16);
    for (FladTekstboks* boks : bokse) {
      QAccessibleTextInterface* tekst = QAccessible::queryAccessibleInterface(boks)->textInterface();
      QVERIFY(tekst);
      const int n = tekst->characterCount();
      QVERIFY2(n > 0, qPrintable(boks->objectName()));
      QCOMPARE(tekst->text(0, n), boks->text());
      for (int offset : {0, n - 1, n}) {
        int start = -1, slut = -1;
        tekst->attributes(offset, &start, &slut);
        QCOMPARE(std::pair(start, slut), std::pair(0, n));
      }
      // The characters stand in the box, one after the other.
      const QRect foerste = tekst->characterRect(0);
      const QRect sidste = tekst->characterRect(n - 1);
      QVERIFY(QRect(boks->mapToGlobal(QPoint(0, 0)), boks->size()).contains(foerste.united(sidste)));
      QVERIFY(n == 1 || foerste.right() < sidste.left());
    }
  }

  // The value, range and step in the units the box beside the bar shows; a value set by an
  // assistive tool lands on the nearest step.
  void scrollBarsReadInTheirUnits_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QList<double>>("vaerdier");  // value, minimum, maximum, step
    QTest::addColumn<QString>("tekst");
    QTest::newRow("diameter, mm") << "HScrollØ" << QList<double>{5, 0, 100, 0.1} << "5";
    QTest::newRow("pressure, bar") << "HScrollBar" << QList<double>{5, 0, 10, 0.1} << "5";
    QTest::newRow("price, kr") << "HScrollKubikPris" << QList<double>{10, 0, 50, 0.01} << "10";
  }
  void scrollBarsReadInTheirUnits() {
    QFETCH(QString, bar);
    QFETCH(QList<double>, vaerdier);
    QFETCH(QString, tekst);
    auto* skyder = hoved_->findChild<Rullebjaelke*>(bar);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(skyder);
    QAccessibleValueInterface* v = i->valueInterface();
    QVERIFY(v);
    QCOMPARE((QList<double>{v->currentValue().toDouble(), v->minimumValue().toDouble(),
                            v->maximumValue().toDouble(), v->minimumStepSize().toDouble()}),
             vaerdier);
    QCOMPARE(i->text(QAccessible::Value), tekst);
    const int foer = skyder->value();
    QTest::keyClick(skyder, Qt::Key_Right);
    QCOMPARE(v->currentValue().toDouble(), vaerdier[0] + vaerdier[3]);
    v->setCurrentValue(vaerdier[0]);
    QCOMPARE(skyder->value(), foer);
  }

  // A menu entry that opens a menu is a menu itself, and each entry is found again where
  // its menu lists it.
  void theMenusReadAsMenus() {
    QAccessibleInterface* linje = QAccessible::queryAccessibleInterface(hoved_->menuBar());
    auto indhold = [](QAccessibleInterface* holder) {
      QStringList ud;
      for (int n = 0; n < holder->childCount(); ++n) {
        QAccessibleInterface* punkt = holder->child(n);
        ud << punkt->text(QAccessible::Name) + QLatin1Char(' ') + Rollenavn(punkt->role());
        if (holder->indexOfChild(punkt) != n || punkt->parent() != holder) ud << QStringLiteral("(lost)");
      }
      return ud;
    };
    QCOMPARE(indhold(linje), (QStringList{"Filer PopupMenu", "Hjælp PopupMenu"}));
    QAccessibleInterface* filer = linje->child(0)->child(0);
    QCOMPARE(filer->object(), hoved_->findChild<QMenu*>(QStringLiteral("Filer")));
    QCOMPARE(filer->parent(), linje->child(0));
    QCOMPARE(indhold(filer), (QStringList{"Udskriv… MenuItem", "Gem som PDF… MenuItem", " Separator",
                                          "Føj til lækliste MenuItem", "Lækliste… MenuItem", " Separator",
                                          "Afslut MenuItem", "Instillinger PopupMenu"}));
    QCOMPARE(indhold(filer->child(7)->child(0)), QStringList{"Kalibrer MenuItem"});
    QCOMPARE(indhold(linje->child(1)->child(0)),
             (QStringList{"Sådan gør du MenuItem", "Grunddlag MenuItem", "Om MenuItem"}));
  }

  // Voice control and switch access press an entry through its accessible action; the
  // press returns at once, and the modal About window opens right after, from the event
  // loop.
  void anEntryPressedByAnAssistiveToolReturnsAtOnce() {
    auto* om = hoved_->findChild<QAction*>(QStringLiteral("Om"));
    QAccessibleActionInterface* handling = QAccessible::queryAccessibleInterface(om)->actionInterface();
    QCOMPARE(handling->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The About window the tables read, shown without its modal loop, goes first.
    if (QWidget* tabellens = test::OpenWindow(QStringLiteral("frmOm"))) tabellens->close();
    test::RunDeferredDeletes();
    bool saaVinduet = false;
    QTimer lukker;
    connect(&lukker, &QTimer::timeout, this, [&] {
      if (QWidget* vindue = test::OpenWindow(QStringLiteral("frmOm")); vindue && vindue->isModal()) {
        saaVinduet = true;
        vindue->close();
      }
    });
    lukker.start(10);
    handling->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!test::OpenWindow(QStringLiteral("frmOm")));
    QTRY_VERIFY(saaVinduet);
  }

  // F10 opens the menu bar on its first menu, with the first entry chosen, in every window
  // that has one; F10 again closes it. A bar whose first entry is a command chooses it on
  // the bar, until Escape leaves the bar.
  void f10OpensTheMenuBar_data() {
    test::AddWindowRows([](const test::ProgramWindow& t) { return t.firstOnMenuBar != nullptr; });
  }
  void f10OpensTheMenuBar() {
    QFETCH(QString, vindue);
    const test::ProgramWindow* t = test::FindProgramWindow(vindue);
    QVERIFY2(t, qPrintable(vindue));
    QWidget* v = Vindue(vindue);
    QVERIFY(v);
    v->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v));
    QMenuBar* linje = v->findChild<QMenuBar*>();
    QVERIFY(linje);
    QAction* foerste = linje->actions().constFirst();
    QCOMPARE(foerste->text().remove(QLatin1Char('&')), QString::fromUtf8(t->firstOnMenuBar));
    QCOMPARE(foerste->menu() != nullptr, t->firstOnMenuBarIsMenu);
    QWidget* fokus = v->focusWidget() ? v->focusWidget() : v;
    QTest::keyClick(fokus, Qt::Key_F10);
    QCOMPARE(linje->activeAction(), foerste);
    if (t->firstOnMenuBarIsMenu) {
      QMenu* menu = foerste->menu();
      QTRY_VERIFY(menu->isVisible());
      QCOMPARE(menu->activeAction(), menu->actions().constFirst());
      QTest::keyClick(menu, Qt::Key_F10);
      QTRY_VERIFY(!menu->isVisible());
    } else {
      QTest::keyClick(linje, Qt::Key_Escape);
      QCOMPARE(linje->activeAction(), nullptr);
    }
  }

  // The windows the registry lists without a menu bar have none: F10 has nothing to open.
  void theOtherWindowsHaveNoMenuBar_data() {
    test::AddWindowRows([](const test::ProgramWindow& t) { return t.firstOnMenuBar == nullptr; });
  }
  void theOtherWindowsHaveNoMenuBar() {
    QFETCH(QString, vindue);
    QWidget* v = Vindue(vindue);
    QVERIFY(v);
    QCOMPARE(v->findChild<QMenuBar*>(), nullptr);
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
    QVERIFY(i->state().focusable);
    QCOMPARE(i->text(QAccessible::Description), url);
    opfanger_.opened.clear();
    handling->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(opfanger_.opened, QList<QUrl>{QUrl(url)});
  }

};

VESPARO_TEST_MAIN_WITH(vesparo::VesparoApplication, TestAccessibility)
#include "test_accessibility.moc"
