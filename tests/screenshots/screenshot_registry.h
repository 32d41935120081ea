// The pictures that `make screenshots` takes. A window adds itself with one file
// shot_<name>.cpp in this folder (the CMake list picks it up) holding one line such as
//
//   static vesparo::screenshots::Registration kalibrering(
//       "calibration", [] { return vesparo::VisDialogKalibrering(vesparo::screenshots::MainWindow()); });
//
// The function creates and shows the window and returns the widget to photograph; the
// program lets pending events run, grabs the widget's window into <name>.png and closes it
// again (the shared main window stays open for the next picture). A message box that
// opens meanwhile is closed with OK.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace vesparo {
class frmVesparoMain;
}

namespace vesparo::screenshots {

using Make = std::function<QWidget*()>;

struct Screenshot {
  QString name;
  Make make;
};

std::vector<Screenshot>& All();

struct Registration {
  Registration(const char* name, Make make) { All().push_back({QString::fromUtf8(name), std::move(make)}); }
};

// The main window in its restored state, created on first use, shown and active: the owner
// of the other windows.
frmVesparoMain* MainWindow();
// Closes it; the next call of MainWindow starts it anew.
void CloseMainWindow();

}  // namespace vesparo::screenshots
