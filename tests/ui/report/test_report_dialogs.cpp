// The leak report's two dialogs, driven as a user drives them: the save dialog proposes
// "Vandtab <date>.pdf" in the documents folder, speaks Danish, writes the PDF on Gem, asks
// before it replaces a file and replaces it only on Yes, changes nothing when cancelled and
// names a file it cannot write; the print preview opens without a modal loop of its own,
// shows the page, and says so in Danish when no printer is installed.
#include "tests/support/fail.h"
#include "tests/support/message_catcher.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/read_only.h"
#include "tests/support/test_main.h"
#include "tests/support/windows.h"
#include "tests/ui/report/report_page.h"
#include "ui/platform/application.h"
#include "ui/report/report_dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

using namespace vesparo;

namespace {

const QDateTime kTidspunkt(QDate(2025, 3, 12), QTime(14, 5));
const QString kForeslaaet = QStringLiteral("Vandtab 2025-03-12.pdf");

Rapport Start() { return Rapport{BeregnTab(50, 50, 1000), Separators{",", "."}, kTidspunkt}; }

QPushButton* GemKnap(QFileDialog* d) {
  auto* knapper = d->findChild<QDialogButtonBox*>();
  return knapper ? qobject_cast<QPushButton*>(knapper->button(QDialogButtonBox::Save)) : nullptr;
}

}  // namespace

class TestReportDialogs : public QObject {
  Q_OBJECT

  QTemporaryDir hjem_;
  QString dokumenter_;
  std::unique_ptr<QWidget> ejer_;

