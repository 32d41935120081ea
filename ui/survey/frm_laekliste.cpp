#include "ui/survey/frm_laekliste.h"

#include "resources/resources.h"
#include "survey/survey_file.h"
#include "ui/platform/controls.h"
#ifdef Q_OS_WASM
#include "ui/platform/browser.h"
#endif
#include "ui/platform/message_box.h"
#include "ui/platform/regional_settings.h"
#include "ui/platform/screen.h"
#include "ui/platform/shared_instance.h"
#include "ui/platform/table.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_design.h"
#include "ui/survey/frm_laekliste_layout.h"
#include "ui/survey/leak_list_model.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace vesparo {

using namespace laekliste;

#ifndef Q_OS_WASM
namespace {

// The user's documents folder, or the home folder when there is none.
QString Dokumenter() {
  const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !d.isEmpty() && QDir(d).exists() ? d : QDir::homePath();
}

}  // namespace
#endif

QString FjernSpoergsmaal(int nummer, const QString& sted) {
  return sted.isEmpty() ? QStringLiteral("Fjern lækage nr. %1 fra listen?").arg(nummer)
                        : QStringLiteral("Fjern lækage nr. %1 (%2) fra listen?").arg(nummer).arg(sted);
}

frmLaekliste::frmLaekliste(QWidget* owner, LaeklisteModel* model) : QWidget(owner, Qt::Window), model_(model) {
  InitResources();
  SaetVindue(this, "frmLaekliste", QStringLiteral("Lækliste"), QIcon(QStringLiteral(":/main/vesparo.png")));
  const Kontroller k = ByggKontroller(this, kKontroller);
  HentKontroller(k);
  tabel_->SaetModel(model_);
  SaetTabOrden(k, kKontroller);
  Forbind();
  resize(PxSize(kKlientBredde, kKlientHoejde));
  CentrerVedFoersteVisning(this);
  Opdater();
  tabel_->SaetAktuelRaekke(0);
  tabel_->setFocus(Qt::OtherFocusReason);
}

void frmLaekliste::HentKontroller(const Kontroller& k) {
  tabel_ = k.Hent<Tabel>("grdLaekager");
  stedsnavn_ = k.Hent<QLabel>("lblStedsnavn");
  knapper_.sorter = k.Hent<QPushButton>("cmdSorter");
  knapper_.fjern = k.Hent<QPushButton>("cmdFjern");
  knapper_.fortryd = k.Hent<QPushButton>("cmdFortryd");
  knapper_.gemSom = k.Hent<QPushButton>("cmdGemSom");
  knapper_.aabn = k.Hent<QPushButton>("cmdAabn");
  knapper_.eksporter = k.Hent<QPushButton>("cmdEksporter");
  knapper_.stedsnavn = k.Hent<QPushButton>("cmdStedsnavn");
  knapper_.luk = k.Hent<QPushButton>("cmdLuk");
}

void frmLaekliste::Forbind() {
  connect(model_, &LaeklisteModel::ListeAendret, this, &frmLaekliste::Opdater);
  connect(model_, &LaeklisteModel::Besked, this, &frmLaekliste::VisBeskedSenere);
  // A row added from the main window becomes the current one, so that it is in view.
  connect(model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int foerste, int) { tabel_->SaetAktuelRaekke(foerste); });
  connect(tabel_, &QAbstractItemView::activated, this, [this](const QModelIndex& i) { model_->Vaelg(i.row()); });
  connect(tabel_, &Tabel::SletAnmodet, this, [this](int) { FjernAktuel(); });
  connect(knapper_.sorter, &QPushButton::clicked, this, [this] {
    model_->SorterEfterAarspris();
    tabel_->SaetAktuelRaekke(0);
  });
  connect(knapper_.fjern, &QPushButton::clicked, this, &frmLaekliste::FjernAktuel);
  connect(knapper_.fortryd, &QPushButton::clicked, this, [this] {
    const int foer = model_->Raekker();
    model_->FortrydFjern();
    // The row that came back is the current one (rowsInserted above); the focus stays on the
    // button, which the restored row may have disabled: then it goes to the table.
    if (model_->Raekker() == foer) return;
    if (!knapper_.fortryd->isEnabled()) tabel_->setFocus(Qt::OtherFocusReason);
  });
  connect(knapper_.gemSom, &QPushButton::clicked, this, &frmLaekliste::GemSom);
  connect(knapper_.aabn, &QPushButton::clicked, this, &frmLaekliste::Aabn);
  connect(knapper_.eksporter, &QPushButton::clicked, this, &frmLaekliste::Eksporter);
  connect(knapper_.stedsnavn, &QPushButton::clicked, this, &frmLaekliste::SpoergOmStedsnavn);
  connect(knapper_.luk, &QPushButton::clicked, this, &QWidget::close);
}

