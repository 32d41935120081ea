// A window's layout as design data: one table per window that lists every control with its
// kind, name, container, caption, position and size in twips and its tab index, in the
// order of creation. ByggKontroller creates and places the controls of such a table; the
// small steps after it (slider ranges, accessible names, tab order) read tables that name
// its controls. Positions are relative to the container's top-left corner: the window's
// client area (below its menu bar) for controls placed directly on it, the frame's own
// corner for the controls inside a frame. Twips become pixels at kTwipsPerPixel (twips.h).
//
// A row holds what every control has; everything else is added by name with the Med…
// helpers, so that a row reads without counting commas:
//
//   Kontrol{"picIcon", Art::Billedboks, kVindue, "", 240, 240, 432, 432, 1}
//       .MedBillede(kProgramIkon)
//       .MedBaggrund(Systemfarve(SystemFarve::ProgramArbejdsflade))
//       .MedKant(2)
//
// Every name a table refers to is checked when the program is compiled: a container must
// be a control created before what it holds, and so must every control that another table
// of the window names (VESPARO_KENDTE_NAVNE below). So is every tab index: two controls
// with one index would leave one of them out of the tab order (VESPARO_DESIGNTABEL below
// runs a table's own checks). A name looked up while the window is built that its table
// does not have stops the program with the name.
#pragma once

#include "ui/platform/status_panel.h"
#include "ui/platform/system_colours.h"
#include "ui/platform/table_column.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <cstddef>
#include <span>
#include <string_view>

class QWidget;

namespace vesparo {

enum class Art {
  Billedboks,    // picture box: sizes itself to its picture, with or without a sunken border
  Billede,       // image: an icon unscaled (32 x 32), a bitmap stretched to fill the box
  Ramme,         // frame with its caption in the engraved edge
  Tekstboks,     // read-only flat text box
  Figur,         // the filled circle; lies beneath the other controls of its container
  Rullebjaelke,  // horizontal scroll bar
  Etiket,        // label
  NoteEtiket,    // the white note label
  Knap,          // command button
  Linje,         // a line of an etched rule
  Statuslinje,   // the status bar along the bottom of the client area
  Link,          // hyperlink label
  Tabel,         // a table of rows under column headers with a totals row (table.h)
};

inline constexpr int kIngenTab = -1;
inline constexpr int kIngenIndeks = -1;
// The container of the controls placed directly on the window.
inline constexpr const char* kVindue = "";

// A colour is written as the window designer writes it, &H00BBGGRR& for a fixed colour and
// &H800000nn& for the system colour nn of the user's scheme; kStandardFarve leaves the
// control's own colour.
inline constexpr unsigned kStandardFarve = 0xFFFFFFFF;
constexpr unsigned Systemfarve(SystemFarve farve) { return 0x80000000u | static_cast<unsigned>(farve); }

// Fixed colours the windows use: black text, the grey and the white line of an etched rule.
inline constexpr unsigned kSort = 0x00000000;
inline constexpr unsigned kGraa = 0x00808080;
inline constexpr unsigned kHvid = 0x00FFFFFF;

// A font of the window's family at a size in points (at 96 dots per inch), regular or bold;
// 0 points is the window's own font.
struct Skrift {
  double punkter = 0;
  bool fed = false;
};

struct Kontrol {
  const char* navn;
  Art art;
  const char* i;      // the container's name, kVindue for the window
  const char* tekst;  // the caption
  int left, top, width, height;
  int tab = kIngenTab;

  // Set through the helpers below, each for the kinds of control named beside it.
  int indeks = kIngenIndeks;                 // MedIndeks: every kind
  const char* billede = "";                  // MedBillede: picture boxes and images
  Qt::Alignment justering = Qt::AlignLeft;   // MedJustering: text boxes
  unsigned farve = kStandardFarve;           // MedFarve: a label's text, a line
  unsigned baggrund = kStandardFarve;        // MedBaggrund: picture boxes
  Skrift skrift = {};                        // MedSkrift: labels, links
  int kant = 0;                              // MedKant: picture boxes
  int tykkelse = 0;                          // MedTykkelse: lines
  bool standardknap = false;                 // SomStandardknap: buttons
  std::span<const StatusPanel> paneler = {}; // MedPaneler: the status bar
  const char* tilgaengeligtNavn = "";        // MedTilgaengeligtNavn: pictures
  std::span<const Kolonne> kolonner = {};    // MedKolonner: tables
  const char* sumtekst = "";                 // MedSumtekst: tables

