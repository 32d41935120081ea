// frmSaadan's layout: the client area and every control, in twips.
#pragma once

#include "ui/info/info_pictures.h"
#include "ui/platform/window_design.h"

namespace vesparo::saadan {

// The client area when the window is created.
inline constexpr int kKlientBredde = 9480;
inline constexpr int kKlientHoejde = 3372;

// Two rows of pictograms and notes: a question, its answer and, in the first row, where the
// command is; each pictogram is named for a screen reader by what it stands for. Then the button and three etched rules: at each height the white line first
// and the grey on top of it, so that each reads as a grey line with a white line directly
// beneath (see LinjeKontrol). The rules run past the right edge; the third lies below the
// client area until the user makes the window taller.
inline constexpr Kontrol kKontroller[] = {
    Kontrol{"Image2", Art::Billede, kVindue, "", 120, 360, 384, 384}
        .MedIndeks(0)
        .MedBillede(kSpoergsmaalstegnIkon)
        .MedTilgaengeligtNavn(kSpoergsmaal),
    Kontrol{"Label2", Art::NoteEtiket, kVindue, "Lækagehullet bliver vist i forkert størrelse. ",
            600, 360, 2535, 495, 0}
        .MedIndeks(0),
    Kontrol{"Image1", Art::Billede, kVindue, "", 3240, 360, 384, 384}
        .MedIndeks(0)
        .MedBillede(kUdraabstegnIkon)
        .MedTilgaengeligtNavn(kSvar),
    Kontrol{"Label1", Art::NoteEtiket, kVindue, "Lækagehullets størrelse skal kalibreres.",
            3720, 360, 2535, 495, 1}
        .MedIndeks(0),
    Kontrol{"Image3", Art::Billede, kVindue, "", 6360, 360, 384, 384}
        .MedIndeks(0)
        .MedBillede(kFluebenIkon)
        .MedTilgaengeligtNavn(kBemaerk),
    Kontrol{"Label1", Art::NoteEtiket, kVindue, "Indstilles fra: Filer - Indstillinger - Kalibrer.",
            6840, 360, 2535, 495, 5}
        .MedIndeks(2),

    Kontrol{"Image2", Art::Billede, kVindue, "", 120, 1680, 384, 384}
        .MedIndeks(1)
        .MedBillede(kSpoergsmaalstegnIkon)
        .MedTilgaengeligtNavn(kSpoergsmaal),
    Kontrol{"Label2", Art::NoteEtiket, kVindue, "Hvordan indstilles scrollbarerne?",
            600, 1680, 2535, 495, 2}
        .MedIndeks(1),
    Kontrol{"Image3", Art::Billede, kVindue, "", 3240, 1680, 384, 384}
        .MedIndeks(1)
        .MedBillede(kFluebenIkon)
        .MedTilgaengeligtNavn(kSvar),
    Kontrol{"Label1", Art::NoteEtiket, kVindue,
            "Flyt curseren med musen hen til en af de små pile i enderne af scrollbaren, og hold "
            "den venstre musetast nede til den ønskede indstilling er opnået. Eller du kan trække "
            "skyderen med musen.",
            3720, 1560, 5655, 735, 3}
        .MedIndeks(1),

    // The only control that takes the focus. It is neither default nor cancel button; Enter
    // and Space press it while it has the focus, Esc does nothing.
    {"Command2", Art::Knap, kVindue, "Vend tilbage til Vesparo", 6960, 2880, 2415, 375, 4},

    Linje("Line1", 2, 0, 1200, 9960).MedFarve(kHvid).MedTykkelse(2),
    Linje("Line1", 1, 0, 1200, 9960).MedFarve(kGraa).MedTykkelse(1),
    Linje("Line1", 3, -120, 2640, 9840).MedFarve(kHvid).MedTykkelse(2),
    Linje("Line1", 4, -120, 2640, 9840).MedFarve(kGraa).MedTykkelse(1),
    Linje("Line1", 0, 360, 2640, 9960).MedFarve(kGraa).MedTykkelse(1),
    Linje("Line1", 6, 0, 4080, 9960).MedFarve(kHvid).MedTykkelse(2),
    Linje("Line1", 5, 0, 4080, 9960).MedFarve(kGraa).MedTykkelse(1),
};

VESPARO_DESIGNTABEL(kKontroller);

}  // namespace vesparo::saadan
