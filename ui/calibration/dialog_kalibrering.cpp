#include "ui/calibration/dialog_kalibrering.h"

#include "resources/resources.h"
#include "settings/settings_store.h"
#include "ui/calibration/calibration.h"
#include "ui/calibration/calibration_geometry.h"
#include "ui/calibration/calibration_message.h"
#include "ui/calibration/dialog_kalibrering_layout.h"
#ifdef Q_OS_WASM
#include "ui/platform/browser.h"
#endif
#include "ui/platform/circle_shape.h"
#include "ui/platform/controls.h"
#include "ui/platform/menus.h"
#include "ui/platform/message_box.h"
#include "ui/platform/screen.h"
#include "ui/platform/shared_instance.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_design.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QScrollBar>

#include <cmath>
#include <cstdint>

namespace vesparo {

using namespace kalibrering;

namespace {

constexpr Qt::WindowFlags kVinduesFlag = Qt::Dialog | kKunLukkeboks | Qt::MSWindowsFixedSizeDialogHint;

// A stored text the dialog can show: it converts, is not negative, and lies within the
// bar's range once rounded. Anything else was typed into the settings file by hand.
bool KanVises(const QString& tekst) {
  const Konvertering<float> single = TilSingle(tekst);
  if (!single.Ok() || !std::isfinite(*single.vaerdi) || *single.vaerdi < 0) return false;
  const Konvertering<std::int16_t> heltal = TilHeltal16(tekst);
  return heltal.Ok() && *heltal.vaerdi >= 0 && *heltal.vaerdi <= kBarMaksimum;
}

}  // namespace

DialogKalibrering::DialogKalibrering(QWidget* owner) : QWidget(owner, kVinduesFlag) {
  setObjectName(QStringLiteral("DialogKalibrering"));
  setWindowTitle(QStringLiteral("Kalibrering af lækagehullets størrelse på skærmen"));
  InitResources();
  setWindowIcon(QIcon(QStringLiteral(":/calibration/kalibrering.ico")));

  ByggMenu();
  ByggKlientflade();
  ByggKontroller();
  Indlaes();
  Centrer();
  hScrollKalibreringW_->setFocus();
}

// Two commands directly in the menu bar, no menus: a click runs each at once.
void DialogKalibrering::ByggMenu() {
  using W = DialogKalibrering;
  static constexpr Menupunkt<W> kMenuer[] = {
      {1, "Kalibrer", "&Kalibrer", [](W& w) { w.KalibrerClick(); }},
      {1, "Hjælp", "Hj&ælp", [](W& w) { w.HjaelpClick(); }},
  };
  static_assert(MenuUdenPlads<W>(kMenuer) == 0);
  menu_ = new QMenuBar(this);
  menu_->setNativeMenuBar(false);
  vesparo::ByggMenuer<W>(*this, menu_, kMenuer);
}

// The client area below the menu bar; the border does not resize.
void DialogKalibrering::ByggKlientflade() {
  const QSize klientPx = PxSize(kKlientBredde, kKlientHoejde);
  const int menuPx = menu_->sizeHint().height();
  menu_->setGeometry(0, 0, klientPx.width(), menuPx);
  klient_ = new QWidget(this);
  klient_->setObjectName(QStringLiteral("Klientflade"));
  klient_->setGeometry(QRect(QPoint(0, menuPx), klientPx));
  setFixedSize(klientPx.width(), menuPx + klientPx.height());
}

void DialogKalibrering::ByggKontroller() {
  const Kontroller k = vesparo::ByggKontroller(klient_, kKontroller);
  SaetSkydere(k, kSkydere);
  hScrollKalibreringW_ = k.Hent<QScrollBar>("HScrollKalibreringW");
  shape1_ = k.Hent<CirkelShape>("Shape1");
  hScrollKalibreringW_->setAccessibleName(QStringLiteral("Cirkelens diameter"));
  connect(hScrollKalibreringW_, &QScrollBar::valueChanged, this, [this] { OpdaterCirkel(); });
  connect(hScrollKalibreringW_, &QScrollBar::sliderMoved, this, [this] { OpdaterCirkel(); });
}

QSizeF DialogKalibrering::YdreStoerrelseTwips() const {
  return QSizeF(Twips(width() + 2 * kRammePx), Twips(height() + kTitellinjePx + 2 * kRammePx));
}

KalibreringsGeometri DialogKalibrering::Geometri(float diameter) const {
  const QSizeF ydre = YdreStoerrelseTwips();
  return BeregnKalibreringsGeometri(static_cast<float>(ydre.width()),
                                    static_cast<float>(ydre.height()), diameter);
}

// The stored value converts three times: to single precision for the circle's width and
// height, and to a 16-bit integer for the bar.
void DialogKalibrering::Indlaes() {
  const QString gemt = VisbarKalibrering();
  shape1_->SaetWidth(TilSingle(gemt).vaerdi.value_or(float(kStandardKalibrering)));
  shape1_->SaetHeight(TilSingle(gemt).vaerdi.value_or(float(kStandardKalibrering)));
  // From 0 to the stored position: the change notification runs OpdaterCirkel right here.
  hScrollKalibreringW_->setValue(TilHeltal16(gemt).vaerdi.value_or(kStandardKalibrering));
  // The circle about its centre at the size it has now, and the bar.
  geometri_ = Geometri(shape1_->Width());
  shape1_->SaetLeft(geometri_.cirkelLeft);
  shape1_->SaetTop(geometri_.cirkelTop);
  hScrollKalibreringW_->setGeometry(
      PxRect(geometri_.barLeft, geometri_.barTop, geometri_.barWidth, geometri_.barHeight));
}

// The stored text, or the default when it cannot be shown. One read serves all three
// conversions, so that a write by another copy of the program in between cannot mix two
// values; KanVises has checked what it returns.
QString DialogKalibrering::VisbarKalibrering() {
  const Laesning laesning = LaesKalibreringMedTilstand();
  if (laesning.tilstand == Filtilstand::Ulaeselig) {
    VisBesked(parentWidget(), UlaeseligKalibreringsfilTekst(KalibreringsFil()), QString(),
              BeskedIkon::Udraabstegn);
  } else if (!KanVises(laesning.tekst)) {
    // Typed into the file by hand. Explain once, open at the default, and leave the file
    // alone: the next Kalibrer replaces the entry.
    VisBesked(parentWidget(), UbrugeligKalibreringTekst(laesning.tekst, KalibreringsFil()),
              QString(), BeskedIkon::Udraabstegn);
    return StandardKalibreringTekst();
  }
  return laesning.tekst;
}

void DialogKalibrering::OpdaterCirkel() {
  // The thumb's position: while it is dragged, sliderMoved comes before value() follows.
  const auto diameter = static_cast<float>(hScrollKalibreringW_->sliderPosition());
  const KalibreringsGeometri g = Geometri(diameter);
  shape1_->SaetWidth(g.cirkelWidth);
  shape1_->SaetHeight(g.cirkelHeight);
  shape1_->SaetLeft(g.cirkelLeft);
  shape1_->SaetTop(g.cirkelTop);
}

// Centred in the work area of the owner's screen, counting the decorations as W and H do.
void DialogKalibrering::Centrer() {
  const QSizeF ydre = YdreStoerrelseTwips();
  const QWidget* ejer = parentWidget() ? parentWidget()->window() : nullptr;
  move(CentreretPosition(Arbejdsomraade(ejer), PxSize(ydre.width(), ydre.height())));
}

void DialogKalibrering::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The owner becomes the active window again, so that its recalculation on activation
  // draws the hole at the scale just stored. Most window managers do this for a closing
  // dialog by themselves; not all do, and without one (offscreen) nothing would.
  if (event->isAccepted() && isActiveWindow() && parentWidget()) {
    parentWidget()->window()->activateWindow();
  }
}