  // One field set, the rest as they are. It stands before the helpers that use it: clang
  // (the browser build's compiler) finds a member template used in a constant expression
  // only when its definition comes first in the class.
 private:
  template <class T, class V>
  constexpr Kontrol Med(T Kontrol::*felt, V v) const {
    Kontrol k = *this;
    k.*felt = v;
    return k;
  }

 public:
  // The member's index in an indexed group of controls (see IndekseretNavn).
  constexpr Kontrol MedIndeks(int v) const { return Med(&Kontrol::indeks, v); }
  // The picture's resource file.
  constexpr Kontrol MedBillede(const char* v) const { return Med(&Kontrol::billede, v); }
  // The text's horizontal alignment.
  constexpr Kontrol MedJustering(Qt::Alignment v) const { return Med(&Kontrol::justering, v); }
  // The colour the control draws in: a label's text, a line.
  constexpr Kontrol MedFarve(unsigned v) const { return Med(&Kontrol::farve, v); }
  // The colour behind a picture box's picture.
  constexpr Kontrol MedBaggrund(unsigned v) const { return Med(&Kontrol::baggrund, v); }
  constexpr Kontrol MedSkrift(Skrift v) const { return Med(&Kontrol::skrift, v); }
  // A picture box's sunken border in pixels: 0 none, 2 the standard border.
  constexpr Kontrol MedKant(int v) const { return Med(&Kontrol::kant, v); }
  // A line's height in pixels.
  constexpr Kontrol MedTykkelse(int v) const { return Med(&Kontrol::tykkelse, v); }
  // The button Enter presses wherever the focus is in a dialog; Esc closes a dialog.
  constexpr Kontrol SomStandardknap() const { return Med(&Kontrol::standardknap, true); }
  // The status bar's panels, numbered from 1 in this order.
  constexpr Kontrol MedPaneler(std::span<const StatusPanel> v) const { return Med(&Kontrol::paneler, v); }
  // The name a screen reader gives a picture, which has no caption to be read by: what it
  // shows or means. A picture without one only decorates.
  constexpr Kontrol MedTilgaengeligtNavn(const char* v) const { return Med(&Kontrol::tilgaengeligtNavn, v); }
  // A table's columns, in their order; the table's caption is its name for a screen reader.
  constexpr Kontrol MedKolonner(std::span<const Kolonne> v) const { return Med(&Kontrol::kolonner, v); }
  // The caption of a table's totals row, in its first column and as its row header.
  constexpr Kontrol MedSumtekst(const char* v) const { return Med(&Kontrol::sumtekst, v); }

};

// Member `indeks` of the line group `gruppe`: from (x1, y) to (x2, y) on the window. Its
// colour and height follow with MedFarve and MedTykkelse.
constexpr Kontrol Linje(const char* gruppe, int indeks, int x1, int y, int x2) {
  return Kontrol{gruppe, Art::Linje, kVindue, "", x1, y, x2 - x1, 0}.MedIndeks(indeks);
}

// A member of an indexed control group in Qt is a widget of its own, named
// "<group>_<index>" ("Label1_2", "Line1_0"), which keeps the names unique for findChild.
QString IndekseretNavn(const char* gruppe, int indeks);
// The object name of a row's control: its name, or its indexed name in a group.
QString Objektnavn(const Kontrol& k);

// The controls of one window, by name ("Label1_2" for an indexed member). A name the
// window does not have, or a control of another kind than asked for, is a programming
// error: the program stops with a message that names it.
class Kontroller {
 public:
  QWidget* operator[](const char* navn) const { return Find(QString::fromUtf8(navn)); }
  QWidget* operator[](const QString& navn) const { return Find(navn); }
  template <class T>
  T* Hent(const char* navn) const {
    T* w = qobject_cast<T*>(operator[](navn));
    if (!w) ForkertArt(navn, T::staticMetaObject.className());
    return w;
  }
  void Tilfoej(const QString& navn, QWidget* w) { efterNavn_.insert(navn, w); }

 private:
  QWidget* Find(const QString& navn) const;
  [[noreturn]] static void ForkertArt(const char* navn, const char* art);

