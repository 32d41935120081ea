#include "ui/main/frm_vesparo_main.h"

#include "model/loss.h"
#include "model/number_text.h"
#include "resources/resources.h"
#include "settings/settings_store.h"
#include "survey/survey_file.h"
#include "ui/calibration/calibration.h"
#include "ui/calibration/calibration_message.h"
#include "ui/info/info_windows.h"
#include "ui/main/main_window_layout.h"
#ifdef Q_OS_WASM
#include "ui/platform/browser.h"
#endif
#include "ui/platform/circle_shape.h"
#include "ui/platform/controls.h"
#include "ui/platform/hyperlink_label.h"
#include "ui/platform/menus.h"
#include "ui/platform/message_box.h"
#include "ui/platform/regional_settings.h"
#include "ui/platform/screen.h"
#include "ui/platform/shared_instance.h"
#include "ui/platform/status_bar.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_design.h"
#include "ui/report/leak_report.h"
#include "ui/report/report_dialogs.h"
#include "ui/survey/frm_laekliste.h"
#include "ui/survey/leak_list_model.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace vesparo {

namespace {

using namespace hovedvindue;

// The screen widths, in pixels, that the window is made for.
constexpr float kMindsteSkaermbredde = 800.0f;
constexpr float kStoersteSkaermbredde = 1280.0f;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

frmVesparoMain::Beregningsobservatoer& Observatoer() {
  static frmVesparoMain::Beregningsobservatoer o;
  return o;
}

}  // namespace

void frmVesparoMain::SaetBeregningsobservatoerForTest(Beregningsobservatoer observatoer) {
  Observatoer() = std::move(observatoer);
}

bool frmVesparoMain::SkaermAdvarsel(float breddeTwips) {
  // In single precision: 11999 twips are 799.9333 pixels.
  const float pixels = PxSingle(breddeTwips);
  return pixels < kMindsteSkaermbredde || pixels > kStoersteSkaermbredde;
}

QString frmVesparoMain::SkaermAdvarselTitel() { return QStringLiteral("Skærmopløsning"); }

QString frmVesparoMain::SkaermAdvarselTekst() {
  return QStringLiteral("Din skærmopløsning skal være:") + QStringLiteral("\r\n") +
         QStringLiteral("Mere end 800*600 pixels,") + QStringLiteral("\r\n") +
         QStringLiteral("eller mindre end 1280*1024 pixels!");
}

frmVesparoMain::frmVesparoMain(QWidget* parent) : QMainWindow(parent) {
  InitResources();
  SaetVindue(this, "frmVesparoMain", QStringLiteral("QN-Vesparo"),
             QIcon(QStringLiteral(":/main/vesparo.png")));

  ByggMenuer();
  ByggKontroller();
  SaetGendannetStoerrelse();
  Indlaes();
  IndlaesLaekliste();
}

frmVesparoMain::~frmVesparoMain() {
  // The list window and the model go before the list they show.
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->isWindow()) delete w;
  delete laekliste_;
}

