// The leak report as the user reaches it from the main window: Filer holds "Udskriv…" (Ctrl+P)
// and "Gem som PDF…" above Afslut, set off by a separator (what a screen reader is told of
// them is in the accessibility test's table); the PDF saved from the menu holds every text of the window's sixteen boxes
// exactly as the window shows it, in the user's number format (this program runs once with
// Danish and once with English regional settings); Ctrl+P opens the print preview at once.
#include "tests/support/main_window.h"
#include "tests/support/message_catcher.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/test_main.h"
#include "tests/support/windows.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/main/main_window_layout.h"
#include "ui/platform/application.h"
#include "ui/report/report_dialogs.h"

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

using namespace vesparo;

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
  }

  void filerHoldsTheTwoEntriesAboveAfslutSetOff() {
    QMenu* filer = Filer();
    QVERIFY(filer);
    QStringList tekster;
    for (QAction* a : filer->actions()) tekster << (a->isSeparator() ? QStringLiteral("---") : a->text());
    QCOMPARE(tekster, (QStringList{QStringLiteral("&Udskriv…"), QStringLiteral("Gem som &PDF…"),
                                   QStringLiteral("---"), QStringLiteral("Afslut"),
                                   QStringLiteral("Instillinger")}));
    auto* udskriv = filer->findChild<QAction*>(QStringLiteral("Udskriv"));
    QVERIFY(udskriv);
    QCOMPARE(udskriv->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  }

  void theSavedPdfHoldsEveryTextOfTheWindowsBoxes() {
    // Positions that give fractions, groups and both columns something to show.
    hoved_->findChild<QScrollBar*>(QStringLiteral("HScrollØ"))->setValue(333);
    hoved_->findChild<QScrollBar*>(QStringLiteral("HScrollBar"))->setValue(77);
    hoved_->findChild<QScrollBar*>(QStringLiteral("HScrollKubikPris"))->setValue(1234);
    QStringList tekster;
    for (const hovedvindue::Felt& f : hovedvindue::kFelter)
      tekster << hoved_->findChild<QLineEdit*>(QString::fromUtf8(f.boks))->text();
    QVERIFY(tekster.contains(QStringLiteral("33,3")) || tekster.contains(QStringLiteral("33.3")));

    test::MessageCatcher beskeder;
    Filer()->findChild<QAction*>(QStringLiteral("GemSomPdf"))->trigger();
    auto* dialog = qobject_cast<QFileDialog*>(test::OpenWindow(QString::fromLatin1(kGemPdfObjektnavn)));
    QVERIFY(dialog);
    const QString sti = hjem_.filePath(QStringLiteral("fra hovedvinduet.pdf"));
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(sti);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    QTRY_VERIFY(QFile::exists(sti));
    QCOMPARE(beskeder.count(), 0);

    const QStringList ord = test::PdfWords(sti);
    QVERIFY(!ord.isEmpty());
    for (const QString& t : std::as_const(tekster)) QVERIFY2(ord.contains(t), qPrintable(t + " is not on the page"));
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