  QHash<QString, QWidget*> efterNavn_;
};

// Creates the controls of `design` in its order inside `klient` and places them.
Kontroller ByggKontroller(QWidget* klient, std::span<const Kontrol> design);

// A scroll bar's range and steps; every bar starts at position 0. trinPrEnhed: how many
// steps make one of the units the user reads beside the bar (Rullebjaelke::TrinPrEnhed).
struct Skyder {
  const char* navn;
  int minimum, maksimum, pil, side;
  int trinPrEnhed = 1;
};
void SaetSkydere(const Kontroller& k, std::span<const Skyder> skydere);

// Which caption names a control for assistive technology: the label beside a result box,
// the frame around an input.
struct Navngivning {
  const char* kontrol;
  const char* navnFra;
};
// Names `kontrol` by the caption of `kilde` (a frame or a label), without a trailing "=".
void NavngivEfter(QWidget* kontrol, const QWidget* kilde);
void SaetTilgaengeligeNavne(const Kontroller& k, std::span<const Navngivning> navne);

// Tab follows the tab indexes of the controls that take the focus; a table gives each index
// once (VESPARO_DESIGNTABEL).
void SaetTabOrden(const Kontroller& k, std::span<const Kontrol> design);

// ---------------------------------------------------------------------------------------
// The checks of a design table's names. Each returns the first name that is wrong, or an
// empty name when all are right; they run while the program is compiled
// (VESPARO_KENDTE_NAVNE) and in the tests.

// Whether `navn` is a control among the first `antal` rows of `design` (not an indexed
// member: those are never named on their own).
constexpr bool ErKontrol(std::span<const Kontrol> design, std::string_view navn,
                         std::size_t antal = std::size_t(-1)) {
  for (std::size_t n = 0; n < design.size() && n < antal; ++n) {
    if (design[n].indeks == kIngenIndeks && navn == design[n].navn) return true;
  }
  return false;
}

// A container that is no control created before the one it holds.
constexpr std::string_view UkendtContainer(std::span<const Kontrol> design) {
  for (std::size_t n = 0; n < design.size(); ++n) {
    const std::string_view i = design[n].i;
    if (!i.empty() && !ErKontrol(design, i, n)) return i;
  }
  return {};
}

// A name in column `felt` of `tabel` that is no control of `design`.
template <class Tabel, class Raekke>
constexpr std::string_view UkendtNavn(std::span<const Kontrol> design, const Tabel& tabel,
                                      const char* Raekke::*felt) {
  for (const Raekke& r : tabel) {
    if (!ErKontrol(design, r.*felt)) return r.*felt;
  }
  return {};
}

// A tab index that two controls share: the name of the later of the two, or an empty name
// when every index is given once. Tab follows the indexes, and of two controls with the
// same index only one would get its place in the order.
constexpr std::string_view DobbeltTab(std::span<const Kontrol> design) {
  for (std::size_t n = 0; n < design.size(); ++n) {
    if (design[n].tab == kIngenTab) continue;
    for (std::size_t m = 0; m < n; ++m) {
      if (design[m].tab == design[n].tab) return design[n].navn;
    }
  }
  return {};
}

// A name as a value the compiler prints in its message.
template <std::size_t N>
struct Navnetekst {
  char tegn[N + 1] = {};
  constexpr explicit Navnetekst(std::string_view navn) {
    for (std::size_t n = 0; n < N; ++n) tegn[n] = navn[n];
  }
};

template <Navnetekst navn>
struct IngenKontrolVedNavn {
  static_assert(navn.tegn[0] == '\0',
                "a design table names a control that it does not create before the name is "
                "used; the name is in the line 'In instantiation of' above");
  static constexpr bool kOk = true;
};

template <Navnetekst navn>
struct IngenDobbeltTab {
  static_assert(navn.tegn[0] == '\0',
                "two controls of a design table have the same tab index, and the tab order "
                "would keep only one of them; the later control is named in the line 'In "
                "instantiation of' above");
  static constexpr bool kOk = true;
};

}  // namespace vesparo

// Stops the build when `ukendt`, one of the checks above, finds a wrong name, and prints it.
#define VESPARO_KENDTE_NAVNE(ukendt) \
  static_assert(::vesparo::IngenKontrolVedNavn<::vesparo::Navnetekst<(ukendt).size()>(ukendt)>::kOk)

// A design table's own checks, written once beneath every table: each container is a
// control created before what it holds, and no tab index is given twice.
#define VESPARO_DESIGNTABEL(design)                                                            \
  VESPARO_KENDTE_NAVNE(::vesparo::UkendtContainer(design));                                    \
  static_assert(::vesparo::IngenDobbeltTab<                                                    \
                ::vesparo::Navnetekst<::vesparo::DobbeltTab(design).size()>(::vesparo::DobbeltTab(design))>::kOk)
