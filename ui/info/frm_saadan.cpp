/*
 * Builds the how-to window: the window's title, icon and border-coloured background, then the
 * controls from the layout table, with the one button closing the window, a fixed client size and
 * centring when it is first shown.
 */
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

using namespace saadan;

frmSaadan::frmSaadan(QWidget* owner) : QWidget(owner, Qt::Window) {
  IndretVindue();
  const Kontroller k = ByggKontroller(this, kKontroller);
  command2_ = k.Hent<QPushButton>("Command2");
  // The button closes the window just as its close box does.
  connect(command2_, &QPushButton::clicked, this, &QWidget::close);
  resize(PxSize(kKlientBredde, kKlientHoejde));
  CentrerVedFoersteVisning(this);
  // Focus goes to the button, so Enter or Space closes it.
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

}  // namespace vesparo