void frmLaekliste::Opdater() {
  const QString navn = QString::fromStdString(model_->Liste().stedsnavn);
  stedsnavn_->setText(navn.isEmpty() ? QStringLiteral("Stedets navn: ikke angivet")
                                     : QStringLiteral("Stedets navn: ") + navn);
  const bool raekker = model_->Raekker() > 0;
  knapper_.sorter->setEnabled(model_->Raekker() > 1);
  knapper_.fjern->setEnabled(raekker);
  knapper_.fortryd->setEnabled(model_->KanFortryde());
  knapper_.eksporter->setEnabled(raekker);
  // A button disabled while it had the focus hands it to the table.
  if (QWidget* f = focusWidget(); f && !f->isEnabled()) tabel_->setFocus(Qt::OtherFocusReason);
}

void frmLaekliste::VisBeskedSenere(const QString& tekst) {
  // Told once the current event is done: an edit's end or a button's click.
  QTimer::singleShot(0, this, [this, tekst] { VisBesked(this, tekst, QString(), BeskedIkon::Udraabstegn); });
}

void frmLaekliste::FjernAktuel() {
  const int raekke = tabel_->AktuelRaekke();
  if (raekke < 0 || raekke >= model_->Raekker()) return;
  const QString sted = QString::fromStdString(model_->Liste().raekker[static_cast<std::size_t>(raekke)].sted);
  SpoergJaNej(this, FjernSpoergsmaal(raekke + 1, sted), QStringLiteral("Fjern lækage"), [this, raekke] {
    // In a browser the answer comes later: the row must still be the one asked about.
    if (raekke >= model_->Raekker()) return;
    model_->Fjern(raekke);
    // The row that took its place is the current one; after the last row, the one before.
    tabel_->SaetAktuelRaekke(std::min(raekke, std::max(0, model_->Raekker() - 1)));
  });
}

#ifdef Q_OS_WASM
// In a web browser the user's files come and go through the browser: a list or a CSV is
// offered as a download under the name the save dialog would suggest, and a list is opened
// from a file the user uploads. There is no dialog of ours, so each returns null.
namespace {
QString ForeslaaetNavn(const QString& endelse) {
  return QStringLiteral("Lækliste %1.%2").arg(QDate::currentDate().toString(Qt::ISODate), endelse);
}
}  // namespace

QFileDialog* frmLaekliste::GemSom() {
  TilbydDownload(ListeSomTekst(model_->Liste()), ForeslaaetNavn(QStringLiteral("laekliste")));
  return nullptr;
}

QFileDialog* frmLaekliste::Aabn() {
  QPointer<frmLaekliste> self(this);
  VaelgFilAtAabne(ListeFilter(), [self](const QString& navn, const QByteArray& indhold) {
    if (!self) return;
    Laekliste ny;
    if (const QString fejl = AabnListeTekst(navn, indhold, self->model_->IDag(), ny); !fejl.isEmpty()) {
      // Nothing of the file is used; the list stays as it was.
      self->VisBeskedSenere(fejl);
      return;
    }
    self->model_->Erstat(std::move(ny));
    self->tabel_->SaetAktuelRaekke(0);
  });
  return nullptr;
}

