// Every window of the program, listed once: the main window, the calibration dialog, the
// how-to, basis and About windows, the leak list window, and the leak report's print preview
// and save dialog.
// A test that means "every window" takes its rows from here (AddWindowRows), opens each
// window as its menu entry does (ShowWindow) and closes it as a user does (CloseAsUser).
// Where a window legitimately differs from the others (Qt's own dialogs have no design
// table; About runs a modal loop), its entry says so.
//
// The accessibility bus test is Python and reads the same list from window_list.tsv beside
// this file; test_accessibility checks that file against this registry and the running
// windows, so that the two cannot drift apart.
#pragma once

#include "ui/platform/window_design.h"

#include <QAccessible>
#include <QString>

#include <functional>
#include <span>

class QWidget;

namespace vesparo {
class frmVesparoMain;
}

namespace vesparo::test {

struct ProgramWindow {
  const char* row;         // the test data row, in English
  const char* objectName;  // the window's object name
  const char* title;       // its title, which a screen reader announces as its name
  QAccessible::Role role;  // Window for the main window, Dialog for every other window
  // The object name of the main window's menu entry that opens it; "" for the main window.
  const char* menuEntry;
  // For a window that its menu entry shows modal, returning only when it has closed: shows
  // the same window, the shared instance, without the modal loop. Empty for the others.
  std::function<QWidget*(frmVesparoMain* main)> showWithoutModalLoop;
  // The window's design table; empty for Qt's own dialogs, which are built by Qt.
  std::span<const Kontrol> design;
  // The widget that the controls the table places directly on the window (kVindue) lie in.
  std::function<QWidget*(QWidget* window)> clientArea;
  // The first entry of the window's own menu bar, as its caption reads without the access
  // key's &, and whether it opens a menu (otherwise it is a command); null: no menu bar.
  const char* firstOnMenuBar;
  bool firstOnMenuBarIsMenu;
  // Closes the open window as a user does (its own button, or the close box where it has
  // none); false when the window has no such button.
  std::function<bool(QWidget* window)> closeAsUser;
};

// Every window, the main window first.
std::span<const ProgramWindow> ProgramWindows();

// The entry of the window with that object name; null when the registry has none.
const ProgramWindow* FindProgramWindow(const QString& objectName);

// One data row per window of the registry that `which` accepts (every window when it is
// empty), with one column, "vindue", the window's object name.
void AddWindowRows(const std::function<bool(const ProgramWindow&)>& which = {});

// Shows the window as its menu entry in `main` does and waits until it is exposed. A modal
// window is shown without its modal loop, so that the test can go on while it is open: the
// same window, the shared instance its menu entry shows. Returns the window, or null when
// it did not show; the main window's own entry returns main.
QWidget* ShowWindow(const ProgramWindow& window, frmVesparoMain* main);

// The list window_list.tsv holds for the accessibility bus test: per window one line of
// tab-separated columns, the object name, the title, the role as the bus names it ("frame"
// or "dialog") and the caption of the menu entry that opens it, as a screen reader reads
// it (empty for the main window).
QString WindowListPath();

}  // namespace vesparo::test