void frmVesparoMain::ByggMenuer() {
  using W = frmVesparoMain;
  // "Instillinger" and "Grunddlag" are spelt as the designer spelt them, deliberately:
  // users know the menus by these captions (the window that Grunddlag opens is titled
  // "Grundlag"). The leak report's two entries open their dialogs and return at once; the
  // report is of the record the window shows at that moment.
  static constexpr Menupunkt<W> kMenuer[] = {
      {1, "Filer", "&Filer"},
      Menupunkt<W>{2, "Udskriv", "&Udskriv…", [](W& w) { AabnUdskrivning(&w, w.AktuelRapport()); }}
          .MedGenvej("Ctrl+P"),
      {2, "GemSomPdf", "Gem som &PDF…", [](W& w) { AabnGemSomPdf(&w, w.AktuelRapport()); }},
      Skillelinje<W>(2),
      // The leak list: the leak as set now is added to the list the window keeps, and the
      // list window opens beside this one.
      Menupunkt<W>{2, "FoejTilLaekliste", "&Føj til lækliste", [](W& w) { w.FoejTilLaekliste(); }}
          .MedGenvej("Ctrl+T"),
      Menupunkt<W>{2, "Laekliste", "&Lækliste…", [](W& w) { VisLaekliste(&w, w.laekliste_); }}
          .MedGenvej("Ctrl+L"),
      Skillelinje<W>(2),
      // Afslut ends the program at once: the event loop returns and every window goes with
      // the main window; no window gets a chance to store anything on the way out.
      {2, "Afslut", "Afslut", [](W&) { QCoreApplication::exit(0); }},
      {2, "Instillinger", "Instillinger"},
      {3, "Kalibrer", "&Kalibrer",
       [](W& w) {
         VisDialogKalibrering(&w);
         w.Beregn();
       }},
      {1, "Hjælp", "&Hjælp"},
      {2, "Sådangørdu", "&Sådan gør du", [](W& w) { VisSaadan(&w); }},
      {2, "Grunddlag", "&Grunddlag", [](W& w) { VisGrundlag(&w); }},
      {2, "Om", "&Om", [](W& w) { VisOm(&w); }},
  };
  static_assert(MenuUdenPlads<W>(kMenuer) == 0);
  vesparo::ByggMenuer<W>(*this, menuBar(), kMenuer);
}

void frmVesparoMain::ByggKontroller() {
  auto* klient = new QWidget(this);
  klient->setObjectName(QStringLiteral("frmVesparoMainKlient"));
  setCentralWidget(klient);

  const Kontroller k = vesparo::ByggKontroller(klient, kKontroller);
  SaetSkydere(k, kSkydere);
  SaetLinkadresser(k);
  SaetTilgaengeligeNavne(k);
  SaetTabOrden(k, kKontroller);
  HentKontroller(k);
  ForbindSkydere();
  // The price box holds the focus when the window opens.
  k["TextKrPerKubik"]->setFocus(Qt::OtherFocusReason);
}

void frmVesparoMain::SaetLinkadresser(const Kontroller& k) {
  k.Hent<HyperlinkLabel>("VBCLNKHyperLinkWL1")->SaetUrl(QStringLiteral("mailto:") + U(kMailAdresse));
  k.Hent<HyperlinkLabel>("VBCLNKHyperLinkWL2")->SaetUrl(U(kWebAdresse));
}

void frmVesparoMain::SaetTilgaengeligeNavne(const Kontroller& k) {
  vesparo::SaetTilgaengeligeNavne(k, kSkyderNavne);
  for (const Felt& f : kFelter) NavngivEfter(k[f.boks], k[f.navnFra]);
}

void frmVesparoMain::HentKontroller(const Kontroller& k) {
  frameOe_ = k.Hent<QGroupBox>("FrameØ");
  shapeOe_ = k.Hent<CirkelShape>("ShapeØ");
  statusBar1_ = k.Hent<StatusBar>("StatusBar1");
  skydere_.oe = k.Hent<QScrollBar>("HScrollØ");
  skydere_.bar = k.Hent<QScrollBar>("HScrollBar");
  skydere_.kubikPris = k.Hent<QScrollBar>("HScrollKubikPris");
  for (const Felt& f : kFelter) felter_.push_back(k.Hent<QLineEdit>(f.boks));
}

void frmVesparoMain::ForbindSkydere() {
  // Every change of a slider's position runs the full recalculation: an arrow or page
  // click, a key, a position set by the program, and (tracking is on) every movement of a
  // dragged thumb. Qt's sliderMoved comes for the same movements of the thumb, so it is
  // not connected as well: each movement recalculates once.
  for (QScrollBar* s : {skydere_.oe, skydere_.bar, skydere_.kubikPris}) {
    s->setTracking(true);
    connect(s, &QScrollBar::valueChanged, this, &frmVesparoMain::Beregn);
  }
}

