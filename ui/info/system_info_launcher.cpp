#include "ui/info/system_info_launcher.h"

#include "ui/info/sysinfo/sysinfo.h"
#include "ui/platform/message_box.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#ifdef _WIN32
#include "ui/info/sysinfo/windows_platform.h"
#endif

namespace vesparo {

QStringList SysInfoPrograms() {
  return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
          QStringLiteral("kinfocenter")};
}

QString FindSysInfoProgram() {
  for (const QString& name : SysInfoPrograms()) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
  }
  return {};
}

#ifdef _WIN32
namespace {
// On Windows the registry, the file test and the launch are the system's own; the message
// is the program's box like all its other messages.
class QtWindowsPlatform : public sysinfo::WindowsPlatform {
 public:
  explicit QtWindowsPlatform(QWidget* owner) : owner_(owner) {}
  void ShowMessage(const std::string& text) override {
    VisBesked(owner_, QString::fromLocal8Bit(text));
  }

 private:
  QPointer<QWidget> owner_;
};
}  // namespace

void StartSysInfo(QWidget* owner) {
  QtWindowsPlatform platform(owner);
  sysinfo::StartSysInfo(platform);
}
#else
void StartSysInfo(QWidget* owner) {
  // The program is the whole path: no arguments, no shell, no splitting at blanks.
  const QString program = FindSysInfoProgram();
  if (program.isEmpty() || !QProcess::startDetached(program, {}))
    VisBesked(owner, QString::fromLatin1(sysinfo::kUnavailableMessage));
}
#endif

}  // namespace vesparo
