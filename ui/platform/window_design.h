// A window's layout as design data: one table per window that lists every control with its
// kind, name, container, caption, position and size in twips and its tab index, in the
// order of creation. ByggKontroller creates and places the controls of such a table; the
// small steps after it (slider ranges, accessible names, tab order) read tables of the same
// kind. Positions are relative to the container's top-left corner: the window's client area
// (below its menu bar) for controls placed directly on it, the frame's own corner for the
// controls inside a frame. Twips become pixels at 15 to the pixel.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <span>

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
};

enum class Justering { Venstre, Centreret, Hoejre };

inline constexpr int kIngenTab = -1;
inline constexpr int kIngenIndeks = -1;
// The container of the controls placed directly on the window.
inline constexpr const char* kVindue = "";
// A colour is written as the window designer writes it: &H00BBGGRR& a fixed colour,
// &H800000nn& the system colour nn of the user's scheme (system_colours.h).
inline constexpr unsigned kStandardFarve = 0xFFFFFFFF;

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
  const char* tekst;  // the caption; for a picture box or an image, the picture's file
  // Twips. A line runs from (left, top) to (left + width, top); its height is `pixels`.
  int left, top, width, height;
  int tab = kIngenTab;
  Justering justering = Justering::Venstre;  // text boxes
  // The member's index in an indexed group of controls, kIngenIndeks outside a group.
  int indeks = kIngenIndeks;
  unsigned farve = kStandardFarve;  // a label's text, a line, a picture box's background
  Skrift skrift = {};               // labels, links
  // A line's width; a picture box's border (0 none, 2 the standard sunken border).
  int pixels = 0;
  // The button Enter presses wherever the focus is in a dialog; Esc closes a dialog.
  bool standardknap = false;
};

// Fixed colours the windows use: black text, the grey and the white line of an etched rule.
inline constexpr unsigned kSort = 0x00000000;
inline constexpr unsigned kGraa = 0x00808080;
inline constexpr unsigned kHvid = 0x00FFFFFF;

// Shorthands for a design table's rows where a control needs more than position and tab.
constexpr Kontrol Medlem(Kontrol k, int indeks) {
  k.indeks = indeks;
  return k;
}
constexpr Kontrol MedSkrift(Kontrol k, Skrift skrift) {
  k.skrift = skrift;
  return k;
}
constexpr Kontrol MedFarve(Kontrol k, unsigned farve) {
  k.farve = farve;
  return k;
}
constexpr Kontrol SomStandardknap(Kontrol k) {
  k.standardknap = true;
  return k;
}
// Member `indeks` of the line group `gruppe`: from (x1, y) to (x2, y), `pixels` high.
constexpr Kontrol Linje(const char* gruppe, int indeks, int x1, int y, int x2, unsigned farve,
                        int pixels) {
  Kontrol k{gruppe, Art::Linje, kVindue, "", x1, y, x2 - x1, 0};
  k.indeks = indeks;
  k.farve = farve;
  k.pixels = pixels;
  return k;
}

// A member of an indexed control group in Qt is a widget of its own, named
// "<group>_<index>" ("Label1_2", "Line1_0"), which keeps the names unique for findChild;
// it carries its index as the dynamic property "indeks" (an int), as the main window's
// indexed menu entries do.
inline constexpr const char* kIndeksEgenskab = "indeks";
QString IndekseretNavn(const char* gruppe, int index);

// The controls of one window, by name ("Label1_2" for an indexed member).
class Kontroller {
 public:
  QWidget* operator[](const QString& navn) const { return efterNavn_.value(navn); }
  template <class T>
  T* hent(const char* navn) const {
    return qobject_cast<T*>(efterNavn_.value(QString::fromUtf8(navn)));
  }
  void tilfoej(const QString& navn, QWidget* w) { efterNavn_.insert(navn, w); }

 private:
  QHash<QString, QWidget*> efterNavn_;
};

// The panels of a status bar, numbered from 1 in this order.
enum class PanelArt { Tekst, Dato, Tid };
struct StatusPanel {
  PanelArt art;
  const char* tekst;
  Justering justering;
  bool fjeder;  // a spring panel shares the free width; the others keep theirs
  int bredde;   // twips: the fixed width, or a spring panel's width when created
};

// Creates the controls of `design` in its order inside `klient` and places them. A status
// bar gets the panels `paneler`.
Kontroller ByggKontroller(QWidget* klient, std::span<const Kontrol> design,
                          std::span<const StatusPanel> paneler = {});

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

// Tab follows the tab indexes of the controls that take the focus.
void SaetTabOrden(const Kontroller& k, std::span<const Kontrol> design);

}  // namespace vesparo