void frmVesparoMain::SaetGendannetStoerrelse() {
  // The client area keeps its designed size in the restored state; the menu bar sits above
  // it. When maximised, the client area grows and only the status bar follows.
  const QSize klient = PxSize(kKlientBredde, kKlientHoejde);
  gendannet_ = QSize(klient.width(), klient.height() + menuBar()->sizeHint().height());
  resize(gendannet_);
}

void frmVesparoMain::Indlaes() {
  const SkaermTwips skaerm = SkaermStoerrelseTwips();
  const float hoejde = skaerm.hoejde;
  const float bredde = skaerm.bredde;

  // Advice, not an error: the start goes on after the box is closed. The window is not
  // shown yet, so the box has no owner.
  if (SkaermAdvarsel(bredde)) {
    VisBesked(nullptr, SkaermAdvarselTekst(), SkaermAdvarselTitel(), BeskedIkon::Udraabstegn);
  }

  const Separators sep = SystemetsSeparatorer();
  statusBar1_->SaetPanelTekst(kOploesningsPanel, Tekst(TalTilTekst(PxSingle(bredde), sep)) +
                                                  QStringLiteral(" * ") +
                                                  Tekst(TalTilTekst(PxSingle(hoejde), sep)));

  // Each assignment changes the position from 0 and so recalculates at once.
  skydere_.oe->setValue(kStartDiameter);
  skydere_.bar->setValue(kStartTryk);
  skydere_.kubikPris->setValue(kStartPris);
}

double frmVesparoMain::Kalibrering() {
  const Laesning laesning = LaesKalibreringMedTilstand();
  if (laesning.tilstand == Filtilstand::Ulaeselig) {
    // The file is there but unreadable: nothing to quote, but the user must still learn
    // why the hole is drawn at the default scale.
    if (!advaretUlaeselig_) {
      advaretUlaeselig_ = true;
      advaretTekst_.reset();
      AdvarOmKalibrering(UlaeseligKalibreringsfilTekst(KalibreringsFil()));
    }
    return kStandardKalibrering;
  }
  const QString& tekst = laesning.tekst;
  const Konvertering<double> c = TilDouble(tekst);
  // A value edited by hand may be no number at all, negative, or so large that the hole
  // cannot be drawn; the hole is then drawn at the default scale and the user is told.
  const bool brugbar = c.Ok() && std::isfinite(*c.vaerdi) && *c.vaerdi >= 0 &&
                       std::isfinite(CirkelDiameter(kStoersteDiameter, *c.vaerdi));
  if (brugbar) {
    advaretTekst_.reset();
    advaretUlaeselig_ = false;
    return *c.vaerdi;
  }
  advaretUlaeselig_ = false;
  if (!advaretTekst_ || *advaretTekst_ != tekst) {
    advaretTekst_ = tekst;
    AdvarOmKalibrering(UbrugeligKalibreringTekst(tekst, KalibreringsFil()));
  }
  return kStandardKalibrering;
}

void frmVesparoMain::AdvarOmKalibrering(const QString& besked) {
  // The box is modal and has its own event loop. Shown from inside a recalculation it
  // would run in the middle of the load (before the window is shown) or of a drag, so it
  // waits until the current event is done.
  QTimer::singleShot(0, this, [this, besked] {
    VisBesked(this, besked, QString(), BeskedIkon::Udraabstegn);
  });
}

Rapport frmVesparoMain::AktuelRapport() const {
  Rapport rapport = LavRapport(static_cast<std::int16_t>(skydere_.oe->value()),
                               static_cast<std::int16_t>(skydere_.bar->value()),
                               static_cast<std::int16_t>(skydere_.kubikPris->value()));
  // With leaks in the list the report is the list's; an empty list leaves the one-leak page.
  if (gemtListe_) rapport.liste = gemtListe_->Liste();
  return rapport;
}

