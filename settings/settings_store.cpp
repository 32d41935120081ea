#include "settings/settings_store.h"

#include "settings/atomic_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesparo {
namespace {

constexpr char kGruppe[] = "Indstillinger";
constexpr char kNoegle[] = "DiameterKalibrering";
constexpr char kMappe[] = "/Vesparo";
constexpr char kFilnavn[] = "/Vesparo.ini";

// No settings file of ours comes anywhere near this; a bigger one is not read at all, so a
// stray huge file cannot stall every recalculation.
constexpr qint64 kStoersteFil = 16 * 1024 * 1024;
// A text longer than this is no number a user typed, and is not parsed.
constexpr qsizetype kLaengsteTal = 1000;
// A parsed file is only trusted on a later read when its ctime lay at least this far in the
// past when it was parsed: a rewrite within the same timestamp tick as the parse would
// otherwise leave every stat() field unchanged. Two seconds also cover file systems that
// keep coarse times.
constexpr std::int64_t kSikkerAlderNs = 2'000'000'000;

// ---------------------------------------------------------------------------------------
// Where the file is

QByteArray HjemMappe() {
  QByteArray home = qgetenv("HOME");
  if (!home.isEmpty()) return home;
  // No HOME: ask the user database rather than writing into the root folder.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd pw{};
  passwd* result = nullptr;
  if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result &&
      result->pw_dir)
    return QByteArray(result->pw_dir);
  return QByteArray("/");
}

// The file's path in the file system's own bytes (no round trip through QString, so a
// folder name that is not valid UTF-8 still works).
QByteArray FilSti() {
  QByteArray base = qgetenv("XDG_CONFIG_HOME");
  if (base.isEmpty() || !base.startsWith('/')) base = HjemMappe() + "/.config";
  while (base.size() > 1 && base.endsWith('/')) base.chop(1);
  if (base == "/") base.clear();
  return base + kMappe + kFilnavn;
}

QByteArray MappeAf(const QByteArray& sti) { return sti.left(sti.lastIndexOf('/')); }

// ---------------------------------------------------------------------------------------
// The INI text

struct Scanning {
  // [start, end) of the value text of every line of our key inside a group of ours.
  std::vector<std::pair<qsizetype, qsizetype>> vaerdier;
  // Offset just past the header line of the last group of ours, or -1 without one.
  qsizetype efterHoved = -1;
  bool crlf = false;
};

bool ErBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray Trimmet(const char* b, const char* e) {
  while (b < e && ErBlank(*b)) ++b;
  while (e > b && ErBlank(e[-1])) --e;
  return QByteArray(b, e - b);
}

// Reads the file as QSettings writes it: "[group]" lines, "key=value" lines, comment lines
// starting with ';' or '#'. A group may appear more than once and a key more than once;
// the last one counts, as with QSettings.
Scanning Scan(const QByteArray& data) {
  Scanning s;
  const char* d = data.constData();
  const qsizetype n = data.size();
  bool iGruppe = false;
  qsizetype start = 0;
  // A UTF-8 byte order mark before the first line is no part of it.
  if (n >= 3 && data.startsWith("\xEF\xBB\xBF")) start = 3;
  while (start < n) {
    qsizetype nl = data.indexOf('\n', start);
    qsizetype slut = nl < 0 ? n : nl;          // end of the line without '\n'
    qsizetype naeste = nl < 0 ? n : nl + 1;    // start of the next line
    qsizetype indhold = slut;                  // end of the line without "\r\n"
    if (indhold > start && d[indhold - 1] == '\r') {
      --indhold;
      s.crlf = true;
    }
    qsizetype p = start;
    while (p < indhold && ErBlank(d[p])) ++p;
    if (p < indhold) {
      if (d[p] == '[') {
        const char* b = d + p + 1;
        const char* e = static_cast<const char*>(memchr(b, ']', indhold - (p + 1)));
        if (e) {
          iGruppe = Trimmet(b, e) == kGruppe;
          if (iGruppe) s.efterHoved = naeste;
        }
      } else if (d[p] != ';' && d[p] != '#') {
        const char* b = d + p;
        const char* lig = static_cast<const char*>(memchr(b, '=', indhold - p));
        if (iGruppe && lig && Trimmet(b, lig) == kNoegle)
          s.vaerdier.emplace_back((lig - d) + 1, indhold);
      }
    }
    start = naeste;
  }
  return s;
}

