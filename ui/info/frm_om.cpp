#include "ui/info/frm_om.h"

#include "ui/info/frm_om_layout.h"
#include "ui/info/info_pictures.h"
#ifndef Q_OS_WASM
#include "ui/info/system_info_launcher.h"
#endif
#include "ui/platform/controls.h"
#include "ui/platform/fonts.h"
#include "ui/platform/screen.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_design.h"
#include "vesparo_version.h"

#include <QLabel>
#include <QPushButton>

namespace vesparo {

using namespace om;

namespace {

#ifdef Q_OS_WASM
// A web page starts no program on the user's computer, so the button is not offered; a note
// in its place, in the links' small size, says why, to the eye and to a screen reader.
void ErstatSysInfoMedNote(QPushButton* sysInfo) {
  sysInfo->hide();
  auto* note = new QLabel(QString::fromUtf8(kIngenSysInfoIBrowser), sysInfo->parentWidget());
  note->setObjectName(QStringLiteral("lblIngenSysInfo"));
  note->setWordWrap(true);
  note->setFont(VinduesSkrift(7.8, false));
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // From the button's top down to the window's edge: three lines of the small size fit.
  const QRect knap = sysInfo->geometry();
  note->setGeometry(knap.left(), knap.top(), knap.width(), sysInfo->parentWidget()->height() - knap.top());
  note->show();
}
#endif

}  // namespace

frmOm::frmOm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | kKunLukkeboks) {
  // The load step replaces the title.
  SaetVindue(this, "frmOm", QStringLiteral("Om QN-Vesparo"),
             VinduesIkon(QString::fromLatin1(kProgramIkon)));
  setWindowModality(Qt::ApplicationModal);

  HentKontroller(ByggKontroller(this, kKontroller));
  connect(knapper_.ok, &QPushButton::clicked, this, &QDialog::accept);
#ifdef Q_OS_WASM
  setFixedSize(PxSize(kKlientBredde, kKlientHoejde));
  ErstatSysInfoMedNote(knapper_.sysInfo);
#else
  connect(knapper_.sysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(this); });
  setFixedSize(PxSize(kKlientBredde, kKlientHoejde));
#endif
  CentrerVedFoersteVisning(this);

  Indlaes();
  NavngivTitlen();
  knapper_.ok->setFocus();
}

void frmOm::HentKontroller(const Kontroller& k) {
  knapper_.ok = k.Hent<QPushButton>("cmdOK");
  knapper_.sysInfo = k.Hent<QPushButton>("cmdSysInfo");
  etiketter_.description = k.Hent<QLabel>("lblDescription");
  etiketter_.disclaimer = k.Hent<QLabel>("lblDisclaimer");
  etiketter_.title = k.Hent<QLabel>("lblTitle");
  etiketter_.version = k.Hent<QLabel>("lblVersion");
  etiketter_.label1 = k.Hent<QLabel>("Label1");
}

// When a dialog opens, a screen reader reads its texts but passes over those of one or two
// words (Orca leaves out fewer than three), and "Vesparo®" and "Version <the version>" would go
// unheard. The title is named with the version after it, as the two read together.
void frmOm::NavngivTitlen() {
  etiketter_.title->setAccessibleName(etiketter_.title->text() + QLatin1Char(' ') + etiketter_.version->text());
}

// The texts: the program's title and version, Qt's notice beneath the rule, the copyright
// notice and the description in two lines.
void frmOm::Indlaes() {
  const QString titel = QString::fromUtf8(kProgramTitel);
  setWindowTitle(QStringLiteral("Om ") + titel);
  etiketter_.version->setText(QStringLiteral("Version ") + QString::fromLatin1(kVersion));
  etiketter_.title->setText(titel + QChar(0x00AE));
  etiketter_.disclaimer->setText(QString::fromUtf8(kOmQtNotits));
  etiketter_.label1->setText(QString::fromUtf8(kOmOphavsret));
  etiketter_.description->setText(QString::fromUtf8(kOmBeskrivelse1) + QLatin1Char('\n') +
                                  QString::fromUtf8(kOmBeskrivelse2));
}

}  // namespace vesparo
