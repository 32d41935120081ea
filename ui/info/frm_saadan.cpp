#include "ui/info/frm_saadan.h"

#include "ui/info/frm_saadan_layout.h"
#include "ui/info/info_pictures.h"
#include "ui/platform/controls.h"
#include "ui/platform/screen.h"
#include "ui/platform/system_colours.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_design.h"

#include <QPushButton>

namespace vesparo {

namespace {

// Row by row: the question, the answer and, in the first row, the note on where the
// command is.
constexpr PiktogramBetydning kPiktogrammer[] = {
    {"Image2_0", kSpoergsmaal}, {"Image1_0", kSvar}, {"Image3_0", kBemaerk},
    {"Image2_1", kSpoergsmaal}, {"Image3_1", kSvar},
};

}  // namespace

using namespace saadan;

frmSaadan::frmSaadan(QWidget* owner) : QWidget(owner, Qt::Window) {
  IndretVindue();
  const Kontroller k = ByggKontroller(this, kKontroller);
  NavngivPiktogrammerne(k);
  command2_ = k.Hent<QPushButton>("Command2");
  connect(command2_, &QPushButton::clicked, this, &QWidget::close);
  resize(PxSize(kKlientBredde, kKlientHoejde));
  CentrerVedFoersteVisning(this);
  command2_->setFocus();
}

void frmSaadan::IndretVindue() {
  SaetVindue(this, "frmSaadan", QStringLiteral("Sådan gør du"),
             VinduesIkon(QString::fromLatin1(kUdraabstegnIkon)));
  // The active-border colour of the scheme behind everything.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Farve(SystemFarve::AktivKant, pal));
  setPalette(pal);
  setAutoFillBackground(true);
}

void frmSaadan::NavngivPiktogrammerne(const Kontroller& k) {
  for (const PiktogramBetydning& p : kPiktogrammer)
    k[QString::fromLatin1(p.kontrol)]->setAccessibleName(QString::fromUtf8(p.betydning));
}

}  // namespace vesparo
