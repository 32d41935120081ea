#include "ui/info/frm_saadan.h"

#include "ui/info/frm_saadan_layout.h"
#include "ui/info/info_pictures.h"
#include "ui/platform/controls.h"
#include "ui/platform/fonts.h"
#include "ui/platform/screen.h"
#include "ui/platform/system_colours.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_design.h"

#include <QPushButton>

namespace vesparo {

using namespace saadan;

frmSaadan::frmSaadan(QWidget* owner) : QWidget(owner, Qt::Window) {
  saetVindue();
  const Kontroller k = ByggKontroller(this, kKontroller);
  command2_ = k.hent<QPushButton>("Command2");
  connect(command2_, &QPushButton::clicked, this, &QWidget::close);
  resize(PxSize(kKlientBredde, kKlientHoejde));
  CentrerVedFoersteVisning(this);
  command2_->setFocus();
}

void frmSaadan::saetVindue() {
  setObjectName(QStringLiteral("frmSaadan"));
  setWindowTitle(QStringLiteral("Sådan gør du"));
  setWindowIcon(VinduesIkon(QString::fromLatin1(kUdraabstegnIkon)));
  setFont(VinduesSkrift());
  // The active-border colour of the scheme behind everything.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Farve(SystemFarve::AktivKant, pal));
  setPalette(pal);
  setAutoFillBackground(true);
}

}  // namespace vesparo
