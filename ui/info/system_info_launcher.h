// The About window's "&System Info..." button: starts the operating system's
// system-information tool, or tells the user that none is available.
//
// On Windows the launcher's logic (ui/info/sysinfo) finds the tool where Windows keeps it,
// in the machine's registry, and starts it. A Linux desktop has no such registry: there the
// button looks for a system-information program of the desktop on PATH, starts it as a
// program of its own, and shows the same message when there is none or it cannot start.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vesparo {

// owner: the window over which a failure message is shown (the About window).
void StartSysInfo(QWidget* owner);

// Linux: the system-information programs, in the order tried: HardInfo 2 and HardInfo (the
// GTK system profiler, Debian package hardinfo) and KDE's Info Center (kinfocenter).
QStringList SysInfoPrograms();

// Linux: the full path of the first of them on PATH, or an empty text.
QString FindSysInfoProgram();

}  // namespace vesparo
