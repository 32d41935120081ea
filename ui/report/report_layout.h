// The leak report's page as design data: every element with its kind, its text and its
// place on an A4 page in millimetres from the paper's top-left corner, in the order it is
// drawn. This is the only place where the page is written down; TegnRapport draws it at
// the resolution of whatever it draws on, so 1 mm here is 1 mm on paper.
//
// A figure of the record is named after the main window's text box that shows it
// ("TextLSek"), and is written exactly as that box writes it: the same field of the same
// recalculation in the same number format (kFelter), in the user's separators.
#pragma once

#include "ui/shared/figures.h"
#include "ui/shared/maker.h"

#include <Qt>

#include <string_view>

namespace vesparo::rapport {

inline constexpr double kSideBredde = 210.0;  // A4, portrait
inline constexpr double kSideHoejde = 297.0;

enum class Elementart {
  Logo,       // the maker's logo, stretched to the element
  Tekst,      // one line of text; a text with %1 gets its value when the page is drawn
  Afsnit,     // a paragraph, wrapped at the element's width
  Tal,        // a figure of the record, named after the main window's box that shows it
  Streg,      // a black rule filling the element
  Hul,        // the hole at its true size, centred in the element (the largest, 100 mm)
  IntetHul,   // the text across the hole's square when the hole is 0 mm across
  Maalestok,  // the 10 mm scale bar: a black bar exactly the element's width
};

// A size in points and its weight.
struct Skriftgrad {
  double punkter;
  bool fed = false;
};
inline constexpr Skriftgrad kBroedtekst{10};
inline constexpr Skriftgrad kSmaa{9};
inline constexpr Skriftgrad kFod{8};
inline constexpr Skriftgrad kOverskrift{12, true};
inline constexpr Skriftgrad kTitel{20, true};

inline constexpr int kVenstre = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr int kHoejre = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr int kMidt = Qt::AlignCenter;

// The texts that both the one-leak page and the list's pages print, written once. Four
// get their values when a page is drawn: kUdskrevetTekst (%1 the date, %2 the time of
// printing, in the user's short formats), kGrundlagTekst (%1 the K-factor, %2 the head per
// bar, in the user's number format), kVersionTekst (%1 the program's title, %2 its version)
// and kSideTekst (%1 the page, %2 the pages).
inline constexpr const char* kTitelTekst = "Vandtab ved lækage";
inline constexpr const char* kUdskrevetTekst = "Udskrevet %1 kl. %2";
inline constexpr const char* kVersionTekst = "%1 version %2";
inline constexpr const char* kSideTekst = "Side %1 af %2";
inline constexpr const char* kMillimeter = "mm";
inline constexpr const char* kBar = "bar";
inline constexpr const char* kKrPrKubik = "kr. pr. m³";
inline constexpr const char* kLiter = "liter";
inline constexpr const char* kKubikmeter = "m³";
inline constexpr const char* kKroner = "kr.";
inline constexpr const char* kPrMinut = "Pr. minut";
inline constexpr const char* kPrAar = "Pr. år";
inline constexpr const char* kPerioderTekst =
    "Et døgn er 24 timer, et år 365 dage og en måned en tolvtedel af et år.";
inline constexpr const char* kMaalestokTekst = "10 mm";
inline constexpr const char* kMaalestoksforholdTekst =
    "Hullet er tegnet i målestok 1:1, når siden udskrives uden skalering (100 %, ikke "
    "»tilpas til siden«). Kontrollér udskriften med en lineal: stregen ovenfor skal være "
    "præcis 10 mm lang.";
inline constexpr const char* kGrundlagOverskrift = "Sådan er tallene beregnet";
inline constexpr const char* kGrundlagTekst =
    "Udstrømningen gennem hullet følger formlen for udstrømning gennem en åbning, "
    "Q = K · A · √h, med Q i liter pr. sekund, A hullets areal i cm² og h trykket som "
    "vandsøjle i cm; 1 bar svarer til %2 m vandsøjle. K-faktoren er af erfaringsmæssige "
    "årsager ændret i Vesparo til: %1. Prisen er vandmængden gange kubikmeterprisen.";

struct Element {
  const char* navn;
  Elementart art;
  // A Tal's text is the figure's, "" here. Three texts get their values when the page is
  // drawn: Udskrevet (%1 the date, %2 the time of printing, in the user's short formats),
  // Grundlag (%1 the K-factor, %2 the head per bar, in the user's number format) and
  // Version (%1 the program's title, %2 its version).
  const char* tekst;
  double left, top, width, height;  // mm
  Skriftgrad skrift = kBroedtekst;
  int justering = kVenstre;
};

// The columns of the inputs and of the table of results.
inline constexpr double kKant = 20.0;             // left margin; the right one is at 190
inline constexpr double kBredde = 170.0;
inline constexpr double kRaekke = 5.5;            // the height of a row
inline constexpr double kInputTop = 64.5;         // the first input row
inline constexpr double kTabelTop = 104.5;        // the first result row

constexpr double InputRaekke(int n) { return kInputTop + n * kRaekke; }
constexpr double TabelRaekke(int n) { return kTabelTop + n * kRaekke; }

// The hole's square: large enough for the largest hole, 100 mm, with the scale bar and its
// explanation beside it.
inline constexpr double kHulLeft = kKant;
inline constexpr double kHulTop = 152.0;
inline constexpr double kHulSide = 100.0;
inline constexpr double kMaalestokLaengde = 10.0;

inline constexpr Element kElementer[] = {
    // The header: the logo, the maker and the moment of printing.
    {"Logo", Elementart::Logo, ":/main/logo.png", kKant, 15.0, 40.0, 40.0 * 42 / 177},
    {"Firmanavn", Elementart::Tekst, kFirmanavn, 66.0, 13.5, 70.0, 5.5, {11, true}},
    {"TelefonEtiket", Elementart::Tekst, "Telefon", 66.0, 19.0, 14.0, 4.2, kSmaa},
    {"Telefon", Elementart::Tekst, kTelefon, 80.0, 19.0, 50.0, 4.2, kSmaa},
    {"Web", Elementart::Tekst, kWebAdresse, 66.0, 23.2, 70.0, 4.2, kSmaa},
    {"Mail", Elementart::Tekst, kMailAdresse, 66.0, 27.4, 70.0, 4.2, kSmaa},
    {"Udskrevet", Elementart::Tekst, kUdskrevetTekst, 120.0, 13.5, 70.0, 5.5, kSmaa, kHoejre},
    {"HovedStreg", Elementart::Streg, "", kKant, 34.0, kBredde, 0.3},

    {"Titel", Elementart::Tekst, kTitelTekst, kKant, 38.5, kBredde, 10.0, kTitel},
    {"Undertitel", Elementart::Tekst,
     "Hvad et hul i et vandrør under tryk koster i vand og i penge, beregnet med Vesparo.",
     kKant, 48.5, kBredde, 5.5},

    // The three inputs as their boxes show them, and the area.
    {"InputOverskrift", Elementart::Tekst, "Forudsætninger", kKant, 57.5, kBredde, 6.0, kOverskrift},
    {"DiameterEtiket", Elementart::Tekst, "Lækagehullets diameter", kKant, InputRaekke(0), 60.0, kRaekke},
    {"TextØ", Elementart::Tal, "", 80.0, InputRaekke(0), 30.0, kRaekke, kBroedtekst, kHoejre},
    {"DiameterEnhed", Elementart::Tekst, kMillimeter, 112.0, InputRaekke(0), 30.0, kRaekke},
    {"TrykEtiket", Elementart::Tekst, "Tryk i røret", kKant, InputRaekke(1), 60.0, kRaekke},
    {"TextBar", Elementart::Tal, "", 80.0, InputRaekke(1), 30.0, kRaekke, kBroedtekst, kHoejre},
    {"TrykEnhed", Elementart::Tekst, kBar, 112.0, InputRaekke(1), 30.0, kRaekke},
    {"PrisEtiket", Elementart::Tekst, "Vandpris", kKant, InputRaekke(2), 60.0, kRaekke},
    {"TextKrPerKubik", Elementart::Tal, "", 80.0, InputRaekke(2), 30.0, kRaekke, kBroedtekst, kHoejre},
    {"PrisEnhed", Elementart::Tekst, kKrPrKubik, 112.0, InputRaekke(2), 30.0, kRaekke},
    {"ArealEtiket", Elementart::Tekst, "Hullets areal", kKant, InputRaekke(3), 60.0, kRaekke},
    {"TextAreal", Elementart::Tal, "", 80.0, InputRaekke(3), 30.0, kRaekke, kBroedtekst, kHoejre},
    {"ArealEnhed", Elementart::Tekst, "mm²", 112.0, InputRaekke(3), 30.0, kRaekke},

    // The twelve results: a period per row, its water and its cost, in the window's units.
    {"TabelOverskrift", Elementart::Tekst, "Vandtab og pris", kKant, 92.0, kBredde, 6.0, kOverskrift},
    {"PeriodeKolonne", Elementart::Tekst, "Periode", kKant, 98.5, 40.0, kRaekke, {10, true}},
    {"VandKolonne", Elementart::Tekst, "Vand", 60.0, 98.5, 40.0, kRaekke, {10, true}, kHoejre},
    {"PrisKolonne", Elementart::Tekst, "Pris", 120.0, 98.5, 40.0, kRaekke, {10, true}, kHoejre},
    {"TabelStreg", Elementart::Streg, "", kKant, 104.2, kBredde, 0.2},
    {"Sekund", Elementart::Tekst, "Pr. sekund", kKant, TabelRaekke(0), 40.0, kRaekke},
    {"TextLSek", Elementart::Tal, "", 60.0, TabelRaekke(0), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"LSekEnhed", Elementart::Tekst, kLiter, 102.0, TabelRaekke(0), 16.0, kRaekke},
    {"TextKrSek", Elementart::Tal, "", 120.0, TabelRaekke(0), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"KrSekEnhed", Elementart::Tekst, kKroner, 162.0, TabelRaekke(0), 16.0, kRaekke},
    {"Minut", Elementart::Tekst, kPrMinut, kKant, TabelRaekke(1), 40.0, kRaekke},
    {"TextLMin", Elementart::Tal, "", 60.0, TabelRaekke(1), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"LMinEnhed", Elementart::Tekst, kLiter, 102.0, TabelRaekke(1), 16.0, kRaekke},
    {"TextKrMin", Elementart::Tal, "", 120.0, TabelRaekke(1), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"KrMinEnhed", Elementart::Tekst, kKroner, 162.0, TabelRaekke(1), 16.0, kRaekke},
    {"Time", Elementart::Tekst, "Pr. time", kKant, TabelRaekke(2), 40.0, kRaekke},
    {"TextMH", Elementart::Tal, "", 60.0, TabelRaekke(2), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"MHEnhed", Elementart::Tekst, kKubikmeter, 102.0, TabelRaekke(2), 16.0, kRaekke},
    {"TextKrH", Elementart::Tal, "", 120.0, TabelRaekke(2), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"KrHEnhed", Elementart::Tekst, kKroner, 162.0, TabelRaekke(2), 16.0, kRaekke},
    {"Doegn", Elementart::Tekst, "Pr. døgn", kKant, TabelRaekke(3), 40.0, kRaekke},
    {"TextMD", Elementart::Tal, "", 60.0, TabelRaekke(3), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"MDEnhed", Elementart::Tekst, kKubikmeter, 102.0, TabelRaekke(3), 16.0, kRaekke},
    {"TextKrD", Elementart::Tal, "", 120.0, TabelRaekke(3), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"KrDEnhed", Elementart::Tekst, kKroner, 162.0, TabelRaekke(3), 16.0, kRaekke},
    {"Maaned", Elementart::Tekst, "Pr. måned", kKant, TabelRaekke(4), 40.0, kRaekke},
    {"TextMM", Elementart::Tal, "", 60.0, TabelRaekke(4), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"MMEnhed", Elementart::Tekst, kKubikmeter, 102.0, TabelRaekke(4), 16.0, kRaekke},
    {"TextKrMd", Elementart::Tal, "", 120.0, TabelRaekke(4), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"KrMdEnhed", Elementart::Tekst, kKroner, 162.0, TabelRaekke(4), 16.0, kRaekke},
    {"Aar", Elementart::Tekst, kPrAar, kKant, TabelRaekke(5), 40.0, kRaekke},
    {"TextMAr", Elementart::Tal, "", 60.0, TabelRaekke(5), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"MArEnhed", Elementart::Tekst, kKubikmeter, 102.0, TabelRaekke(5), 16.0, kRaekke},
    {"TextKrAr", Elementart::Tal, "", 120.0, TabelRaekke(5), 40.0, kRaekke, kBroedtekst, kHoejre},
    {"KrArEnhed", Elementart::Tekst, kKroner, 162.0, TabelRaekke(5), 16.0, kRaekke},
    {"TabelSlut", Elementart::Streg, "", kKant, TabelRaekke(6) + 0.3, kBredde, 0.2},
    {"Perioder", Elementart::Tekst, kPerioderTekst,
     kKant, TabelRaekke(6) + 1.0, kBredde, 4.5, kSmaa},

    // The hole at its true size, and beside it the scale bar and how to check the print.
    {"HulOverskrift", Elementart::Tekst, "Lækagehullet i naturlig størrelse", kKant, 145.0, kBredde, 6.0,
     kOverskrift},
    {"Hul", Elementart::Hul, "", kHulLeft, kHulTop, kHulSide, kHulSide},
    {"IntetHul", Elementart::IntetHul, "Hullets diameter er 0 mm: der er intet hul at tegne.", kHulLeft,
     kHulTop + kHulSide / 2 - 5.0, kHulSide, 10.0, kBroedtekst, kMidt | Qt::TextWordWrap},
    {"Maalestok", Elementart::Maalestok, "", 128.0, 156.0, kMaalestokLaengde, 2.0},
    {"MaalestokEtiket", Elementart::Tekst, kMaalestokTekst, 140.5, 154.5, 20.0, 5.0, kSmaa},
    {"Maalestoksforhold", Elementart::Afsnit, kMaalestoksforholdTekst,
     128.0, 162.0, 62.0, 40.0, kSmaa, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap},

    // How the figures are computed, in the basis window's words where they fit.
    {"GrundlagOverskrift", Elementart::Tekst, kGrundlagOverskrift, kKant, 257.0, kBredde, 6.0,
     kOverskrift},
    {"Grundlag", Elementart::Afsnit, kGrundlagTekst,
     kKant, 263.5, kBredde, 18.0, kSmaa, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap},

    // The footer: the program and its version.
    {"FodStreg", Elementart::Streg, "", kKant, 283.5, kBredde, 0.2},
    {"Version", Elementart::Tekst, kVersionTekst, kKant, 284.5, 85.0, 4.5, kFod},
    {"Side", Elementart::Tekst, kSideTekst, 105.0, 284.5, 85.0, 4.5, kFod, kHoejre},
};

// How many of the main window's rows show a box of that name (one, or none).
constexpr int AntalFelter(std::string_view boks) {
  int antal = 0;
  for (const hovedvindue::Felt& f : hovedvindue::kFelter) {
    if (boks == f.boks) ++antal;
  }
  return antal;
}

// The main window's row for a box, or nothing.
inline const hovedvindue::Felt* FeltFor(std::string_view boks) {
  for (const hovedvindue::Felt& f : hovedvindue::kFelter) {
    if (boks == f.boks) return &f;
  }
  return nullptr;
}

// Every figure on the page names a box of the main window, and every box is on the page
// once.
constexpr bool SammeTalSomVinduet() {
  for (const Element& e : kElementer) {
    if (e.art == Elementart::Tal && AntalFelter(e.navn) != 1) return false;
  }
  for (const hovedvindue::Felt& f : hovedvindue::kFelter) {
    int gange = 0;
    for (const Element& e : kElementer) {
      if (e.art == Elementart::Tal && std::string_view(e.navn) == f.boks) ++gange;
    }
    if (gange != 1) return false;
  }
  return true;
}
static_assert(SammeTalSomVinduet(),
              "every figure of the report must name one of the main window's sixteen boxes");

constexpr bool HarElement(std::string_view navn) {
  for (const Element& e : kElementer) {
    if (navn == e.navn) return true;
  }
  return false;
}
static_assert(HarElement("Udskrevet") && HarElement("Grundlag") && HarElement("Version"),
              "the texts that get their values when the page is drawn must be on it");

}  // namespace vesparo::rapport
