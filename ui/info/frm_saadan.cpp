#include "ui/info/frm_saadan.h"

#include "ui/info/info_pictures.h"
#include "ui/platform/controls.h"
#include "ui/platform/fonts.h"
#include "ui/platform/screen.h"
#include "ui/platform/system_colours.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_design.h"

#include <QPushButton>

namespace vesparo {

namespace {

// The client area when the window is created.
constexpr int kKlientBredde = 9480;
constexpr int kKlientHoejde = 3372;

// Two rows of pictograms and notes: a question, its answer and, in the first row, where the
// command is. Then the button and three etched rules: at each height the white line first
// and the grey on top of it, so that each reads as a grey line with a white line directly
// beneath (see LinjeKontrol). The rules run past the right edge; the third lies below the
// client area until the user makes the window taller.
constexpr Kontrol kDesign[] = {
    Medlem({"Image2", Art::Billede, kVindue, kSpoergsmaalstegnIkon, 120, 360, 384, 384}, 0),
    Medlem({"Label2", Art::NoteEtiket, kVindue, "Lækagehullet bliver vist i forkert størrelse. ",
            600, 360, 2535, 495, 0}, 0),
    Medlem({"Image1", Art::Billede, kVindue, kUdraabstegnIkon, 3240, 360, 384, 384}, 0),
    Medlem({"Label1", Art::NoteEtiket, kVindue, "Lækagehullets størrelse skal kalibreres.",
            3720, 360, 2535, 495, 1}, 0),
    Medlem({"Image3", Art::Billede, kVindue, kFluebenIkon, 6360, 360, 384, 384}, 0),
    Medlem({"Label1", Art::NoteEtiket, kVindue, "Indstilles fra: Filer - Indstillinger - Kalibrer.",
            6840, 360, 2535, 495, 5}, 2),

    Medlem({"Image2", Art::Billede, kVindue, kSpoergsmaalstegnIkon, 120, 1680, 384, 384}, 1),
    Medlem({"Label2", Art::NoteEtiket, kVindue, "Hvordan indstilles scrollbarerne?",
            600, 1680, 2535, 495, 2}, 1),
    Medlem({"Image3", Art::Billede, kVindue, kFluebenIkon, 3240, 1680, 384, 384}, 1),
    Medlem({"Label1", Art::NoteEtiket, kVindue,
            "Flyt curseren med musen hen til en af de små pile i enderne af scrollbaren, og hold "
            "den venstre musetast nede til den ønskede indstilling er opnået. Eller du kan trække "
            "skyderen med musen.",
            3720, 1560, 5655, 735, 3}, 1),

    // The only control that takes the focus. It is neither default nor cancel button; Enter
    // and Space press it while it has the focus, Esc does nothing.
    {"Command2", Art::Knap, kVindue, "Vend tilbage til Vesparo", 6960, 2880, 2415, 375, 4},

    Linje("Line1", 2, 0, 1200, 9960, kHvid, 2),
    Linje("Line1", 1, 0, 1200, 9960, kGraa, 1),
    Linje("Line1", 3, -120, 2640, 9840, kHvid, 2),
    Linje("Line1", 4, -120, 2640, 9840, kGraa, 1),
    Linje("Line1", 0, 360, 2640, 9960, kGraa, 1),
    Linje("Line1", 6, 0, 4080, 9960, kHvid, 2),
    Linje("Line1", 5, 0, 4080, 9960, kGraa, 1),
};

// Row by row: the question, the answer and, in the first row, the note on where the
// command is.
constexpr PiktogramBetydning kPiktogrammer[] = {
    {"Image2_0", kSpoergsmaal}, {"Image1_0", kSvar}, {"Image3_0", kBemaerk},
    {"Image2_1", kSpoergsmaal}, {"Image3_1", kSvar},
};

}  // namespace

frmSaadan::frmSaadan(QWidget* owner) : QWidget(owner, Qt::Window) {
  saetVindue();
  const Kontroller k = ByggKontroller(this, kDesign);
  for (const PiktogramBetydning& p : kPiktogrammer)
    k[QString::fromLatin1(p.kontrol)]->setAccessibleName(QString::fromUtf8(p.betydning));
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