  QStringList Dokumenter() const {
    return QDir(dokumenter_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QFileDialog* AabnGem() {
    QFileDialog* d = AabnGemSomPdf(ejer_.get(), Start());
    if (!QTest::qWaitForWindowExposed(d)) return nullptr;
    return d;
  }

  // Types a name into the dialog and presses Gem, as a user does.
  void Gem(QFileDialog* d, const QString& navn) {
    auto* felt = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(felt);
    felt->clear();
    QTest::keyClicks(felt, navn);
    QTest::mouseClick(GemKnap(d), Qt::LeftButton);
  }

 private slots:
  void initTestCase() {
    // The documents folder of a home of the test's own.
    qputenv("HOME", QFile::encodeName(hjem_.path()));
    dokumenter_ = hjem_.filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(dokumenter_));
    ejer_ = std::make_unique<QWidget>();
    ejer_->resize(400, 300);
    ejer_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ejer_.get()));
  }

  void cleanup() {
    test::CloseOtherWindows(ejer_.get());
    test::RunDeferredDeletes();
    for (const QString& f : Dokumenter()) QFile::remove(QDir(dokumenter_).filePath(f));
  }

  void cleanupTestCase() { ejer_.reset(); }

  void saveDialogProposesTheDatedNameInTheDocumentsFolderInDanish() {
    QFileDialog* d = AabnGem();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Gem som PDF"));
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(dokumenter_).canonicalPath());
    QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), kForeslaaet);
    QVERIFY(GemKnap(d));
    QCOMPARE(GemKnap(d)->text(), QStringLiteral("&Gem"));
    d->reject();
    QCOMPARE(Dokumenter(), QStringList());
  }

  void gemWritesThePdfAndCancelWritesNothing() {
    test::MessageCatcher beskeder;
    QFileDialog* d = AabnGem();
    QVERIFY(d);
    QTest::mouseClick(GemKnap(d), Qt::LeftButton);
    QTRY_COMPARE(Dokumenter(), QStringList{kForeslaaet});
    QCOMPARE(test::InPlace(test::PdfWordBoxes(QDir(dokumenter_).filePath(kForeslaaet)), QStringLiteral("TextKrAr")),
             QStringLiteral("TextKrAr: 131.400,014"));

    QFileDialog* igen = AabnGem();
    QVERIFY(igen);
    Gem(igen, QStringLiteral("uden endelse"));
    // The suffix is added when the user leaves it out.
    QTRY_VERIFY(Dokumenter().contains(QStringLiteral("uden endelse.pdf")));

    QFileDialog* fortryd = AabnGem();
    QVERIFY(fortryd);
    fortryd->reject();
    QCoreApplication::processEvents();
    QCOMPARE(Dokumenter().size(), 2);
    QCOMPARE(beskeder.count(), 0);
  }

  // Qt's question "replace the file?": No (or its close box, as a user who thinks again)
  // keeps the old document; Yes replaces it with the report, whole.
  void anExistingFileIsReplacedOnlyAfterTheUserConfirms_data() {
    QTest::addColumn<int>("svar");
    QTest::addColumn<bool>("erstattet");
    QTest::newRow("no keeps the old file") << int(QMessageBox::No) << false;
    QTest::newRow("yes replaces it") << int(QMessageBox::Yes) << true;
  }
  void anExistingFileIsReplacedOnlyAfterTheUserConfirms() {
    QFETCH(int, svar);
    QFETCH(bool, erstattet);
    const QString sti = QDir(dokumenter_).filePath(kForeslaaet);
    const QByteArray gammelt = "et ældre dokument";
    {
      QFile f(sti);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(gammelt);
    }
    auto indhold = [&sti] {
      QFile f(sti);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    test::MessageCatcher beskeder(static_cast<QMessageBox::StandardButton>(svar));
    QFileDialog* d = AabnGem();
    QVERIFY(d);
    QTest::mouseClick(GemKnap(d), Qt::LeftButton);
    QTRY_COMPARE(beskeder.count(), 1);
    QVERIFY(beskeder.messages()[0].text.contains(kForeslaaet));
    QCOMPARE(beskeder.messages()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    if (erstattet) {
      QTRY_VERIFY(indhold().startsWith("%PDF-"));
      QVERIFY(indhold().trimmed().endsWith("%%EOF"));
      QCOMPARE(test::InPlace(test::PdfWordBoxes(sti), QStringLiteral("TextKrAr")),
               QStringLiteral("TextKrAr: 131.400,014"));
    } else {
      QTest::qWait(200);  // time for a write that must not come
      QCOMPARE(indhold(), gammelt);
    }
    // Replaced in place: no second file, no file left half written beside it.
    QCOMPARE(Dokumenter(), QStringList{kForeslaaet});
    QCOMPARE(beskeder.count(), 1);
  }

  void aFolderThatCannotBeWrittenGivesTheMessageNamingTheFile() {
    if (!test::MakeReadOnly(dokumenter_, true))
      VESPARO_SKIP_OR_FAIL_IN_CI("nothing can be made read-only here", test::kToMakeReadOnly);
    const auto tilbage = qScopeGuard([this] { test::MakeWritable(dokumenter_, true); });
    test::MessageCatcher beskeder;
    QFileDialog* d = AabnGem();
    QVERIFY(d);
    QTest::mouseClick(GemKnap(d), Qt::LeftButton);
    QTRY_COMPARE(beskeder.count(), 1);
    const test::CaughtMessage& m = beskeder.messages()[0];
    QVERIFY2(m.text.contains(QDir(dokumenter_).filePath(kForeslaaet)), qPrintable(m.text));
    QVERIFY2(m.text.contains(QStringLiteral("kunne ikke gemmes")), qPrintable(m.text));
    QCOMPARE(m.icon, QMessageBox::Warning);
    QCOMPARE(Dokumenter(), QStringList());
  }

  void printPreviewOpensAtOnceShowsThePageAndSaysWhenThereIsNoPrinter() {
    QPrintPreviewDialog* d = AabnUdskrivning(ejer_.get(), Start());
    // Open, not in a modal loop of its own: the call came back with the dialog showing.
    QVERIFY(d->isVisible());
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    auto* forhaandsvisning = d->findChild<QPrintPreviewWidget*>();
    QVERIFY(forhaandsvisning);
    QTRY_COMPARE(forhaandsvisning->pageCount(), 1);

    auto* note = d->findChild<QLabel*>(QString::fromLatin1(kIngenPrinterObjektnavn));
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
      QVERIFY(note);
      QVERIFY(note->isVisible());
      QVERIFY(note->text().startsWith(QStringLiteral("Der er ingen printer installeret")));
    } else {
      QVERIFY(!note);
    }

    QPointer<QPrintPreviewDialog> lukket(d);
    d->reject();
    test::RunDeferredDeletes();
    QVERIFY(!lukket);
  }
};

VESPARO_TEST_MAIN_WITH(VesparoApplication, TestReportDialogs)
#include "test_report_dialogs.moc"
