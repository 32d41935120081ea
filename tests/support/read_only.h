// Making a file or folder read-only in a test, and writable again afterwards.
#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesparo::test {

// What a machine needs for MakeReadOnly, for the message of a check that cannot run without it.
inline constexpr char kToMakeReadOnly[] =
    "run the tests as an ordinary user, or as root with the capability CAP_LINUX_IMMUTABLE "
    "(what chattr +i needs) in a temporary folder on a file system with the immutable flag "
    "(ext4, xfs, btrfs, tmpfs)";

// Makes path read-only in a way that holds for root too: the permission bits for an
// ordinary user, the immutable flag for root (who ignores the bits). Returns false when
// neither is possible here.
inline bool MakeReadOnly(const QString& path, bool folder) {
  const QByteArray p = QFile::encodeName(path);
  if (geteuid() != 0) return ::chmod(p.constData(), folder ? 0555 : 0444) == 0;
  int fd = ::open(p.constData(), O_RDONLY | O_NONBLOCK | (folder ? O_DIRECTORY : 0));
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags |= FS_IMMUTABLE_FL;
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

inline void MakeWritable(const QString& path, bool folder) {
  const QByteArray p = QFile::encodeName(path);
  int fd = ::open(p.constData(), O_RDONLY | O_NONBLOCK | (folder ? O_DIRECTORY : 0));
  if (fd >= 0) {
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }
  ::chmod(p.constData(), folder ? 0755 : 0644);
}

}  // namespace vesparo::test
