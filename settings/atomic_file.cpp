#include "settings/atomic_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vesparo {
namespace {

std::error_code Fejl(int e) { return std::error_code(e, std::generic_category()); }

QByteArray MappeAf(const QByteArray& sti) {
  const qsizetype skraastreg = sti.lastIndexOf('/');
  return skraastreg < 0 ? QByteArray(".") : sti.left(skraastreg);
}

QByteArray NavnAf(const QByteArray& sti) { return sti.mid(sti.lastIndexOf('/') + 1); }

// A new, empty file in mappe beside the file navn, under a name no one else uses, open for
// writing; its path goes into tmp. -1 (errno set) when none could be created.
int NyMidlertidig(const QByteArray& mappe, const QByteArray& navn, QByteArray& tmp) {
  for (int forsoeg = 0; forsoeg < 100; ++forsoeg) {
    tmp = mappe + "/." + navn + '.' +
          QByteArray::number(QRandomGenerator::system()->generate64(), 36) + ".tmp";
    // 0666 as for any new file: the user's umask decides.
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// All of data to fd, however many writes it takes; errno tells why it stopped.
bool SkrivAlt(int fd, const QByteArray& data) {
  const char* p = data.constData();
  qsizetype rest = data.size();
  while (rest > 0) {
    const ssize_t n = ::write(fd, p, static_cast<std::size_t>(rest));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    p += n;
    rest -= n;
  }
  return true;
}

// The new file written, synced and renamed over sti; on any failure it is removed again.
std::error_code ErstatMedNy(const QByteArray& sti, const QByteArray& data, const struct stat* gammel) {
  const QByteArray mappe = MappeAf(sti);
  QByteArray tmp;
  const int fd = NyMidlertidig(mappe, NavnAf(sti), tmp);
  if (fd < 0) return Fejl(errno);

  int fejl = 0;
  auto trin = [&fejl](bool ok) {
    if (!ok && fejl == 0) fejl = errno != 0 ? errno : EIO;
  };
  trin(SkrivAlt(fd, data));
  if (fejl == 0 && gammel) {
    // Root writing a user's file must not make it root's. An ordinary user cannot give a
    // file away; then the new file is simply the writer's.
    if ((gammel->st_uid != ::geteuid() || gammel->st_gid != ::getegid()) &&
        ::fchown(fd, gammel->st_uid, gammel->st_gid) != 0) {
      // not fatal, see above
    }
    trin(::fchmod(fd, gammel->st_mode & 07777) == 0);
  }
  if (fejl == 0) trin(::fsync(fd) == 0);
  trin(::close(fd) == 0);
  if (fejl == 0) trin(::rename(tmp.constData(), sti.constData()) == 0);
  if (fejl != 0) {
    ::unlink(tmp.constData());
    return Fejl(fejl);
  }
  // The rename itself becomes durable with the folder.
  const int dfd = ::open(mappe.isEmpty() ? "/" : mappe.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return {};
}

std::int64_t NuNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// A program killed between creating its new file and renaming it leaves that file behind.
// Such leftovers of ours older than ten minutes are removed at the next successful write;
// a younger one may belong to another copy of the program that is writing right now.
void FjernGamleMidlertidige(const QByteArray& sti) {
  const QByteArray mappe = MappeAf(sti);
  const QByteArray forstavelse = "." + NavnAf(sti) + ".";
  DIR* d = ::opendir(mappe.isEmpty() ? "/" : mappe.constData());
  if (!d) return;
  const std::int64_t graense = NuNs() - std::int64_t(600) * 1'000'000'000;
  while (const dirent* e = ::readdir(d)) {
    const QByteArray navn(e->d_name);
    if (!navn.startsWith(forstavelse) || !navn.endsWith(".tmp")) continue;
    struct stat st {};
    if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
      continue;
    const std::int64_t mtimeNs = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    if (mtimeNs < graense) ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

// In a web browser the files live in the page's memory; the user's own folders (the home
// folder, where the settings and the kept leak list are) are the browser's storage for this
// site, mounted before the program starts, and a file written there is lost at the next
// reload unless it is copied into that storage. The copy runs in the background once the
// current event is done (so a lock file held while writing is gone by then), and takes every
// file written so far with it.
void GemIBrowserensLager() {
#ifdef __EMSCRIPTEN__
  EM_ASM({
    setTimeout(function() {
      FS.syncfs(false, function(fejl) {
        if (fejl) console.error("Vesparo: kunne ikke gemme i browserens lager: " + fejl);
      });
    }, 0);
  });
#endif
}

}  // namespace

std::error_code ErstatFilAtomisk(const QByteArray& stiInd, const QByteArray& data) {
  QByteArray sti = stiInd;
  struct stat st {};
  const struct stat* gammel = nullptr;
  if (::stat(sti.constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Fejl(EISDIR);
    if (!S_ISREG(st.st_mode)) return Fejl(EINVAL);
    // A file the user made read-only stays as it is.
    if (::access(sti.constData(), W_OK) != 0) return Fejl(errno);
    gammel = &st;
    // A link (a dotfile manager's, a shortcut to a shared folder) stays a link: the file
    // it points to is the one replaced.
    struct stat lst {};
    if (::lstat(sti.constData(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
      char* maal = ::realpath(sti.constData(), nullptr);
      if (!maal) return Fejl(errno);
      sti = QByteArray(maal);
      std::free(maal);
    }
  } else if (errno != ENOENT) {
    return Fejl(errno);
  }

  const std::error_code fejl = ErstatMedNy(sti, data, gammel);
  if (!fejl) {
    FjernGamleMidlertidige(sti);
    GemIBrowserensLager();
  }
  return fejl;
}

std::error_code ErstatFilAtomisk(const QString& sti, const QByteArray& data) {
  return ErstatFilAtomisk(QFile::encodeName(sti), data);
}

}  // namespace vesparo
