// DialogKalibrering's layout: its client area below the menu bar and its two controls, in
// twips. The load step places both anew for the stored calibration value.
#pragma once

#include "ui/platform/window_design.h"

namespace vesparo::kalibrering {

// The client area below the menu bar.
inline constexpr int kKlientBredde = 7716;
inline constexpr int kKlientHoejde = 7140;

// The scroll bar's largest position: a circle 8000 twips across.
inline constexpr int kBarMaksimum = 8000;

// The bar is the only control that takes the focus. Where a large circle reaches it, the
// bar stays visible on top of the circle.
inline constexpr Kontrol kKontroller[] = {
    {"HScrollKalibreringW", Art::Rullebjaelke, kVindue, "", 120, 6720, 7275, 255, 0},
    {"Shape1", Art::Figur, kVindue, "", 2880, 3000, 1815, 1695},
};

// One step of the bar, by arrow or by page, is 10 twips of diameter.
inline constexpr Skyder kSkydere[] = {{"HScrollKalibreringW", 0, kBarMaksimum, 10, 10}};

VESPARO_DESIGNTABEL(kKontroller);
VESPARO_KENDTE_NAVNE(UkendtNavn(kKontroller, kSkydere, &Skyder::navn));

}  // namespace vesparo::kalibrering
