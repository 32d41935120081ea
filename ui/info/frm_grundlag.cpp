#include "ui/info/frm_grundlag.h"

#include "ui/info/frm_grundlag_layout.h"
#include "ui/info/info_pictures.h"
#include "ui/platform/controls.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_design.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

namespace vesparo {

using namespace grundlag;

frmGrundlag::frmGrundlag(QWidget* owner)
    : QWidget(owner, Qt::Window | kKunLukkeboks) {
  SaetVindue(this, "frmGrundlag", QStringLiteral("Grundlag"),
             VinduesIkon(QString::fromLatin1(kSoejlediagramIkon)));

  const Kontroller k = ByggKontroller(this, kKontroller);
  image1_ = k.Hent<QLabel>("Image1");
  command1_ = k.Hent<QPushButton>("Command1");
  connect(command1_, &QPushButton::clicked, this, &QWidget::close);
  BeskrivSiden();

  Indlaes();
  command1_->setFocus();
}

void frmGrundlag::BeskrivSiden() {
  image1_->setAccessibleDescription(QString::fromUtf8(kSidensIndhold));
}

// The window as large as the screen, opened maximised, and the page across its full width.
void frmGrundlag::Indlaes() {
  geometri_ = BeregnGrundlagGeometri(SkaermStoerrelseTwips());
  resize(PxSize(geometri_.vinduesBredde, geometri_.vinduesHoejde));
  image1_->setGeometry(PxRect(0, geometri_.sideTop, geometri_.sideBredde, geometri_.sideHoejde));
  setWindowState(Qt::WindowMaximized);
}

// The border is fixed: once the window has its maximised size, the user cannot change it.
// The window manager may report the maximised state before the maximised geometry, so the
// size is fixed only when the frame fills the screen's work area; a window manager that
// never gets there leaves the window resizable rather than stuck at a wrong size.
void frmGrundlag::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QScreen* skaerm = screen();
  if (!laast_ && isVisible() && isMaximized() && skaerm &&
      frameGeometry().size() == skaerm->availableGeometry().size()) {
    laast_ = true;
    setFixedSize(event->size());
  }
}

}  // namespace vesparo