void DialogKalibrering::KalibrerClick() {
  const auto position = static_cast<std::int16_t>(hScrollKalibreringW_->value());
  if (!GemKalibrering(position)) {
    // Nothing is lost: the dialog stays open with the position, and the user can try again.
    VisBesked(this, IkkeGemtTekst(KalibreringsFil()), QString(), BeskedIkon::Udraabstegn);
    return;
  }
#ifdef Q_OS_WASM
  // What a pixel measures in a browser follows the page's zoom: the main window scales the
  // hole by the zoom now against the zoom the ruler was held to.
  HuskZoomVedKalibrering(this);
#endif
  close();
}

QString DialogKalibrering::HjaelpTitel() {
  return QStringLiteral("Kalibrering af lækagehulsdiameter!");
}

QString DialogKalibrering::HjaelpTekst() {
  return QStringLiteral("For at lækagehullet skal blive vist i den rigtige størrelse,") +
         QChar(10) + QStringLiteral("må dette kalibreres.") + QChar(10) +
         QStringLiteral("Stil scrollbaren i den position hvor diameteren på cirkelen er 100 mm.") +
         QChar(13) + QChar(10) +
         QStringLiteral("Måles direkte på skærmen med f.eks. en lineal.") + QChar(13) +
         QChar(10) + QStringLiteral("Klik herefter på Kalibrer!");
}

void DialogKalibrering::HjaelpClick() {
  VisBesked(this, HjaelpTekst(), HjaelpTitel(), BeskedIkon::Ingen);
}

QWidget* VisDialogKalibrering(QWidget* owner) {
  return VisDeltInstans<DialogKalibrering>([owner] { return new DialogKalibrering(owner); });
}

}  // namespace vesparo