void frmVesparoMain::IndlaesLaekliste() {
  gemtListe_ = std::make_unique<GemtListe>();
  const QString besked = gemtListe_->Indlaes(IDag());
  laekliste_ = new LaeklisteModel(*gemtListe_, nullptr);
  connect(laekliste_, &LaeklisteModel::Valgt, this, &frmVesparoMain::VisLaekage);
  // A write that fails while the list window is closed (an add from the menu) is told here;
  // with the window open, the window tells it.
  connect(laekliste_, &LaeklisteModel::Besked, this, [this](const QString& tekst) {
    if (!AabenInstans<frmLaekliste>())
      QTimer::singleShot(0, this, [this, tekst] { VisBesked(this, tekst, QString(), BeskedIkon::Udraabstegn); });
  });
  // Only a list that could not be read is told about, once, when the window is there.
  if (!besked.isEmpty())
    QTimer::singleShot(0, this, [this, besked] { VisBesked(this, besked, QString(), BeskedIkon::Udraabstegn); });
}

void frmVesparoMain::FoejTilLaekliste() {
  Laekage l;
  l.d = static_cast<std::int16_t>(skydere_.oe->value());
  l.b = static_cast<std::int16_t>(skydere_.bar->value());
  l.p = static_cast<std::int16_t>(skydere_.kubikPris->value());
  laekliste_->Tilfoej(l);
}

void frmVesparoMain::VisLaekage(std::int16_t d, std::int16_t b, std::int16_t p) {
  // Each position recalculates as it is set, as a movement of the bar does.
  skydere_.oe->setValue(d);
  skydere_.bar->setValue(b);
  skydere_.kubikPris->setValue(p);
}

void frmVesparoMain::Beregn() {
  const auto d = static_cast<std::int16_t>(skydere_.oe->value());
  const auto b = static_cast<std::int16_t>(skydere_.bar->value());
  const auto p = static_cast<std::int16_t>(skydere_.kubikPris->value());
  if (Observatoer()) Observatoer()(d, b, p);

  const TabResultat r = BeregnTab(d, b, p);
  // The user's separators at this moment; nothing is kept from one recalculation to the
  // next.
  const Separators sep = SystemetsSeparatorer();
  for (std::size_t n = 0; n < std::size(kFelter); ++n) {
    felter_[n]->setText(FormateretTal(r.*kFelter[n].vaerdi, kFelter[n].format, sep));
  }

#ifdef Q_OS_WASM
  // The page's zoom changes what a pixel measures: the hole keeps its true size at any zoom.
  const auto diameter = static_cast<float>(CirkelDiameter(d, Kalibrering()) * ZoomRettelse(this));
#else
  const float diameter = CirkelDiameter(d, Kalibrering());
#endif
  shapeOe_->SaetWidth(diameter);
  shapeOe_->SaetHeight(diameter);
  // Centred in the frame's outer size, caption band included, in single-precision twips.
  const auto frameBredde = static_cast<float>(Twips(frameOe_->width()));
  const auto frameHoejde = static_cast<float>(Twips(frameOe_->height()));
  shapeOe_->SaetLeft(frameBredde / 2.0f - shapeOe_->Width() / 2.0f);
  shapeOe_->SaetTop(frameHoejde / 2.0f - shapeOe_->Height() / 2.0f);
}

bool frmVesparoMain::event(QEvent* event) {
  const bool resultat = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate) Beregn();
#ifdef Q_OS_WASM
  if (event->type() == QEvent::DevicePixelRatioChange) Beregn();
#endif
  return resultat;
}

void frmVesparoMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A fixed border: in the restored state the window keeps its designed size. Qt can only
  // forbid edge resizing by fixing the minimum and maximum size, and window managers then
  // take away the maximise button too; so the size is left free and a restored window that
  // the user stretched springs back. The check waits for the event loop because window
  // managers report a new state and its size in either order.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  if (event->size() == gendannet_) return;
  QTimer::singleShot(0, this, [this] {
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) &&
        size() != gendannet_) {
      resize(gendannet_);
    }
  });
}

}  // namespace vesparo
