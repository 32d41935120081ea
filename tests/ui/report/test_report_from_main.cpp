// The leak report as the user reaches it from the main window: Filer holds "Udskriv…" (Ctrl+P)
// and "Gem som PDF…" above Afslut, set off by a separator (what a screen reader is told of
// them is in the accessibility test's table); the PDF saved from the menu holds every text
// of the window's sixteen boxes in its place, in the user's number format (this program runs
// once with Danish and once with English regional settings); Ctrl+P opens the print preview
// at once.
#include "tests/support/fail.h"
#include "tests/support/main_window.h"
#include "tests/support/message_catcher.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/test_main.h"
#include "tests/support/windows.h"
#include "tests/ui/report/report_page.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/main/main_window_layout.h"
#include "ui/platform/application.h"
#include "ui/report/report_dialogs.h"
#include "survey/survey_file.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>

using namespace vesparo;

namespace {

// The sixteen boxes (TextØ, TextBar, TextKrPerKubik, TextAreal, then TextLSek to TextKrAr)
// at 33,3 mm, 7,7 bar and 12,34 kr. pr. m³.
const QStringList kDanskeTekster{
    "33,3", "7,7", "12,34", "870,920",
    "22,935", "0,283", "1.376,096", "16,981",
    "82,566", "1.018,862", "1.981,579", "24.452,683",
    "60.273,024", "743.769,118", "723.276,290", "8.925.229,421"};
const QStringList kEngelskeTekster{
    "33.3", "7.7", "12.34", "870.920",
    "22.935", "0.283", "1,376.096", "16.981",
    "82.566", "1,018.862", "1,981.579", "24,452.683",
    "60,273.024", "743,769.118", "723,276.290", "8,925,229.421"};

}  // namespace

class TestReportFromMain : public QObject {
  Q_OBJECT

  QTemporaryDir hjem_;
  std::optional<test::StartedMainWindow> startet_;
  frmVesparoMain* hoved_ = nullptr;

  QMenu* Filer() {
    for (QAction* a : hoved_->menuBar()->actions()) {
      if (a->menu() && a->menu()->objectName() == QStringLiteral("Filer")) return a->menu();
    }
    return nullptr;
  }

  // Filer › Gem som PDF…, the file name typed into Qt's save dialog, Gem: the page is
  // written to sti, with no message on the way.
  void SaveAsPdfFromFiler(const QString& sti) {
    test::MessageCatcher beskeder;
    QAction* gem = nullptr;
    VESPARO_FIND(gem, Filer(), QStringLiteral("GemSomPdf"));
    gem->trigger();
    auto* dialog = qobject_cast<QFileDialog*>(test::OpenWindow(QString::fromLatin1(kGemPdfObjektnavn)));
    QVERIFY(dialog);
    QLineEdit* filnavn = nullptr;
    VESPARO_FIND(filnavn, dialog, QStringLiteral("fileNameEdit"));
    filnavn->setText(sti);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    QTRY_VERIFY(QFile::exists(sti));
    QCOMPARE(beskeder.count(), 0);
  }


 private slots:
  void initTestCase() {
    qputenv("HOME", QFile::encodeName(hjem_.path()));
    startet_.emplace(test::Shown::Maximised);
    hoved_ = startet_->get();
  }

  void cleanup() {
    test::CloseOtherWindows(hoved_);
    test::RunDeferredDeletes();
  }

  void cleanupTestCase() {
    startet_.reset();
    hoved_ = nullptr;
    test::RunDeferredDeletes();
    // The kept leak list belongs to the process's data folder; the next function starts
    // with none, as the one-leak report expects.
    QFile::remove(GemtListe().Sti());
  }

