// The atomic replacement of a file on Windows (see atomic_file.h): the new file beside the
// target, written in full and flushed to the disk, then moved over it with MoveFileExW,
// which replaces the target in one step. A failure removes the new file and leaves the old
// one as it was; the errno-style codes are those atomic_file.h names.
#include "settings/atomic_file.h"

#include <QRandomGenerator>
#include <QString>

#include <cerrno>
#include <string>

#include <windows.h>

namespace vesparo {
namespace {

std::error_code Fejl(int e) { return std::error_code(e, std::generic_category()); }

// The Windows error of the last call in the terms atomic_file.h promises.
std::error_code SidsteFejl() {
  switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return Fejl(EACCES);
    case ERROR_WRITE_PROTECT: return Fejl(EROFS);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return Fejl(ENOSPC);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return Fejl(ENOENT);
    case ERROR_DIRECTORY: return Fejl(ENOTDIR);
    default: return Fejl(EIO);
  }
}

}  // namespace

std::error_code ErstatFilAtomisk(const QByteArray& stiInd, const QByteArray& data) {
  const std::wstring sti = QString::fromUtf8(stiInd).toStdWString();
  const DWORD attributter = GetFileAttributesW(sti.c_str());
  if (attributter != INVALID_FILE_ATTRIBUTES) {
    if (attributter & FILE_ATTRIBUTE_DIRECTORY) return Fejl(EISDIR);
    // A file the user made read-only stays as it is.
    if (attributter & FILE_ATTRIBUTE_READONLY) return Fejl(EACCES);
  }
  const std::wstring tmp = sti + L"." +
      QString::number(QRandomGenerator::system()->generate64(), 36).toStdWString() + L".tmp";
  HANDLE h = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return SidsteFejl();

  std::error_code fejl;
  const char* p = data.constData();
  qsizetype rest = data.size();
  while (!fejl && rest > 0) {
    DWORD skrevet = 0;
    const DWORD bid = static_cast<DWORD>(std::min<qsizetype>(rest, 1 << 20));
    if (!WriteFile(h, p, bid, &skrevet, nullptr) || skrevet == 0) fejl = SidsteFejl();
    p += skrevet;
    rest -= skrevet;
  }
  if (!fejl && !FlushFileBuffers(h)) fejl = SidsteFejl();
  if (!CloseHandle(h) && !fejl) fejl = SidsteFejl();
  if (!fejl && !MoveFileExW(tmp.c_str(), sti.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    fejl = SidsteFejl();
  if (fejl) DeleteFileW(tmp.c_str());
  return fejl;
}

std::error_code ErstatFilAtomisk(const QString& sti, const QByteArray& data) {
  return ErstatFilAtomisk(sti.toUtf8(), data);
}

}  // namespace vesparo
