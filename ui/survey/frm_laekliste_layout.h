// frmLaekliste's layout: the client area and every control, in twips; the table's columns.
#pragma once

#include "model/survey.h"
#include "ui/platform/window_design.h"

namespace vesparo::laekliste {

// The client area.
inline constexpr int kKlientBredde = 14570;
inline constexpr int kKlientHoejde = 6240;

// The table's columns in their order, and the index of each.
enum Kol {
  KolNr, KolSted, KolDiameter, KolTryk, KolPris, KolLMin, KolM3Aar, KolKrAar, KolVarighed,
  KolM3Indtil, KolKrIndtil, kAntalKolonner
};
inline constexpr Kolonne kKolonner[] = {
    {"Nr.", 500, Qt::AlignRight},
    {"Sted", 2000, Qt::AlignLeft, true},
    {"Diameter (mm)", 1150},
    {"Tryk (bar)", 850},
    {"Pris (kr./m³)", 1150},
    {"Liter/min.", 1150},
    {"m³/år", 1450},
    {"kr./år", 1500},
    {"Varighed", 1300, Qt::AlignLeft, true},
    {"m³ indtil nu", 1450},
    {"kr. indtil nu", 1500},
};
static_assert(std::size(kKolonner) == kAntalKolonner);

inline constexpr Kontrol kKontroller[] = {
    {"lblStedsnavn", Art::Etiket, kVindue, "Stedets navn:", 120, 150, 14330, 255, kIngenTab},
    // The table has the focus when the window opens; Tab goes on through the buttons.
    Kontrol{"grdLaekager", Art::Tabel, kVindue, "Lækager", 120, 480, 14330, 5040, 0}
        .MedKolonner(kKolonner)
        .MedSumtekst(kIAlt),
    {"cmdSorter", Art::Knap, kVindue, "&Sortér efter kr./år", 120, 5700, 1800, 375, 1},
    {"cmdFjern", Art::Knap, kVindue, "&Fjern", 2040, 5700, 900, 375, 2},
    {"cmdFortryd", Art::Knap, kVindue, "F&ortryd fjern", 3060, 5700, 1500, 375, 3},
    {"cmdGemSom", Art::Knap, kVindue, "&Gem liste som…", 4680, 5700, 1650, 375, 4},
    {"cmdAabn", Art::Knap, kVindue, "Å&bn liste…", 6450, 5700, 1350, 375, 5},
    {"cmdEksporter", Art::Knap, kVindue, "&Eksportér CSV…", 7920, 5700, 1650, 375, 6},
    {"cmdStedsnavn", Art::Knap, kVindue, "Stedets &navn…", 9690, 5700, 1650, 375, 7},
    {"cmdLuk", Art::Knap, kVindue, "&Luk", 13550, 5700, 900, 375, 8},
};

VESPARO_DESIGNTABEL(kKontroller);

}  // namespace vesparo::laekliste
