// The leak list window as a user works it from the keyboard, offscreen, with the main window
// that owns the list: a leak added with the menu's shortcut, the list opened with its own,
// the place edited in place with F2, the duration edited as days or a start date, the rows
// sorted by cost per year, a row chosen with Enter (the main window's scroll bars follow),
// a row removed with Delete after a question and brought back, Tab through the table and
// the buttons, the arrows through the rows. The checks read the cells' texts as the table
// shows them, the totals row's exactly, and the list as it is kept in the data folder.
#include "model/loss.h"
#include "model/number_text.h"
#include "tests/support/main_window.h"
#include "tests/support/message_catcher.h"
#include "tests/support/test_main.h"
#include "tests/support/windows.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/application.h"
#include "ui/platform/table.h"
#include "ui/survey/frm_laekliste.h"
#include "ui/survey/frm_laekliste_layout.h"
#include "ui/survey/leak_list_model.h"
#include "survey/survey_file.h"

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>

#include <optional>

using namespace vesparo;
using namespace vesparo::laekliste;

namespace {

struct Positioner {
  int d, b, p;
};

// The list as the program keeps it in the data folder, read as the next start reads it.
QString KeptPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/laekliste.laekliste");
}

// Until the store writes the kept list, there is no file to check.
Laekliste KeptList() {
  GemtListe kept(KeptPath());
  kept.Indlaes(IDag());
  return kept.Liste();
}

QString Three(double x) { return QString::fromStdString(TreDecimaler(x, DanskeSeparatorer())); }

}  // namespace

class TestLaekliste : public QObject {
  Q_OBJECT

  std::optional<test::StartedMainWindow> startet_;
  frmVesparoMain* hoved_ = nullptr;

  void SetBars(Positioner p) {
    hoved_->findChild<QScrollBar*>(QStringLiteral("HScrollØ"))->setValue(p.d);
    hoved_->findChild<QScrollBar*>(QStringLiteral("HScrollBar"))->setValue(p.b);
    hoved_->findChild<QScrollBar*>(QStringLiteral("HScrollKubikPris"))->setValue(p.p);
  }
  QList<int> Bars() const {
    return {hoved_->findChild<QScrollBar*>(QStringLiteral("HScrollØ"))->value(),
            hoved_->findChild<QScrollBar*>(QStringLiteral("HScrollBar"))->value(),
            hoved_->findChild<QScrollBar*>(QStringLiteral("HScrollKubikPris"))->value()};
  }

