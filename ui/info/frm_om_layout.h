// frmOm's layout: the client area and every control, in twips.
#pragma once

#include "ui/info/info_pictures.h"
#include "ui/platform/window_design.h"

namespace vesparo::om {

// The client area.
inline constexpr int kKlientBredde = 5736;
inline constexpr int kKlientHoejde = 5400;

// The larger texts: 9.6 points, and the title at 13.8 points bold, in the window's family.
inline constexpr Skrift kTekst{9.6};
inline constexpr Skrift kFed{9.6, true};
inline constexpr Skrift kTitel{13.8, true};

inline constexpr Kontrol kKontroller[] = {
    // OK is the default and the cancel button, with the focus when the window opens.
    Kontrol{"cmdOK", Art::Knap, kVindue, "OK", 4245, 4425, 1260, 345, 0}.SomStandardknap(),
    // The program icon on the application-workspace colour, inside the standard sunken
    // border two pixels wide: the 32 x 32 picture plus its border.
    Kontrol{"picIcon", Art::Billedboks, kVindue, "", 240, 240, 432, 432, 1}
        .MedBillede(kProgramIkon)
        .MedBaggrund(Systemfarve(SystemFarve::ProgramArbejdsflade))
        .MedKant(2),
    // Alt+S presses it; Enter presses it while it has the focus.
    {"cmdSysInfo", Art::Knap, kVindue, "&System Info...", 4260, 4875, 1245, 345, 2},
    Kontrol{"lblDescription", Art::Etiket, kVindue, "", 1080, 2520, 3885, 1770, 3}
        .MedSkrift(kTekst)
        .MedFarve(kSort),
    Kontrol{"lblDisclaimer", Art::Etiket, kVindue, "", 255, 4440, 3870, 825, 4}.MedFarve(kSort),
    Kontrol{"lblTitle", Art::Etiket, kVindue, "Application Title", 1050, 240, 3885, 480, 5}
        .MedSkrift(kTitel)
        .MedFarve(kSort),
    Kontrol{"lblVersion", Art::Etiket, kVindue, "Version", 1080, 2160, 3885, 465, 6}.MedSkrift(kTekst),
    Kontrol{"Label1", Art::Etiket, kVindue, "", 1080, 840, 3975, 255, 7}.MedSkrift(kFed),
    // One etched separator: the white line, and the grey one on top of it.
    Linje("Line1", 0, 120, 4320, 5675).MedFarve(kHvid).MedTykkelse(2),
    Linje("Line1", 1, 120, 4320, 5690).MedFarve(kGraa).MedTykkelse(1),
};

VESPARO_DESIGNTABEL(kKontroller);

}  // namespace vesparo::om
