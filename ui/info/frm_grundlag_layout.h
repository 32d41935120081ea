// frmGrundlag's layout: every control, in twips. The load step sizes the window and the
// page from the screen (grundlag_geometry.h).
#pragma once

#include "ui/info/info_pictures.h"
#include "ui/platform/window_design.h"

namespace vesparo::grundlag {

inline constexpr Kontrol kKontroller[] = {
    // The page first, so that it lies beneath the note, the sign and the button where it
    // reaches up into the strip above it on a wide screen. The load step sizes it.
    Kontrol{"Image1", Art::Billede, kVindue, "", 0, 1680, 11175, 8535}.MedBillede(kReferenceside),
    // The note's figure is the constant of the loss model, written with a point as it was
    // typed, whatever the user's decimal separator.
    {"Label1", Art::NoteEtiket, kVindue,
     "K-faktoren er af erfaringsmæssige årsager ændret i Vesparo til: 0.02971487",
     712, 60, 3135, 495, 0},
    {"Command1", Art::Knap, kVindue, "Tilbage til Vesparo", 3960, 120, 2295, 375, 1},
    Kontrol{"Image2", Art::Billede, kVindue, "", 120, 72, 384, 384}.MedBillede(kAdvarselIkon),
};

VESPARO_KENDTE_NAVNE(UkendtContainer(kKontroller));

}  // namespace vesparo::grundlag