QFileDialog* frmLaekliste::Eksporter() {
  TilbydDownload(ListeSomCsv(model_->Liste(), model_->IDag(), SystemetsSeparatorer()),
                 ForeslaaetNavn(QStringLiteral("csv")));
  return nullptr;
}
#else
QFileDialog* frmLaekliste::NyFildialog(const QString& titel, bool gem, const QString& filter,
                                       const QString& endelse) {
  auto* dialog = new QFileDialog(this, titel);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Qt's own dialog, which speaks Danish with Qt's translation, on every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(gem ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(gem ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setNameFilter(filter);
  dialog->setDefaultSuffix(endelse);
  dialog->setDirectory(Dokumenter());
  if (gem) {
    dialog->selectFile(QStringLiteral("Lækliste %1.%2").arg(QDate::currentDate().toString(Qt::ISODate), endelse));
  }
  return dialog;
}

QFileDialog* frmLaekliste::GemSom() {
  QFileDialog* dialog = NyFildialog(QStringLiteral("Gem liste som"), true, ListeFilter(), QStringLiteral("laekliste"));
  dialog->setObjectName(QStringLiteral("VesparoGemListe"));
  // The file is written once the dialog has closed, so that a message about it does not
  // stand over the dialog.
  connect(
      dialog, &QFileDialog::fileSelected, this,
      [this](const QString& sti) {
        const QString fejl = GemListe(sti, model_->Liste());
        if (!fejl.isEmpty()) VisBesked(this, fejl, QString(), BeskedIkon::Udraabstegn);
      },
      Qt::QueuedConnection);
  dialog->open();
  return dialog;
}

QFileDialog* frmLaekliste::Aabn() {
  QFileDialog* dialog = NyFildialog(QStringLiteral("Åbn liste"), false, ListeFilter(), QStringLiteral("laekliste"));
  dialog->setObjectName(QStringLiteral("VesparoAabnListe"));
  connect(
      dialog, &QFileDialog::fileSelected, this,
      [this](const QString& sti) {
        Laekliste ny;
        if (const QString fejl = AabnListe(sti, model_->IDag(), ny); !fejl.isEmpty()) {
          // Nothing of the file is used; the list stays as it was.
          VisBesked(this, fejl, QString(), BeskedIkon::Udraabstegn);
          return;
        }
        model_->Erstat(std::move(ny));
        tabel_->SaetAktuelRaekke(0);
      },
      Qt::QueuedConnection);
  dialog->open();
  return dialog;
}

QFileDialog* frmLaekliste::Eksporter() {
  QFileDialog* dialog = NyFildialog(QStringLiteral("Eksportér CSV"), true, QStringLiteral("CSV-filer (*.csv)"),
                                    QStringLiteral("csv"));
  dialog->setObjectName(QStringLiteral("VesparoEksporterCsv"));
  connect(
      dialog, &QFileDialog::fileSelected, this,
      [this](const QString& sti) {
        const QString fejl = EksporterCsv(sti, model_->Liste(), model_->IDag(), SystemetsSeparatorer());
        if (!fejl.isEmpty()) VisBesked(this, fejl, QString(), BeskedIkon::Udraabstegn);
      },
      Qt::QueuedConnection);
  dialog->open();
  return dialog;
}
#endif

QInputDialog* frmLaekliste::SpoergOmStedsnavn() {
  auto* dialog = new QInputDialog(this);
  dialog->setObjectName(QStringLiteral("VesparoStedsnavn"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QStringLiteral("Stedets navn"));
  dialog->setLabelText(QStringLiteral("Stedets navn, som rapporten og den gemte liste viser det:"));
  dialog->setTextValue(QString::fromStdString(model_->Liste().stedsnavn));
  connect(dialog, &QInputDialog::textValueSelected, this, [this](const QString& navn) { model_->SaetStedsnavn(navn); });
  dialog->open();
  return dialog;
}

frmLaekliste* VisLaekliste(QWidget* ejer, LaeklisteModel* model) {
  return VisDeltInstans<frmLaekliste>([ejer, model] { return new frmLaekliste(ejer, model); });
}

}  // namespace vesparo
