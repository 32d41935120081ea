// A window's menus as one table, in the spirit of Qt's createActions(): each entry is
// declared, placed and connected in its row. A row of level 1 lies on the menu bar, a row
// of level 2 in the last menu of level 1 above it, a row of level 3 in the last submenu of
// level 2. A row with a handling is a command that runs it when chosen; a row without one
// is a menu that holds the rows of the next level below it; a Skillelinje row draws a line
// between the entries around it. "&" marks the mnemonic letter, and MedGenvej gives a
// command a shortcut key. The menus and commands carry their names as object names, for
// tests and tools.
#pragma once

#include <QAction>
#include <QObject>

#include <functional>
#include <span>
#include <string_view>

class QMenu;
class QMenuBar;
class QWidget;

namespace vesparo {

// The name of a line between entries.
inline constexpr const char* kSkillelinje = "-";

template <class Vindue>
struct Menupunkt {
  int niveau;
  const char* navn;
  const char* tekst;
  void (*handling)(Vindue& vindue) = nullptr;
  const char* genvej = nullptr;  // a shortcut key in Qt's portable text, "Ctrl+P"

  // A command's shortcut key.
  constexpr Menupunkt MedGenvej(const char* tast) const {
    Menupunkt m = *this;
    m.genvej = tast;
    return m;
  }
  constexpr bool ErSkillelinje() const { return std::string_view(navn) == kSkillelinje; }
};

// A line between the entries of the menu of level niveau - 1.
template <class Vindue>
constexpr Menupunkt<Vindue> Skillelinje(int niveau) {
  return {niveau, kSkillelinje, ""};
}

// The first level that does not follow from the rows above it: a row of level n > 1 needs
// a menu of level n - 1 before it; 0 when every row has its place.
template <class Vindue>
constexpr int MenuUdenPlads(std::span<const Menupunkt<Vindue>> menuer) {
  bool aaben[4] = {true, false, false, false};
  for (const Menupunkt<Vindue>& m : menuer) {
    if (m.niveau < 1 || m.niveau > 3 || !aaben[m.niveau - 1]) return m.niveau;
    if (m.ErSkillelinje() && m.niveau == 1) return 1;  // a line lies in a menu
    for (int n = m.niveau; n < 4; ++n) aaben[n] = false;
    if (!m.handling && !m.ErSkillelinje()) aaben[m.niveau] = true;
  }
  return 0;
}

// Runs a command's handling for `vindue`: at once, or, when the command was chosen in an
// open menu (the menu is closing this moment), once the menu has gone and the window is the
// active one again. A window the handling opens is then activated after its owner, never
// in the middle of the owner's return from the menu; otherwise the owner's late activation
// can come between the new window's and a screen reader's look at it, and the reader takes
// the new window for inactive and leaves out its title and texts.
void KoerEfterMenuen(QWidget* vindue, std::function<void()> handling);

// Places the menus and commands one at a time under the menus opened so far.
class Menubygger {
 public:
  explicit Menubygger(QMenuBar* bar) : bar_(bar) {}
  // A menu of this level; the next rows of the level below go into it.
  void Menu(int niveau, const char* navn, const char* tekst);
  QAction* Kommando(int niveau, const char* navn, const char* tekst, const char* genvej);
  void Skillelinje(int niveau);

 private:
  QMenuBar* bar_;
  QMenu* aaben_[4] = {};  // the menu the entries of each level go into
};

// Builds the menus of `vindue` in `bar` from its table.
template <class Vindue>
void ByggMenuer(Vindue& vindue, QMenuBar* bar, std::span<const Menupunkt<Vindue>> menuer) {
  Menubygger bygger(bar);
  for (const Menupunkt<Vindue>& m : menuer) {
    if (m.ErSkillelinje()) {
      bygger.Skillelinje(m.niveau);
      continue;
    }
    if (!m.handling) {
      bygger.Menu(m.niveau, m.navn, m.tekst);
      continue;
    }
    QAction* kommando = bygger.Kommando(m.niveau, m.navn, m.tekst, m.genvej);
    QObject::connect(kommando, &QAction::triggered, &vindue,
                     [&vindue, h = m.handling] { KoerEfterMenuen(&vindue, [&vindue, h] { h(vindue); }); });
  }
}

}  // namespace vesparo