  void filerHoldsTheTwoEntriesAboveAfslutSetOff() {
    QMenu* filer = Filer();
    QVERIFY(filer);
    QStringList tekster;
    for (QAction* a : filer->actions()) tekster << (a->isSeparator() ? QStringLiteral("---") : a->text());
    QCOMPARE(tekster, (QStringList{QStringLiteral("&Udskriv…"), QStringLiteral("Gem som &PDF…"),
                                   QStringLiteral("---"), QStringLiteral("&Føj til lækliste"),
                                   QStringLiteral("&Lækliste…"), QStringLiteral("---"), QStringLiteral("Afslut"),
                                   QStringLiteral("Instillinger")}));
    auto* udskriv = filer->findChild<QAction*>(QStringLiteral("Udskriv"));
    QVERIFY(udskriv);
    QCOMPARE(udskriv->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  }

  // The sixteen boxes at 33,3 mm, 7,7 bar and 12,34 kr. pr. m³ (positions that give
  // fractions, groups and both columns something to show), written in the user's number
  // format: comma decimals and dot groups in Danish, the other way round in English. The
  // window shows them so, and the saved page has each in its own place, once.
  void theSavedPdfHoldsEveryTextOfTheWindowsBoxesInItsPlace() {
    const QLocale bruger = QLocale::system();
    const bool dansk = bruger.language() == QLocale::Danish;
    QVERIFY2(dansk || bruger.language() == QLocale::English,
             qPrintable(QStringLiteral("runs with Danish or English regional settings, not ") + bruger.name()));
    const QStringList forventet = dansk ? kDanskeTekster : kEngelskeTekster;

    QScrollBar* skyder = nullptr;
    for (const auto& [navn, vaerdi] :
         {std::pair{"HScrollØ", 333}, std::pair{"HScrollBar", 77}, std::pair{"HScrollKubikPris", 1234}}) {
      VESPARO_FIND(skyder, hoved_, QString::fromUtf8(navn));
      skyder->setValue(vaerdi);
    }
    QStringList tekster;
    for (const hovedvindue::Felt& f : hovedvindue::kFelter) {
      QLineEdit* boks = nullptr;
      VESPARO_FIND(boks, hoved_, QString::fromUtf8(f.boks));
      tekster << boks->text();
    }
    QCOMPARE(tekster, forventet);

    const QString sti = hjem_.filePath(QStringLiteral("fra hovedvinduet.pdf"));
    SaveAsPdfFromFiler(sti);
    if (QTest::currentTestFailed()) return;

    const QList<test::PdfWord> ord = test::PdfWordBoxes(sti);
    QVERIFY2(!ord.isEmpty(), "pdftotext found no text");
    QCOMPARE(test::FiguresInPlace(ord), test::FiguresExpected(forventet));
  }

  // Once a leak is in the list, the report from the main window is the list's: its table's
  // totals row and its page count, not the one-leak page.
  void withALeakInTheListTheReportIsTheLists() {
    QScrollBar* oe = nullptr;
    VESPARO_FIND(oe, hoved_, QStringLiteral("HScrollØ"));
    oe->setValue(250);
    QAction* foej = nullptr;
    VESPARO_FIND(foej, Filer(), QStringLiteral("FoejTilLaekliste"));
    foej->trigger();
    QTRY_COMPARE(GemtListe().Indlaes(IDag()), QString());

    const QString sti = hjem_.filePath(QStringLiteral("liste fra hovedvinduet.pdf"));
    SaveAsPdfFromFiler(sti);
    if (QTest::currentTestFailed()) return;

    QLineEdit* mAar = nullptr;
    VESPARO_FIND(mAar, hoved_, QStringLiteral("TextMAr"));
    QStringList ord;
    for (const test::PdfWord& w : test::PdfWordBoxes(sti)) ord << w.text;
    const QString side = ord.join(u' ');
    QVERIFY2(side.contains(QStringLiteral("Side 1 af 1")), qPrintable(side));
    // The leak's m³ per year as the window shows it: in its row and, alone, in the totals.
    QVERIFY2(side.contains(QStringLiteral(" I alt ")), qPrintable(side));
    QCOMPARE(ord.count(mAar->text()), 2);
  }

  void ctrlPOpensThePrintPreviewAtOnce() {
    hoved_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(hoved_));
    QTest::keyClick(hoved_, Qt::Key_P, Qt::ControlModifier);
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(test::OpenWindow(QString::fromLatin1(kUdskrivObjektnavn)));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->parentWidget(), hoved_);
  }
};

VESPARO_TEST_MAIN_WITH(VesparoApplication, TestReportFromMain)
#include "test_report_from_main.moc"
