#include "ui/info/frm_om.h"

#include "ui/info/info_pictures.h"
#include "ui/info/system_info_launcher.h"
#include "ui/platform/controls.h"
#include "ui/platform/fonts.h"
#include "ui/platform/screen.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_design.h"
#include "vesparo_version.h"

#include <QLabel>
#include <QPushButton>

namespace vesparo {

namespace {

// The client area.
constexpr int kKlientBredde = 5736;
constexpr int kKlientHoejde = 5400;

// The larger texts: 9.6 points, and the title at 13.8 points bold, in the window's family.
constexpr Skrift kTekst{9.6};
constexpr Skrift kFed{9.6, true};
constexpr Skrift kTitel{13.8, true};

constexpr Kontrol kDesign[] = {
    // OK is the default and the cancel button, with the focus when the window opens.
    SomStandardknap({"cmdOK", Art::Knap, kVindue, "OK", 4245, 4425, 1260, 345, 0}),
    // The program icon on the application-workspace colour, inside the standard sunken
    // border two pixels wide: the 32 x 32 picture plus its border.
    {"picIcon", Art::Billedboks, kVindue, kProgramIkon, 240, 240, 432, 432, 1, Justering::Venstre,
     kIngenIndeks, 0x8000000C, {}, 2},
    // Alt+S presses it; Enter presses it while it has the focus.
    {"cmdSysInfo", Art::Knap, kVindue, "&System Info...", 4260, 4875, 1245, 345, 2},
    MedFarve(MedSkrift({"lblDescription", Art::Etiket, kVindue, "", 1080, 2520, 3885, 1770, 3},
                       kTekst),
             kSort),
    MedFarve({"lblDisclaimer", Art::Etiket, kVindue, "", 255, 4440, 3870, 825, 4}, kSort),
    MedFarve(MedSkrift({"lblTitle", Art::Etiket, kVindue, "Application Title", 1050, 240, 3885,
                        480, 5},
                       kTitel),
             kSort),
    MedSkrift({"lblVersion", Art::Etiket, kVindue, "Version", 1080, 2160, 3885, 465, 6}, kTekst),
    MedSkrift({"Label1", Art::Etiket, kVindue, "", 1080, 840, 3975, 255, 7}, kFed),
    // One etched separator: the white line, and the grey one on top of it.
    Linje("Line1", 0, 120, 4320, 5675, kHvid, 2),
    Linje("Line1", 1, 120, 4320, 5690, kGraa, 1),
};

}  // namespace

frmOm::frmOm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmOm"));
  setWindowTitle(QStringLiteral("Om QN-Vesparo"));  // replaced by the load step
  setWindowIcon(VinduesIkon(QString::fromLatin1(kProgramIkon)));
  setFont(VinduesSkrift());
  setWindowModality(Qt::ApplicationModal);

  hentKontroller(ByggKontroller(this, kDesign));
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo_, &QPushButton::clicked, this, [this] { StartSysInfo(this); });
  setFixedSize(PxSize(kKlientBredde, kKlientHoejde));
  CentrerVedFoersteVisning(this);

  Indlaes();
  NavngivTitlen();
  cmdOK_->setFocus();
}

void frmOm::hentKontroller(const Kontroller& k) {
  cmdOK_ = k.hent<QPushButton>("cmdOK");
  cmdSysInfo_ = k.hent<QPushButton>("cmdSysInfo");
  etiketter_.description = k.hent<QLabel>("lblDescription");
  etiketter_.disclaimer = k.hent<QLabel>("lblDisclaimer");
  etiketter_.title = k.hent<QLabel>("lblTitle");
  etiketter_.version = k.hent<QLabel>("lblVersion");
  etiketter_.label1 = k.hent<QLabel>("Label1");
}

// When a dialog opens, a screen reader reads its texts but passes over those of one or two
// words (Orca leaves out fewer than three), and "Vesparo®" and "Version 1.0.5" would go
// unheard. The title is named with the version after it, as the two read together.
void frmOm::NavngivTitlen() {
  etiketter_.title->setAccessibleName(etiketter_.title->text() + QLatin1Char(' ') + etiketter_.version->text());
}

// The texts: the program's title and version, the warning, the copyright notice and the
// description in two lines.
void frmOm::Indlaes() {
  const QString titel = QString::fromUtf8(kProgramTitel);
  setWindowTitle(QStringLiteral("Om ") + titel);
  etiketter_.version->setText(QStringLiteral("Version %1.%2.%3")
                                  .arg(kVersionMajor)
                                  .arg(kVersionMinor)
                                  .arg(kVersionRevision));
  etiketter_.title->setText(titel + QChar(0x00AE));
  etiketter_.disclaimer->setText(QString::fromUtf8(kOmAdvarsel));
  etiketter_.label1->setText(QString::fromUtf8(kOmOphavsret));
  etiketter_.description->setText(QString::fromUtf8(kOmBeskrivelse1) + QLatin1Char('\n') +
                                  QString::fromUtf8(kOmBeskrivelse2));
}

}  // namespace vesparo
