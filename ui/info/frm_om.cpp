#include "ui/info/frm_om.h"

#include "ui/info/frm_om_layout.h"
#include "ui/info/info_pictures.h"
#include "ui/info/system_info_launcher.h"
#include "ui/platform/controls.h"
#include "ui/platform/screen.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_design.h"
#include "vesparo_version.h"

#include <QLabel>
#include <QPushButton>

namespace vesparo {

using namespace om;

frmOm::frmOm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | kKunLukkeboks) {
  // The load step replaces the title.
  SaetVindue(this, "frmOm", QStringLiteral("Om QN-Vesparo"),
             VinduesIkon(QString::fromLatin1(kProgramIkon)));
  setWindowModality(Qt::ApplicationModal);

  HentKontroller(ByggKontroller(this, kKontroller));
  connect(knapper_.ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(knapper_.sysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(this); });
  setFixedSize(PxSize(kKlientBredde, kKlientHoejde));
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
