#include "settings/settings_store.h"

#include <QByteArray>

#include <cfloat>
#include <cmath>
#include <cstring>

// What both stores share: the entry's names, the INI text that the Linux file holds (read and
// rewritten here without the file system, so that tests and fuzzing reach it on every
// platform), and the conversions of the stored text. Where the entry lives is the business
// of settings_file.cpp (Linux) and settings_registry.cpp (Windows).
namespace vesparo {
namespace {

constexpr char kGruppe[] = "Indstillinger";
constexpr char kNoegle[] = "DiameterKalibrering";
// A text longer than this is no number a user typed, and is not parsed.
constexpr qsizetype kLaengsteTal = 1000;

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