  // Filer > Føj til lækliste by its shortcut, with the main window active.
  void AddWithShortcut(Positioner p) {
    hoved_->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == hoved_; }, 3000));
    SetBars(p);
    QTest::keyClick(hoved_, Qt::Key_T, Qt::ControlModifier);
  }

  // Filer > Lækliste… by its shortcut.
  frmLaekliste* OpenList() {
    hoved_->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == hoved_; }, 3000)) return nullptr;
    QTest::keyClick(hoved_, Qt::Key_L, Qt::ControlModifier);
    auto* w = qobject_cast<frmLaekliste*>(test::OpenWindow(QStringLiteral("frmLaekliste")));
    // The window is shown from the event loop once the shortcut is done, and activated then.
    if (!w || !QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 3000)) return nullptr;
    return w;
  }

  static Tabel* Table(frmLaekliste* w) { return w->grdLaekager(); }
  static QString Cell(frmLaekliste* w, int raekke, int kolonne) {
    return Table(w)->model()->index(raekke, kolonne).data().toString();
  }
  static QStringList Row(frmLaekliste* w, int raekke) {
    QStringList r;
    for (int k = 0; k < kAntalKolonner; ++k) r << Cell(w, raekke, k);
    return r;
  }
  static QStringList Column(frmLaekliste* w, int kolonne) {
    QStringList c;
    for (int r = 0; r < Table(w)->model()->rowCount(); ++r) c << Cell(w, r, kolonne);
    return c;
  }
  static QPushButton* Button(frmLaekliste* w, const char* navn) {
    return w->findChild<QPushButton*>(QString::fromLatin1(navn));
  }

  // F2 on the current row's cell of `kolonne`, the text typed over it, Enter.
  static void EditWithF2(frmLaekliste* w, int kolonne, const QString& tekst) {
    Tabel* t = Table(w);
    t->setCurrentIndex(t->model()->index(t->AktuelRaekke(), kolonne));
    QTest::keyClick(t, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != t);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, tekst);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the edit from the event loop.
    QTRY_VERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == t);
  }

 private slots:
  void init() {
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    startet_.emplace();
    hoved_ = startet_->get();
  }

  void cleanup() {
    test::CloseOtherWindows(hoved_);
    startet_.reset();
    hoved_ = nullptr;
    test::RunDeferredDeletes();
  }

  // Ctrl+T adds the leak as the scroll bars set it, as the main window shows its figures;
  // Ctrl+L opens the list, one row per leak in the order added, and the totals row last.
  void theMenuShortcutsAddTheLeakAsSetAndOpenTheList() {
    AddWithShortcut({333, 77, 1234});
    AddWithShortcut({50, 50, 1000});
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Lækliste"));
    QCOMPARE(w->parentWidget(), hoved_);
    QCOMPARE(Table(w)->model()->rowCount(), 3);
    // The figures of the main window's boxes at 33,3 mm, 7,7 bar and 12,34 kr.
    QCOMPARE(Row(w, 0), (QStringList{"1", "", "33,3", "7,7", "12,34", "1.376,096", "723.276,290", "8.925.229,421",
                                     "", "", ""}));
    // The second as the window shows it now, at the start values.
    QStringList anden{"2", "", "5", "5", "10"};
    for (const char* boks : {"TextLMin", "TextMAr", "TextKrAr"})
      anden << hoved_->findChild<QLineEdit*>(QString::fromUtf8(boks))->text();
    anden << "" << "" << "";
    QCOMPARE(Row(w, 1), anden);
    QCOMPARE(Cell(w, 2, KolNr), QStringLiteral("I alt"));
    // A row added while the list is open appears at once, as the current row.
    AddWithShortcut({1000, 100, 5000});
    QCOMPARE(Table(w)->model()->rowCount(), 4);
    QCOMPARE(Cell(w, 2, KolDiameter), QStringLiteral("100"));
    QCOMPARE(Table(w)->AktuelRaekke(), 2);
    const Laekliste kept = KeptList();
    QCOMPARE(kept.raekker.size(), std::size_t(3));
    QCOMPARE(kept.raekker[0].d, std::int16_t(333));
    QCOMPARE(kept.raekker[2].p, std::int16_t(5000));
  }

  // Each total is the sum of the rows' unrounded figures, rounded once: the rows here show
  // 0,775 and 1,743 litres a minute, whose sum as shown would be 2,518.
  void theTotalsRowSumsTheUnroundedFigures() {
    AddWithShortcut({10, 30, 1000});
    AddWithShortcut({15, 30, 1000});
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    QCOMPARE(Column(w, KolLMin), (QStringList{"0,775", "1,743", "2,517"}));
    double m3 = 0, kr = 0;
    for (int d : {10, 15}) {
      m3 += BeregnTab(std::int16_t(d), 30, 1000).MAr;
      kr += BeregnTab(std::int16_t(d), 30, 1000).KrAr;
    }
    QCOMPARE(Cell(w, 2, KolM3Aar), Three(m3));
    QCOMPARE(Cell(w, 2, KolKrAar), Three(kr));
    QCOMPARE(Cell(w, 2, KolNr), QStringLiteral("I alt"));
    // Nothing so far is known: the totals so far are empty, and the count says why.
    QCOMPARE(Cell(w, 2, KolM3Indtil), QString());
    QCOMPARE(Cell(w, 2, KolVarighed), QStringLiteral("kendt for 0 af 2"));
    // With one duration known, the sums so far are that row's.
    EditWithF2(w, KolVarighed, QStringLiteral("7"));
    QCOMPARE(Cell(w, 2, KolM3Indtil), Three(BeregnTab(10, 30, 1000).MD * 7));
    QCOMPARE(Cell(w, 2, KolVarighed), QStringLiteral("kendt for 1 af 2"));
  }

  // F2 edits the place of the current row wherever the current cell is; the text stays
  // with the row and is kept.
  void f2EditsThePlace() {
    AddWithShortcut({50, 50, 1000});
    AddWithShortcut({80, 40, 1500});
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    QTest::keyClick(Table(w), Qt::Key_Down);
    QCOMPARE(Table(w)->AktuelRaekke(), 1);
    Table(w)->setCurrentIndex(Table(w)->model()->index(1, KolKrAar));
    QTest::keyClick(Table(w), Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != Table(w));
    QTest::keyClicks(editor, QStringLiteral("Kælder, stophane"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(Column(w, KolSted), (QStringList{"", "Kælder, stophane", ""}));
    QCOMPARE(QApplication::focusWidget(), Table(w));
    QCOMPARE(KeptList().raekker.at(1).sted, std::string("Kælder, stophane"));
  }

  // The duration as days or a start date; the figures so far follow. A start date after
  // today, or a text that is neither, is refused with a Danish message and changes nothing.
  void durationIsEditedAsDaysOrAStartDate_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("vist");
    QTest::addColumn<int>("dage");     // -1: nothing so far
    QTest::addColumn<QString>("besked");  // a part of the message, empty for none
    const auto idag = std::chrono::sys_days(IDag());
    auto dato = [](std::chrono::sys_days d) {
      const std::chrono::year_month_day ymd(d);
      return QStringLiteral("%1-%2-%3")
          .arg(unsigned(ymd.day()), 2, 10, QLatin1Char('0'))
          .arg(unsigned(ymd.month()), 2, 10, QLatin1Char('0'))
          .arg(int(ymd.year()));
    };
    QTest::newRow("thirty days") << "30" << "30 dage" << 30 << "";
    QTest::newRow("one day") << "1" << "1 dag" << 1 << "";
    QTest::newRow("zero days") << "0" << "0 dage" << 0 << "";
    const QString tiDageSiden = dato(idag - std::chrono::days(10));
    QTest::newRow("start date ten days ago") << tiDageSiden << "fra " + tiDageSiden << 10 << "";
    QTest::newRow("start date today") << dato(idag) << "fra " + dato(idag) << 0 << "";
    const QString imorgen = dato(idag + std::chrono::days(1));
    QTest::newRow("start date tomorrow") << imorgen << "" << -1 << "Startdatoen " + imorgen + " ligger efter i dag";
    QTest::newRow("no date") << "31-02-2024" << "" << -1 << "Datoen 31-02-2024 findes ikke";
    QTest::newRow("neither") << "en uge" << "" << -1 << "»en uge« er hverken et antal dage eller en startdato";
  }
  void durationIsEditedAsDaysOrAStartDate() {
    QFETCH(QString, tekst);
    QFETCH(QString, vist);
    QFETCH(int, dage);
    QFETCH(QString, besked);
    AddWithShortcut({333, 77, 1234});
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    test::MessageCatcher beskeder;
    EditWithF2(w, KolVarighed, tekst);
    QCOMPARE(Cell(w, 0, KolVarighed), vist);
    const TabResultat r = BeregnTab(333, 77, 1234);
    QCOMPARE(Cell(w, 0, KolM3Indtil), dage < 0 ? QString() : Three(r.MD * dage));
    QCOMPARE(Cell(w, 0, KolKrIndtil), dage < 0 ? QString() : Three(r.KrD * dage));
    QCOMPARE(Cell(w, 1, KolM3Indtil), dage < 0 ? QString() : Three(r.MD * dage));
    if (besked.isEmpty()) {
      QTest::qWait(20);
      QCOMPARE(beskeder.count(), 0);
    } else {
      QTRY_COMPARE(beskeder.count(), 1);
      QVERIFY2(beskeder.messages()[0].text.contains(besked), qPrintable(beskeder.messages()[0].text));
    }
  }

  // The sort button (Alt+S) puts the costliest leak per year first; the numbers are the
  // new positions.
  void sortPutsTheCostliestPerYearFirst() {
    for (Positioner p : {Positioner{50, 50, 1000}, Positioner{333, 77, 1234}, Positioner{100, 20, 800}})
      AddWithShortcut(p);
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    // An access key clicks its button as a click shows it: a moment later.
    QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(Column(w, KolDiameter), (QStringList{"33,3", "10", "5", ""}));
    QCOMPARE(Column(w, KolNr), (QStringList{"1", "2", "3", "I alt"}));
    QCOMPARE(Cell(w, 0, KolKrAar), QStringLiteral("8.925.229,421"));
    QCOMPARE(KeptList().raekker.at(0).d, std::int16_t(333));
  }

  // Arrowing through the rows reads them and leaves the main window alone; Enter chooses
  // the current row, and a double-click does too: the scroll bars go to its leak.
  void choosingARowSetsTheMainWindowsScrollBars() {
    AddWithShortcut({333, 77, 1234});
    AddWithShortcut({100, 20, 800});
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    QCOMPARE(Bars(), (QList<int>{100, 20, 800}));
    QCOMPARE(Table(w)->AktuelRaekke(), 0);
    QTest::keyClick(Table(w), Qt::Key_Down);
    QTest::keyClick(Table(w), Qt::Key_Up);
    QCOMPARE(Bars(), (QList<int>{100, 20, 800}));
    QTest::keyClick(Table(w), Qt::Key_Return);
    QCOMPARE(Bars(), (QList<int>{333, 77, 1234}));
    QCOMPARE(hoved_->findChild<QLineEdit*>(QStringLiteral("TextKrAr"))->text(), QStringLiteral("8.925.229,421"));
    // The totals row is no leak: Enter there changes nothing.
    Table(w)->SaetAktuelRaekke(2);
    QTest::keyClick(Table(w), Qt::Key_Return);
    QCOMPARE(Bars(), (QList<int>{333, 77, 1234}));
    Tabel* t = Table(w);
    const QRect celle = t->visualRect(t->model()->index(1, KolSted));
    // A double-click as the mouse gives it: a click, then the second press.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, celle.center());
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, celle.center());
    QCOMPARE(Bars(), (QList<int>{100, 20, 800}));
  }

  // Delete asks first; No keeps the row, Yes removes it, and "Fortryd fjern" (Alt+O) brings
  // it back at its place.
  void deleteAsksAndRemovesAndUndoBringsTheRowBack() {
    for (Positioner p : {Positioner{50, 50, 1000}, Positioner{333, 77, 1234}, Positioner{100, 20, 800}})
      AddWithShortcut(p);
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    QTest::keyClick(Table(w), Qt::Key_Down);
    EditWithF2(w, KolSted, QStringLiteral("Køkken"));
    QVERIFY(!Button(w, "cmdFortryd")->isEnabled());
    {
      test::MessageCatcher nej(QMessageBox::No);
      QTest::keyClick(Table(w), Qt::Key_Delete);
      QTRY_COMPARE(nej.count(), 1);
      QCOMPARE(nej.messages()[0].text, QStringLiteral("Fjern lækage nr. 2 (Køkken) fra listen?"));
      QCOMPARE(nej.messages()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    }
    QCOMPARE(Column(w, KolDiameter), (QStringList{"5", "33,3", "10", ""}));
    {
      test::MessageCatcher ja(QMessageBox::Yes);
      QTest::keyClick(Table(w), Qt::Key_Delete);
      QTRY_COMPARE(ja.count(), 1);
    }
    QCOMPARE(Column(w, KolDiameter), (QStringList{"5", "10", ""}));
    QCOMPARE(Column(w, KolNr), (QStringList{"1", "2", "I alt"}));
    QCOMPARE(Table(w)->AktuelRaekke(), 1);
    QCOMPARE(Cell(w, 2, KolKrAar), Three(BeregnTab(50, 50, 1000).KrAr + BeregnTab(100, 20, 800).KrAr));
    QVERIFY(Button(w, "cmdFortryd")->isEnabled());
    // The offscreen platform has no window manager to give the window back its activation
    // when the question closes.
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
    QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(Column(w, KolDiameter), (QStringList{"5", "33,3", "10", ""}));
    QCOMPARE(Column(w, KolSted), (QStringList{"", "Køkken", "", ""}));
    QCOMPARE(Table(w)->AktuelRaekke(), 1);
    QVERIFY(!Button(w, "cmdFortryd")->isEnabled());
    QCOMPARE(KeptList().raekker.size(), std::size_t(3));
  }

  // Sorting and a new duration change the list but are no removal: "Fortryd fjern" still
  // brings back the row removed before them.
  void sortAndDurationKeepTheUndoOfTheLastRemoval() {
    for (Positioner p : {Positioner{50, 50, 1000}, Positioner{333, 77, 1234}, Positioner{100, 20, 800}})
      AddWithShortcut(p);
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    QTest::keyClick(Table(w), Qt::Key_Down);
    QTest::keyClick(Table(w), Qt::Key_Down);
    {
      test::MessageCatcher ja(QMessageBox::Yes);
      QTest::keyClick(Table(w), Qt::Key_Delete);
      QTRY_COMPARE(ja.count(), 1);
    }
    QCOMPARE(Column(w, KolDiameter), (QStringList{"5", "33,3", ""}));
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
    QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(Column(w, KolDiameter), (QStringList{"33,3", "5", ""}));
    EditWithF2(w, KolVarighed, QStringLiteral("5"));
    QCOMPARE(Cell(w, Table(w)->AktuelRaekke(), KolVarighed), QStringLiteral("5 dage"));
    QVERIFY(Button(w, "cmdFortryd")->isEnabled());
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
    QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(Column(w, KolDiameter), (QStringList{"33,3", "5", "10", ""}));
    QCOMPARE(KeptList().raekker.size(), std::size_t(3));
  }

  // Tab reaches the table and then every button that can be pressed, in their order, and
  // comes back to the table.
  void tabReachesTheTableAndTheButtons() {
    AddWithShortcut({50, 50, 1000});
    AddWithShortcut({100, 20, 800});
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    QCOMPARE(QApplication::focusWidget(), Table(w));
    QStringList raekkefoelge;
    for (int n = 0; n < 8; ++n) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      raekkefoelge << QApplication::focusWidget()->objectName();
    }
    // Fortryd fjern has nothing to undo yet.
    QCOMPARE(raekkefoelge, (QStringList{"cmdSorter", "cmdFjern", "cmdGemSom", "cmdAabn", "cmdEksporter",
                                        "cmdStedsnavn", "cmdLuk", "grdLaekager"}));
  }

  // Down and Up move through the rows, the totals row last; the current row is selected.
  void arrowsMoveThroughTheRowsToTheTotals() {
    AddWithShortcut({50, 50, 1000});
    AddWithShortcut({100, 20, 800});
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    QList<int> raekker;
    for (int n = 0; n < 3; ++n) {
      QTest::keyClick(Table(w), Qt::Key_Down);
      raekker << Table(w)->AktuelRaekke();
    }
    QTest::keyClick(Table(w), Qt::Key_Up);
    raekker << Table(w)->AktuelRaekke();
    QCOMPARE(raekker, (QList<int>{1, 2, 2, 1}));
    QCOMPARE(Table(w)->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(Table(w)->selectionModel()->selectedRows().first().row(), 1);
  }

  // A screen reader hears each cell with its column's header, and the totals row by its
  // row header "I alt"; the table by its name.
  // The header cells Qt hands out, given to its accessibility cache as the screen reader's
  // bridge gives every interface it passes on (QAccessible::uniqueId): Qt 6.4 makes them
  // without keeping them, and the cache is what frees them.
  static QList<QAccessibleInterface*> Kept(const QList<QAccessibleInterface*>& celler) {
    for (QAccessibleInterface* c : celler) QAccessible::uniqueId(c);
    return celler;
  }

  void aScreenReaderHearsTheColumnsAndTheTotals() {
    AddWithShortcut({333, 77, 1234});
    frmLaekliste* w = OpenList();
    QVERIFY(w);
    QAccessibleInterface* tabel = QAccessible::queryAccessibleInterface(Table(w));
    QVERIFY(tabel && tabel->tableInterface());
    QCOMPARE(tabel->text(QAccessible::Name), QStringLiteral("Lækager"));
    QAccessibleTableInterface* t = tabel->tableInterface();
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(t->columnCount(), int(kAntalKolonner));
    QStringList overskrifter;
    for (int k = 0; k < kAntalKolonner; ++k) {
      QAccessibleInterface* celle = t->cellAt(0, k);
      QVERIFY(celle && celle->tableCellInterface());
      const QList<QAccessibleInterface*> hoved = Kept(celle->tableCellInterface()->columnHeaderCells());
      QCOMPARE(hoved.size(), 1);
      overskrifter << hoved[0]->text(QAccessible::Name);
    }
    QCOMPARE(overskrifter, (QStringList{"Nr.", "Sted", "Diameter (mm)", "Tryk (bar)", "Pris (kr./m³)", "Liter/min.",
                                        "m³/år", "kr./år", "Varighed", "m³ indtil nu", "kr. indtil nu"}));
    QCOMPARE(t->cellAt(0, KolKrAar)->text(QAccessible::Name), QStringLiteral("8.925.229,421"));
    QAccessibleInterface* sum = t->cellAt(1, KolKrAar);
    QCOMPARE(sum->text(QAccessible::Name), QStringLiteral("8.925.229,421"));
    const QList<QAccessibleInterface*> raekkehoved = Kept(sum->tableCellInterface()->rowHeaderCells());
    QCOMPARE(raekkehoved.size(), 1);
    QCOMPARE(raekkehoved[0]->text(QAccessible::Name), QStringLiteral("I alt"));
    QCOMPARE(Kept(t->cellAt(0, 0)->tableCellInterface()->rowHeaderCells()).value(0)->text(QAccessible::Name),
             QStringLiteral("1"));
  }
};

VESPARO_TEST_MAIN_WITH(vesparo::VesparoApplication, TestLaekliste)
#include "test_laekliste.moc"
