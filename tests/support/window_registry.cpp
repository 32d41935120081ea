/*
 * Holds the one table of program windows and the lookups over it: ProgramWindows hands out the
 * whole table, FindProgramWindow searches it by object name, AddWindowRows turns it into QtTest
 * data rows, and ShowWindow opens an entry's window from the main window. Each entry pairs a
 * window with how to reach its client area and how to close it as a user would, using the small
 * helpers in the anonymous namespace. An entry with a showWithoutModalLoop function is shown
 * through it; any other entry is opened by triggering the QAction named by its menuEntry.
 */
#include "tests/support/window_registry.h"

#include "ui/calibration/calibration.h"
#include "ui/calibration/dialog_kalibrering.h"
#include "ui/calibration/dialog_kalibrering_layout.h"
#include "ui/info/frm_grundlag_layout.h"
#include "ui/info/frm_om.h"
#include "ui/info/frm_om_layout.h"
#include "ui/info/frm_saadan_layout.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/main/main_window_layout.h"
#include "ui/platform/shared_instance.h"
#include "ui/report/report_dialogs.h"
#include "ui/survey/frm_laekliste_layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

namespace vesparo::test {

namespace {

// Client area for the windows whose controls lie directly on the top-level widget; the main window
// and the calibration dialog give their own lambdas instead.
QWidget* TheWindow(QWidget* w) { return w; }

// The button by that object name, clicked.
std::function<bool(QWidget*)> Click(const char* button) {
  // Captures only the pointer, so the name must outlive the returned function; every entry passes
  // a string literal. Returns false when the window has no button of that name.
  return [button](QWidget* w) {
    auto* b = w->findChild<QAbstractButton*>(QString::fromUtf8(button));
    if (!b) return false;
    b->click();
    return true;
  };
}

// The window's close box: for a window with no button of its own to close it.
bool CloseBox(QWidget* w) { return w->close(); }

// The Cancel button of a Qt dialog's button box.
bool Cancel(QWidget* w) {
  // Only the first button box is asked; with no box, or no Cancel button in it, the result is
  // false, with no fallback to the close box.
  auto* knapper = w->findChild<QDialogButtonBox*>();
  QAbstractButton* b = knapper ? knapper->button(QDialogButtonBox::Cancel) : nullptr;
  if (!b) return false;
  b->click();
  return true;
}

// The main window comes first, as ProgramWindows promises, and AddWindowRows makes its rows in
// this order. Only the About entry has a showWithoutModalLoop function.
const ProgramWindow kVinduer[] = {
    {"main window", "frmVesparoMain", "QN-Vesparo", QAccessible::Window, "", {}, hovedvindue::kKontroller,
     [](QWidget* w) { return static_cast<frmVesparoMain*>(w)->centralWidget(); }, "Filer", true, {}},
    {"calibration dialog", "DialogKalibrering", "Kalibrering af lækagehullets størrelse på skærmen",
     QAccessible::Dialog, "Kalibrer", {}, kalibrering::kKontroller,
     [](QWidget* w) { return static_cast<DialogKalibrering*>(w)->Klientflade(); }, "Kalibrer", false, CloseBox},
    {"how-to window", "frmSaadan", "Sådan gør du", QAccessible::Dialog, "Sådangørdu", {}, saadan::kKontroller,
     TheWindow, nullptr, false, Click("Command2")},
    {"basis window", "frmGrundlag", "Grundlag", QAccessible::Dialog, "Grunddlag", {}, grundlag::kKontroller,
     TheWindow, nullptr, false, Click("Command1")},
    {"About window", "frmOm", "Om Vesparo", QAccessible::Dialog, "Om",
     // What VisOm does before its modal loop.
     [](frmVesparoMain* main) -> QWidget* { return VisDeltInstans<frmOm>([main] { return new frmOm(main); }); },
     om::kKontroller, TheWindow, nullptr,
     false, Click("cmdOK")},
    {"leak list window", "frmLaekliste", "Lækliste", QAccessible::Dialog, "Laekliste", {}, laekliste::kKontroller,
     TheWindow, nullptr, false, Click("cmdLuk")},
    // Qt's own dialogs: no design table, and the print preview has no button that closes it.
    {"print preview", kUdskrivObjektnavn, "Udskriv: Vandtab ved lækage", QAccessible::Dialog, "Udskriv", {},
     {}, TheWindow, nullptr, false, CloseBox},
    {"save dialog", kGemPdfObjektnavn, "Gem som PDF", QAccessible::Dialog, "GemSomPdf", {}, {}, TheWindow,
     nullptr, false, Cancel},
};

}  // namespace

std::span<const ProgramWindow> ProgramWindows() { return kVinduer; }

// A linear search by object name; a name not in the table gives null.
const ProgramWindow* FindProgramWindow(const QString& objectName) {
  for (const ProgramWindow& w : kVinduer)
    if (objectName == QString::fromUtf8(w.objectName)) return &w;
  return nullptr;
}

// An empty `which` accepts every entry.
void AddWindowRows(const std::function<bool(const ProgramWindow&)>& which) {
  QTest::addColumn<QString>("vindue");
  for (const ProgramWindow& w : kVinduer)
    if (!which || which(w)) QTest::newRow(w.row) << QString::fromUtf8(w.objectName);
}

QWidget* ShowWindow(const ProgramWindow& window, frmVesparoMain* main) {
  const QString navn = QString::fromUtf8(window.objectName);
  // The main window is returned as it is, without waiting for it to be exposed.
  if (main->objectName() == navn) return main;
  QWidget* w = nullptr;
  if (window.showWithoutModalLoop) {
    w = window.showWithoutModalLoop(main);
  } else if (auto* punkt = main->findChild<QAction*>(QString::fromUtf8(window.menuEntry))) {
    punkt->trigger();
    // After trigger() returns, the window is found among the visible top-level widgets by object
    // name; a later match replaces an earlier one.
    for (QWidget* v : QApplication::topLevelWidgets())
      if (v->isVisible() && v->objectName() == navn) w = v;
  }
  // A window that is found but never exposed also counts as not shown.
  return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

// QStringLiteral needs a string literal, so VESPARO_WINDOW_LIST must expand to one.
QString WindowListPath() { return QStringLiteral(VESPARO_WINDOW_LIST); }

}  // namespace vesparo::test