// ---------------------------------------------------------------------------------------
// Reading the file

struct FilNoegle {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  std::int64_t mtimeNs = 0;
  std::int64_t ctimeNs = 0;
  mode_t mode = 0;

  static FilNoegle Af(const struct stat& st) {
    FilNoegle k;
    k.dev = st.st_dev;
    k.ino = st.st_ino;
    k.size = st.st_size;
    k.mtimeNs = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    k.ctimeNs = std::int64_t(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    k.mode = st.st_mode;
    return k;
  }
  bool operator==(const FilNoegle&) const = default;
};

struct Indhold {
  Filtilstand tilstand = Filtilstand::Ingen;
  QByteArray data;  // only when tilstand == Laesbar
  FilNoegle noegle;
};

// Closes its file descriptor on every way out.
class Fildeskriptor {
 public:
  explicit Fildeskriptor(int fd) : fd_(fd) {}
  ~Fildeskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fildeskriptor(const Fildeskriptor&) = delete;
  Fildeskriptor& operator=(const Fildeskriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Opens without following into a FIFO or device: O_NONBLOCK keeps a FIFO from blocking, and
// only a regular file is read.
Indhold LaesFil(const QByteArray& sti) {
  Indhold r;
  const Fildeskriptor fd(::open(sti.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    r.tilstand = (errno == ENOENT || errno == ENOTDIR) ? Filtilstand::Ingen
                                                       : Filtilstand::Ulaeselig;
    return r;
  }
  // Unreadable until the whole file has been read.
  r.tilstand = Filtilstand::Ulaeselig;
  struct stat st {};
  const bool statOk = ::fstat(fd.get(), &st) == 0;
  if (statOk) r.noegle = FilNoegle::Af(st);
  if (!statOk || !S_ISREG(st.st_mode) || st.st_size > kStoersteFil) return r;
  QByteArray data;
  data.reserve(static_cast<qsizetype>(st.st_size) + 1);
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return r;
    if (got == 0) break;
    data.append(buffer, got);
    if (data.size() > kStoersteFil) return r;  // grew while being read
  }
  r.tilstand = Filtilstand::Laesbar;
  r.data = std::move(data);
  return r;
}

std::int64_t NuNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The last parse, for the cheap path of the next read.
struct Lager {
  std::mutex laas;
  bool gyldig = false;
  bool sikker = false;
  QByteArray sti;
  FilNoegle noegle;
  Laesning laesning;
};

Lager& Lageret() {
  static Lager lager;
  return lager;
}

Laesning Fortolk(const Indhold& indhold) {
  Laesning l;
  l.tilstand = indhold.tilstand;
  l.tekst = StandardKalibreringTekst();
  if (indhold.tilstand != Filtilstand::Laesbar) return l;
  if (auto tekst = KalibreringIFiltekst(indhold.data)) {
    l.tekst = std::move(*tekst);
    l.gemt = true;
  }
  return l;
}

// ---------------------------------------------------------------------------------------
// Conversions

// The locale's parse of the trimmed text, or nothing; never infinity or NaN.
std::optional<double> TilTal(const QString& tekst, const QLocale& locale) {
  const QString t = tekst.trimmed();
  if (t.isEmpty() || t.size() > kLaengsteTal) return std::nullopt;
  bool ok = false;
  const double d = locale.toDouble(t, &ok);
  if (!ok || !std::isfinite(d)) return std::nullopt;
  return d;
}

}  // namespace

QString KalibreringsFil() { return QFile::decodeName(FilSti()); }

Laesning LaesKalibreringMedTilstand() {
  const QByteArray sti = FilSti();
  Lager& lager = Lageret();
  std::lock_guard<std::mutex> guard(lager.laas);

  struct stat st {};
  if (::stat(sti.constData(), &st) != 0) {
    Laesning l;
    l.tekst = StandardKalibreringTekst();
    l.tilstand = (errno == ENOENT || errno == ENOTDIR) ? Filtilstand::Ingen
                                                       : Filtilstand::Ulaeselig;
    return l;
  }
  if (lager.gyldig && lager.sikker && lager.sti == sti && lager.noegle == FilNoegle::Af(st))
    return lager.laesning;

  const Indhold indhold = LaesFil(sti);
  Laesning l = Fortolk(indhold);
  // Kept under what fstat() said of the file that was read, or, when it could not even be
  // opened (no permission), under what stat() said: a chmod changes the ctime.
  const FilNoegle noegle = indhold.noegle.mode != 0 ? indhold.noegle : FilNoegle::Af(st);
  lager.gyldig = true;
  lager.sti = sti;
  lager.noegle = noegle;
  lager.sikker = NuNs() - noegle.ctimeNs >= kSikkerAlderNs;
  lager.laesning = l;
  return l;
}

QString LaesKalibrering() { return LaesKalibreringMedTilstand().tekst; }

bool GemKalibrering(std::int16_t position) {
  const QByteArray sti = FilSti();
  QByteArray data;
  struct stat st {};
  if (::stat(sti.constData(), &st) == 0) {
    // An existing file must be one we can read whole, or its other lines would be lost.
    Indhold indhold = LaesFil(sti);
    if (indhold.tilstand != Filtilstand::Laesbar) return false;
    data = std::move(indhold.data);
  } else if (errno != ENOENT || !QDir().mkpath(QFile::decodeName(MappeAf(sti)))) {
    return false;
  }

  // A read-only file, a link and a failed write are the atomic replacement's to handle.
  const bool ok = !ErstatFilAtomisk(sti, FiltekstMedKalibrering(data, position));

  Lager& lager = Lageret();
  std::lock_guard<std::mutex> guard(lager.laas);
  lager.gyldig = false;
  return ok;
}

std::optional<QString> KalibreringIFiltekst(const QByteArray& filtekst) {
  const Scanning s = Scan(filtekst);
  if (s.vaerdier.empty()) return std::nullopt;
  const auto [b, e] = s.vaerdier.back();
  return QString::fromUtf8(filtekst.constData() + b, e - b);
}

QByteArray FiltekstMedKalibrering(const QByteArray& filtekst, std::int16_t position) {
  QByteArray data = filtekst;
  const QByteArray vaerdi = QByteArray::number(int(position));
  const Scanning s = Scan(data);
  const QByteArray nl = s.crlf ? QByteArray("\r\n") : QByteArray("\n");
  if (!s.vaerdier.empty()) {
    // Every line of the key gets the new text, so no older copy can come back.
    for (auto it = s.vaerdier.rbegin(); it != s.vaerdier.rend(); ++it)
      data.replace(it->first, it->second - it->first, vaerdi);
  } else if (s.efterHoved >= 0) {
    QByteArray linje = QByteArray(kNoegle) + '=' + vaerdi + nl;
    if (s.efterHoved == data.size() && !data.endsWith('\n')) linje.prepend(nl);
    data.insert(s.efterHoved, linje);
  } else {
    if (!data.isEmpty()) {
      if (!data.endsWith('\n')) data += nl;
      data += nl;
    }
    data += QByteArray("[") + kGruppe + ']' + nl + kNoegle + '=' + vaerdi + nl;
  }
  return data;
}

Konvertering<double> TilDouble(const QString& tekst, const QLocale& locale) {
  return {TilTal(tekst, locale), tekst};
}

Konvertering<float> TilSingle(const QString& tekst, const QLocale& locale) {
  Konvertering<float> r{std::nullopt, tekst};
  if (const auto d = TilTal(tekst, locale); d && std::fabs(*d) <= double(FLT_MAX))
    r.vaerdi = static_cast<float>(*d);
  return r;
}

Konvertering<std::int16_t> TilHeltal16(const QString& tekst, const QLocale& locale) {
  Konvertering<std::int16_t> r{std::nullopt, tekst};
  const auto d = TilTal(tekst, locale);
  if (!d) return r;
  // Nearest integer, a half to the even one, spelled out so that it does not depend on
  // the floating-point rounding mode.
  double heltal = std::floor(*d);
  const double rest = *d - heltal;  // the fraction of a double is exact
  if (rest > 0.5 || (rest == 0.5 && std::fmod(heltal, 2.0) != 0.0)) heltal += 1.0;
  if (heltal < -32768.0 || heltal > 32767.0) return r;
  r.vaerdi = static_cast<std::int16_t>(heltal);
  return r;
}

}  // namespace vesparo
