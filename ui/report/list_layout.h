// The leak list's report pages as design data, in millimetres from the paper's top-left
// corner, like the one-leak page in report_layout.h: what every page repeats, the columns
// of the table, and the sizes the pages flow by. The list's pages reuse the one-leak page's
// header band and footer (the elements named in kSidehoved and kSidefod) and its texts on
// scale and method, so that the two reports say the same in the same words.
//
// The table, the holes and the notes flow from the top of a page's free area to its
// bottom; a row, a hole with its number or a note never breaks across two pages.
#pragma once

#include "ui/report/report_layout.h"

#include <string_view>

namespace vesparo::rapport::liste {

// The one-leak page's elements that every list page repeats: the logo, the maker, the
// moment of printing and the rule beneath them; at the foot the rule and the version.
inline constexpr const char* kSidehoved[] = {"Logo", "Firmanavn", "TelefonEtiket", "Telefon",
                                             "Web",  "Mail",      "Udskrevet",     "HovedStreg"};
inline constexpr const char* kSidefod[] = {"FodStreg", "Version"};

// Under the band on every page: the site's name (elided to its width) and "Side n af m".
inline constexpr Element kStedsnavn{"Stedsnavn", Elementart::Tekst, "", kKant, 36.0, 125.0, 6.5, kOverskrift};
inline constexpr Element kSide{"Side", Elementart::Tekst, kSideTekst, 145.0, 36.0, 45.0, 6.5, kSmaa, kHoejre};
// What the site's line says when the list has no name.
inline constexpr const char* kUdenStedsnavn = "Lækliste uden navn";

// The first page's title under the site's line.
inline constexpr Element kListeTitel{"Titel", Elementart::Tekst, kTitelTekst, kKant, 44.0, kBredde, 10.0, kTitel};
inline constexpr Element kListeUndertitel{
    "Undertitel", Elementart::Tekst,
    "Lækagerne på stedet: hvad hver af dem koster i vand og i penge, og hvad de koster i alt.",
    kKant, 54.0, kBredde, 5.5};

// The free area of a page: from below the title (the first page) or the site's line (the
// others) down to above the footer's rule.
inline constexpr double kFoersteTop = 62.0;
inline constexpr double kTop = 45.5;
inline constexpr double kBund = 281.5;

// The table: 8 points, a line 3.5 mm high; a row is as high as its place's lines (at most
// three, the last one elided) and a little air. Every cell is drawn in its column, a figure
// at the column's right edge: the first millimetre of a column keeps it off its neighbour.
inline constexpr Skriftgrad kTabelSkrift{8};
inline constexpr Skriftgrad kTabelFed{8, true};
inline constexpr double kLinje = 3.5;
inline constexpr double kRaekkeLuft = 1.0;
inline constexpr double kKolonneLuft = 1.0;
inline constexpr int kMaksStedLinjer = 3;
inline constexpr double kHovedHoejde = 2 * kLinje + 1.5;  // the header row: name over unit
inline constexpr double kStregTyk = 0.2;

// A column: its name, its heading over its unit, where it stands, and which of the main
// window's boxes its figure is written like (nullptr: not one of the sixteen).
struct Kolonne {
  const char* navn;
  const char* overskrift;
  const char* enhed;
  double left, width;
  int justering;
  const char* boks;
};

inline constexpr const char* kNrTekst = "Nr.";
inline constexpr const char* kIndtilNu = "Indtil nu";

inline constexpr Kolonne kKolonner[] = {
    {"Nr", kNrTekst, "", kKant, 6.0, kHoejre, nullptr},
    {"Sted", "Sted", "", 27.5, 30.5, kVenstre, nullptr},
    {"Diameter", "Ø", kMillimeter, 58.0, 7.0, kHoejre, "TextØ"},
    {"Tryk", "Tryk", kBar, 65.0, 7.0, kHoejre, "TextBar"},
    {"Pris", "Pris", kKrPrKubik, 72.0, 14.0, kHoejre, "TextKrPerKubik"},
    {"LMin", kPrMinut, kLiter, 86.0, 14.5, kHoejre, "TextLMin"},
    {"MAar", kPrAar, kKubikmeter, 100.5, 18.5, kHoejre, "TextMAr"},
    {"KrAar", kPrAar, kKroner, 119.0, 21.0, kHoejre, "TextKrAr"},
    {"Dage", "Dage", "", 140.0, 8.5, kHoejre, nullptr},
    {"MIndtil", kIndtilNu, kKubikmeter, 148.5, 19.0, kHoejre, nullptr},
    {"KrIndtil", kIndtilNu, kKroner, 167.5, 22.5, kHoejre, nullptr},
};

// A column by its name (the table names each once).
constexpr const Kolonne& KolonneFor(std::string_view navn) {
  for (const Kolonne& k : kKolonner) {
    if (navn == k.navn) return k;
  }
  return kKolonner[0];
}

// Beneath the table when some rows have no known duration (%1 of %2 rows have one).
inline constexpr const char* kDelvisIndtilTekst =
    "Tab indtil nu er regnet for de lækager, hvis varighed er kendt: %1 af %2.";

// The holes: each disc at its true size with its number and diameter at its right, in
// shelves across the page, left to right in the list's order. A shelf is as high as its
// largest hole (100 mm at most, so two shelves of the largest fit a page); a hole smaller
// than kHulMindst takes that much room, so that its label stays readable beside it.
inline constexpr const char* kHullerOverskrift = "Lækagehullerne i naturlig størrelse";
inline constexpr double kHulMindst = 3.0;
inline constexpr double kEtiketAfstand = 2.0;
inline constexpr double kEtiketBredde = 16.0;
inline constexpr double kEtiketNrHoejde = 4.5;
inline constexpr double kEtiketHoejde = 8.5;  // the number over the diameter
inline constexpr double kCelleAfstand = 6.0;
inline constexpr double kHyldeAfstand = 5.0;
inline constexpr Skriftgrad kEtiketNr{10, true};

inline constexpr double kOverskriftHoejde = 6.0;
inline constexpr double kAfsnitLuft = 3.0;  // between a note and what follows

// The largest hole and two shelves of it fit one page's free area.
static_assert(kTop + 2 * 100.0 + kHyldeAfstand <= kBund, "two of the largest holes must fit a page");
static_assert(kKant + 100.0 + kEtiketAfstand + kEtiketBredde <= kKant + kBredde,
              "the largest hole and its label must fit the width");

constexpr bool KolonnerSlutterVedKanten() {
  double x = kKant;
  for (const Kolonne& k : kKolonner) {
    if (k.left < x - 1e-9 || k.width <= 0) return false;
    x = k.left + k.width;
  }
  return x <= kKant + kBredde + 1e-9;
}
static_assert(KolonnerSlutterVedKanten(), "the columns must stand side by side within the margins");

constexpr bool KolonnernesFelterFindes() {
  for (const Kolonne& k : kKolonner) {
    if (k.boks != nullptr && AntalFelter(k.boks) != 1) return false;
  }
  return true;
}
static_assert(KolonnernesFelterFindes(), "a column's figure must name one of the main window's boxes");

}  // namespace vesparo::rapport::liste
