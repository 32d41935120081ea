// Replacing a file so that no reader ever sees half of it: the settings store writes its
// file this way, and so does the leak report when it saves a PDF.
//
// A new file is made beside the target under a name no one else uses
// (".<name>.<random>.tmp"), written in full, synced, given the old file's mode and owner,
// and renamed over the target; the folder is synced after the rename. Any failure removes
// the new file and leaves the old one exactly as it was: there is never a partial file.
// (QSaveFile is not used: Qt 6.4 reports success for a file cut short by a file size limit.)
#pragma once

#include <QByteArray>
#include <QString>

#include <system_error>

namespace vesparo {

// Writes data as the file at sti (the file system's own bytes). An existing target must be
// a regular file the user may write (a read-only file stays as it is); a link stays a link,
// and the file it points to is the one replaced. Returns no error on success, otherwise
// the errno of the step that failed: EACCES or EPERM (no permission, a read-only file or
// folder), EROFS, ENOSPC, EDQUOT or EFBIG (no room), EISDIR (the target is a folder),
// ENOENT or ENOTDIR (no such folder), and so on. The folder must exist.
// On Linux sti is the file system's bytes; on Windows the bytes are the path in UTF-8.
[[nodiscard]] std::error_code ErstatFilAtomisk(const QByteArray& sti, const QByteArray& data);
// The same for a path as the user and Qt's dialogs name it. Use this one for any path that
// may hold letters outside ASCII (a folder "Søren", a site "Nørregade"): Qt's 8-bit file
// names on Windows are in the ANSI code page, which is not what the byte form takes.
[[nodiscard]] std::error_code ErstatFilAtomisk(const QString& sti, const QByteArray& data);

}  // namespace vesparo
