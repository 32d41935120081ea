#include "tests/screenshots/screenshot_registry.h"
#include "ui/info/frm_om.h"
#include "ui/info/info_windows.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/shared_instance.h"

// The how-to window in its first size, and the basis window maximised on the screen.
static vesparo::screenshots::Registration saadan("info_saadan", [] {
  return vesparo::VisSaadan(vesparo::screenshots::MainWindow());
});

static vesparo::screenshots::Registration grundlag("info_grundlag", [] {
  return vesparo::VisGrundlag(vesparo::screenshots::MainWindow());
});

// The About window shown modal as VisOm shows it, but without its blocking loop, so that
// the picture can be taken while it is open.
static vesparo::screenshots::Registration om("info_om", [] {
  return static_cast<QWidget*>(vesparo::VisDeltInstans<vesparo::frmOm>(
      [] { return new vesparo::frmOm(vesparo::screenshots::MainWindow()); }));
});
