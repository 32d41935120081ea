#include "ui/report/report_dialogs.h"

#include "ui/platform/message_box.h"
#ifdef Q_OS_WASM
#include "ui/platform/browser.h"
#endif

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace vesparo {

namespace {

// Tells, inside the preview, that there is no printer: at the top, where the eye starts.
// Qt's preview lays its tool bar and pages out in a box layout; should that ever
// change, the note comes as a message instead, so that the user is told either way.
void VisIngenPrinter(QPrintPreviewDialog* dialog) {
  auto* note = new QLabel(IngenPrinterTekst(), dialog);
  note->setObjectName(QString::fromLatin1(kIngenPrinterObjektnavn));
  note->setWordWrap(true);
  note->setTextFormat(Qt::PlainText);
  note->setMargin(6);
  note->setFrameShape(QFrame::StyledPanel);
  if (auto* layout = qobject_cast<QBoxLayout*>(dialog->layout())) {
    layout->insertWidget(0, note);
    return;
  }
  delete note;
  QTimer::singleShot(0, dialog, [dialog] { VisBesked(dialog, IngenPrinterTekst()); });
}

}  // namespace

QString IngenPrinterTekst() {
  return QStringLiteral(
      "Der er ingen printer installeret på denne computer. Du kan stadig få siden som PDF: "
      "vælg Udskriv og derefter \u00bbUdskriv til fil (PDF)\u00ab, eller brug Filer \u203a Gem "
      "som PDF\u2026 i hovedvinduet.");
}

#ifdef Q_OS_WASM
// A web page has no printer of its own: the same PDF as "Gem som PDF…" opens in a new tab,
// and the browser's PDF viewer prints it with the user's own print dialog.
QPrintPreviewDialog* AabnUdskrivning(QWidget*, const Rapport& rapport) {
  AabnPdfIFane(RapportSomPdf(rapport));
  return nullptr;
}
#else
QPrintPreviewDialog* AabnUdskrivning(QWidget* ejer, const Rapport& rapport) {
  // The printer lives as long as the dialog: the preview and Qt's print dialog both use it.
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  IndstilPrinter(*printer);
  auto* dialog = new QPrintPreviewDialog(printer.get(), ejer);
  dialog->setObjectName(QString::fromLatin1(kUdskrivObjektnavn));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QStringLiteral("Udskriv: ") + RapportTitel());
  QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                   [printer, rapport](QPrinter*) { UdskrivRapport(*printer, rapport); });
  // Room for the whole page at a readable size: most of the screen's height.
  if (const QScreen* skaerm = ejer ? ejer->screen() : QGuiApplication::primaryScreen()) {
    const QRect plads = skaerm->availableGeometry();
    dialog->resize(std::min(plads.width() * 9 / 10, plads.height() * 3 / 4), plads.height() * 9 / 10);
  }
  if (QPrinterInfo::availablePrinterNames().isEmpty()) VisIngenPrinter(dialog);
  dialog->open();
  return dialog;
}
#endif

QString DokumentMappe() {
  const QString dokumenter = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !dokumenter.isEmpty() && QDir(dokumenter).exists() ? dokumenter : QDir::homePath();
}

#ifdef Q_OS_WASM
// A web page writes no file of the user's: the page is offered as a download, under the name
// the save dialog would suggest, and the browser saves it where the user keeps downloads.
QFileDialog* AabnGemSomPdf(QWidget*, const Rapport& rapport) {
  TilbydDownload(RapportSomPdf(rapport), ForeslaaetFilnavn(rapport.udskrevet.date()));
  return nullptr;
}
#else
QFileDialog* AabnGemSomPdf(QWidget* ejer, const Rapport& rapport) {
  auto* dialog = new QFileDialog(ejer, QStringLiteral("Gem som PDF"));
  dialog->setObjectName(QString::fromLatin1(kGemPdfObjektnavn));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Qt's own dialog, which speaks Danish with Qt's translation, on every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilter(QStringLiteral("PDF-dokumenter (*.pdf)"));
  dialog->setDefaultSuffix(QStringLiteral("pdf"));
  dialog->setDirectory(DokumentMappe());
  dialog->selectFile(ForeslaaetFilnavn(rapport.udskrevet.date()));
  // The file is written once the dialog has closed, so that a message about it does not
  // stand over the dialog.
  QObject* kontekst = ejer ? static_cast<QObject*>(ejer) : QCoreApplication::instance();
  QObject::connect(
      dialog, &QFileDialog::fileSelected, kontekst,
      [ejer, rapport](const QString& sti) {
        const QString fejl = GemRapport(sti, rapport);
        if (!fejl.isEmpty()) VisBesked(ejer, fejl, QString(), BeskedIkon::Udraabstegn);
      },
      Qt::QueuedConnection);
  dialog->open();
  return dialog;
}
#endif

}  // namespace vesparo
