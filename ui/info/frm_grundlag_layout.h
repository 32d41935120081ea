// frmGrundlag's layout: every control, in twips. The load step sizes the window and the
// page from the screen (grundlag_geometry.h).
#pragma once

#include "ui/info/info_pictures.h"
#include "ui/platform/window_design.h"

namespace vesparo::grundlag {

// The reference page by what it shows, and its four worked examples in short, for a screen
// reader; a picture has no text of its own to read.
inline constexpr const char* kSidensNavn = "Opslagsside: Udstrømning fra åbninger og huller";
inline constexpr const char* kSidensIndhold =
    "Eksempel 4.1, udstrømning gennem en åbning: Q = α · A · √(2 · g · h). "
    "Eksempel 4.2, trykhøjde for et tryk i bar: h ≈ 10,2 · p meter. "
    "Eksempel 4.3, formlen i praktiske enheder med Q i liter pr. sekund, A i cm² og h i cm: "
    "Q = 0,0443 · α · A · √h. "
    "Eksempel 4.4, et hul på 5 mm i en ledning med 5 bar: Q = 0,372 liter pr. sekund.";

inline constexpr Kontrol kKontroller[] = {
    // The page first, so that it lies beneath the note, the sign and the button where it
    // reaches up into the strip above it on a wide screen. The load step sizes it.
    Kontrol{"Image1", Art::Billede, kVindue, "", 0, 1680, 11175, 8535}
        .MedBillede(kReferenceside)
        .MedTilgaengeligtNavn(kSidensNavn),
    // The note's figure is the constant of the loss model, written with a point as it was
    // typed, whatever the user's decimal separator.
    {"Label1", Art::NoteEtiket, kVindue,
     "K-faktoren er af erfaringsmæssige årsager ændret i Vesparo til: 0.02971487",
     712, 60, 3135, 495, 0},
    {"Command1", Art::Knap, kVindue, "Tilbage til Vesparo", 3960, 120, 2295, 375, 1},
    Kontrol{"Image2", Art::Billede, kVindue, "", 120, 72, 384, 384}
        .MedBillede(kAdvarselIkon)
        .MedTilgaengeligtNavn(kBemaerk),
};

VESPARO_DESIGNTABEL(kKontroller);

}  // namespace vesparo::grundlag
