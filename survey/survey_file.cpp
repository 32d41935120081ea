/*
 * Converts leak lists to and from a versioned JSON text, checks every field of a read file against
 * the model's limits, and reports the first fault found as a Danish message that says where it is.
 * It also exports a list as CSV with a totals row. ListeSomTekst and ListeFraTekst define the text
 * format. GemListe, AabnListe and EksporterCsv work on a file on disk and write it whole through
 * ErstatFilAtomisk. GemtListe keeps one list in a fixed file: each successful edit calls Skriv,
 * which takes a lock file, rereads the disk, merges another copy's changes row by row with Flet
 * and writes a new revision. grundlag_, revision_ and kendtTekst_ record what this copy last read
 * or wrote, so the next merge can tell which changes are its own.
 */
#include "survey/survey_file.h"

#include "settings/atomic_file.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace vesparo {

namespace {

// The required value of the top-level "format" field; ListeFraTekst refuses any document whose
// "format" differs, before it looks at any other field.
constexpr char kFormatNavn[] = "vesparo-laekliste";
// File name of the kept list inside the application's data folder, used when GemtListe is given an
// empty path.
constexpr char kGemtNavn[] = "laekliste.laekliste";

// The largest file read at all. The longest list the limits allow (kMaksRaekker rows whose
// places are each kMaksStedLaengde characters, every one written as a six-byte escape) is
// about 14 MB; anything beyond this is not a list, and is refused before it is parsed.
constexpr qint64 kMaksFilStoerrelse = 32 * 1024 * 1024;

// The largest revision: JSON numbers are doubles, exact only up to 2^53.
constexpr double kMaksRevision = 9007199254740992.0;

// ---- writing

// A JSON string: quotation mark, backslash and control characters escaped, everything else
// as UTF-8. A text that is not valid UTF-8 is written with replacement characters.
void SkrivJsonTekst(QByteArray& ud, const std::string& tekst) {
  // Works byte by byte on UTF-8. A multi-byte sequence passes through the final branch unchanged,
  // because none of its bytes is below 0x80.
  ud += '"';
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    const auto u = static_cast<unsigned char>(c);
    // Looks ahead three bytes at each position. Near the end, compare simply sees fewer bytes, so
    // a partial mark never matches.
    if (tekst.compare(i, 3, "\xEF\xBB\xBF") == 0) {
      // U+FEFF escaped: Qt's JSON reader drops it, written as it is, at the start of a text.
      ud += "\\ufeff";
      // Skips the mark's two remaining bytes; the loop's own ++i skips the first.
      i += 2;
    } else if (c == '"') {
      ud += "\\\"";
    } else if (c == '\\') {
      ud += "\\\\";
    } else if (u == '\n') {
      ud += "\\n";
    } else if (u == '\r') {
      ud += "\\r";
    } else if (u == '\t') {
      ud += "\\t";
    } else if (u < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      ud += "\\u00";
      ud += kHex[u >> 4];
      ud += kHex[u & 15];
    } else {
      // Bytes from 0x80 up are copied as they are. SkrivTekst has already made sure they form
      // valid UTF-8.
      ud += c;
    }
  }
  ud += '"';
}

// The text as it is when it is valid UTF-8, otherwise with replacement characters. (Not
// QString::fromUtf8, which drops a byte order mark at the start: a place may begin with one.)
QByteArray GyldigUtf8(const std::string& tekst) {
  // The view points into tekst and makes no copy, so tekst must outlive the decoding below.
  const QByteArrayView bytes(tekst.data(), static_cast<qsizetype>(tekst.size()));
  // ConvertInitialBom keeps a leading mark as a character in the decoded text instead of consuming
  // it.
  QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  const QString s = dekoder(bytes);
  // The re-encoded text, with replacement characters, is used only when decoding failed. A valid
  // text is returned byte for byte, so valid input is never altered.
  return dekoder.hasError() ? s.toUtf8() : bytes.toByteArray();
}

// Validation comes before escaping because SkrivJsonTekst copies high bytes untouched. Invalid
// bytes would otherwise reach the file and make Qt's reader reject it.
void SkrivTekst(QByteArray& ud, const std::string& tekst) {
  const QByteArray gyldig = GyldigUtf8(tekst);
  SkrivJsonTekst(ud, std::string(gyldig.constData(), static_cast<std::size_t>(gyldig.size())));
}

// Lower-case hex padded to 16 digits, e.g. id 255 gives "00000000000000ff". LaesRaekke accepts
// exactly 16 hex digits, so every id written here reads back.
QByteArray IdTekst(std::uint64_t id) {
  return QByteArray::number(static_cast<qulonglong>(id), 16).rightJustified(16, '0');
}

// Year padded to four digits and month and day to two, e.g. year 987 gives "0987". This is the
// fixed ten-character form LaesDato requires.
QByteArray DatoTekst(std::chrono::year_month_day d) {
  return QByteArray::number(static_cast<int>(d.year())).rightJustified(4, '0') + '-' +
         QByteArray::number(static_cast<unsigned>(d.month())).rightJustified(2, '0') + '-' +
         QByteArray::number(static_cast<unsigned>(d.day())).rightJustified(2, '0');
}

// ---- reading

QString Tal(double x) { return QString::number(x, 'g', 17); }

// What a value is, for a message that says what was found instead of what was expected.
QString Beskriv(const QJsonValue& v) {
  // Names the found value's kind for messages. default covers Undefined, which is what a missing
  // array element or field yields.
  switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return Tal(v.toDouble());
    case QJsonValue::String: return QStringLiteral("en tekst");
    case QJsonValue::Array: return QStringLiteral("en liste");
    case QJsonValue::Object: return QStringLiteral("et objekt");
    default: return QStringLiteral("ingenting");
  }
}

// A message of the reader; the first that is set wins.
struct Laeser {
  // Empty until the first fault; a later call cannot replace it.
  QString fejl;
  // Always returns false, so a check can fail with a single `return l.Fejl(...)`.
  bool Fejl(const QString& tekst) {
    if (fejl.isEmpty()) fejl = tekst;
    return false;
  }
};

// Top-level fields have an empty hvor. For example, hvor "række 3" and felt "sted" give `række 3:
// "sted"`.
QString Sted(const QString& hvor, const QString& felt) {
  return hvor.isEmpty() ? QStringLiteral("\"%1\"").arg(felt)
                        : QStringLiteral("%1: \"%2\"").arg(hvor, felt);
}

bool KunDisseFelter(Laeser& l, const QJsonObject& o, std::initializer_list<const char*> felter,
                    const QString& hvor) {
  // The first key not in felter fails the whole object, so a file with an extra field is refused
  // rather than silently losing data.
  for (auto it = o.begin(); it != o.end(); ++it) {
    const bool kendt = std::any_of(felter.begin(), felter.end(),
                                   [&](const char* f) { return it.key() == QLatin1String(f); });
    if (!kendt) {
      // A key longer than 40 characters is cut to 40 plus an ellipsis, which keeps a very long key
      // from flooding the message.
      const QString navn = it.key().size() > 40 ? it.key().left(40) + QStringLiteral("…") : it.key();
      return l.Fejl((hvor.isEmpty() ? QString() : hvor + QStringLiteral(": ")) +
                    QStringLiteral("ukendt felt \"%1\"").arg(navn));
    }
  }
  return true;
}

bool Findes(Laeser& l, const QJsonObject& o, const char* felt, const QString& hvor, QJsonValue& v) {
  // Only an absent field is missing. A field set to null is found, and it is up to the caller to
  // reject or accept null.
  v = o.value(QLatin1String(felt));
  if (v.isUndefined()) return l.Fejl(Sted(hvor, QLatin1String(felt)) + QStringLiteral(" mangler"));
  return true;
}

bool HeltTal(Laeser& l, const QJsonObject& o, const char* felt, double min, double max,
             const QString& hvor, double& ud) {
  QJsonValue v;
  if (!Findes(l, o, felt, hvor, v)) return false;
  const double x = v.toDouble();
  // Accepts only a finite whole number within min..max inclusive. For example, 12.5 fails because
  // floor gives 12, and a numeric string like "12" fails isDouble.
  if (!v.isDouble() || !std::isfinite(x) || x != std::floor(x) || x < min || x > max) {
    return l.Fejl(Sted(hvor, QLatin1String(felt)) +
                  QStringLiteral(" skal være et helt tal fra %1 til %2, men er %3")
                      .arg(Tal(min), Tal(max), Beskriv(v)));
  }
  ud = x;
  return true;
}

bool Tekst(Laeser& l, const QJsonObject& o, const char* felt, std::size_t maksTegn,
           const QString& hvor, std::string& ud) {
  QJsonValue v;
  if (!Findes(l, o, felt, hvor, v)) return false;
  if (!v.isString()) {
    return l.Fejl(Sted(hvor, QLatin1String(felt)) +
                  QStringLiteral(" skal være en tekst, men er %1").arg(Beskriv(v)));
  }
  const QString s = v.toString();
  if (!s.isValidUtf16()) {
    return l.Fejl(Sted(hvor, QLatin1String(felt)) + QStringLiteral(" indeholder et ugyldigt tegn"));
  }
  // Counted in characters (code points), as the limit is.
  const qsizetype tegn = s.size() - std::count_if(s.begin(), s.end(), [](QChar c) { return c.isLowSurrogate(); });
  if (static_cast<std::size_t>(tegn) > maksTegn) {
    return l.Fejl(Sted(hvor, QLatin1String(felt)) +
                  QStringLiteral(" er %1 tegn lang; højst %2 er tilladt").arg(tegn).arg(maksTegn));
  }
  // Stored as UTF-8, the model's encoding; the check above guarantees the conversion loses
  // nothing.
  const QByteArray utf8 = s.toUtf8();
  ud.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  return true;
}

std::optional<std::chrono::year_month_day> LaesDato(const QString& s) {
  // Requires exactly the ten-character form, with dashes at positions 4 and 7 and ASCII digits
  // elsewhere. A form like "2-1-1" or one with a sign is refused before any conversion.
  if (s.size() != 10 || s[4] != QLatin1Char('-') || s[7] != QLatin1Char('-')) return std::nullopt;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (s[i] < QLatin1Char('0') || s[i] > QLatin1Char('9')) return std::nullopt;
  }
  const std::chrono::year_month_day d{std::chrono::year{s.left(4).toInt()},
                                      std::chrono::month{s.mid(5, 2).toUInt()},
                                      std::chrono::day{s.mid(8, 2).toUInt()}};
  // ok() rejects a month of 13 or a day past the month's end, such as day 31 in a 30-day month.
  if (!d.ok()) return std::nullopt;
  return d;
}

bool LaesVarighed(Laeser& l, const QJsonValue& v, const QString& hvor, Varighed& ud) {
  const QString felt = Sted(hvor, QStringLiteral("varighed"));
  // null is the written form of an unknown duration (ListeSomTekst writes Ukendt as null).
  if (v.isNull()) {
    ud = Varighed::Ukendt();
    return true;
  }
  if (!v.isObject()) {
    return l.Fejl(felt + QStringLiteral(" skal være null, {\"dage\": …} eller {\"start\": …}, men er %1")
                             .arg(Beskriv(v)));
  }
  const QJsonObject o = v.toObject();
  // Exactly one key, and it must be one of the two. This refuses both {"dage": 1, "start": …} and
  // an object with any extra key.
  if (o.size() != 1 || !(o.contains(QLatin1String("dage")) || o.contains(QLatin1String("start")))) {
    return l.Fejl(felt + QStringLiteral(" skal have netop ét af felterne \"dage\" og \"start\""));
  }
  if (o.contains(QLatin1String("dage"))) {
    double dage = 0;
    // hvor is passed on, so the message reads `række n: "dage"` rather than naming the inner
    // object.
    if (!HeltTal(l, o, "dage", 0, kMaksDage, hvor, dage)) return false;
    ud = Varighed::IDage(static_cast<std::int32_t>(dage));
    return true;
  }
  const QJsonValue s = o.value(QLatin1String("start"));
  // A non-string start leaves dato empty and gets the same message as a malformed date. Whether
  // the date is after idag is checked later by LaekagensFejl in LaesRaekke.
  const auto dato = s.isString() ? LaesDato(s.toString()) : std::nullopt;
  if (!dato) {
    return l.Fejl(Sted(hvor, QStringLiteral("start")) +
                  QStringLiteral(" skal være en gyldig dato skrevet ÅÅÅÅ-MM-DD"));
  }
  ud = Varighed::Fra(*dato);
  return true;
}

bool LaesRaekke(Laeser& l, const QJsonValue& v, qsizetype nr, std::chrono::year_month_day idag,
                std::unordered_set<std::uint64_t>& ider, Laekage& ud) {
  // nr is 1-based, as the user counts rows.
  const QString hvor = QStringLiteral("række %1").arg(nr);
  if (!v.isObject()) return l.Fejl(hvor + QStringLiteral(" skal være et objekt, men er %1").arg(Beskriv(v)));
  const QJsonObject o = v.toObject();
  if (!KunDisseFelter(l, o, {"id", "sted", "diameter", "tryk", "pris", "varighed"}, hvor)) return false;

  QJsonValue id;
  if (!Findes(l, o, "id", hvor, id)) return false;
  const QString idTekst = id.toString();
  // Exactly 16 characters, each a digit or a–f in either case. toULongLong below then resets ok if
  // the text still does not convert.
  bool ok = id.isString() && idTekst.size() == 16 &&
            std::all_of(idTekst.begin(), idTekst.end(), [](QChar c) { return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')); });
  ud.id = ok ? idTekst.toULongLong(&ok, 16) : 0;
  // Zero is refused because GemtListe::Erstat and NytId treat 0 as "no id".
  if (!ok || ud.id == 0) {
    return l.Fejl(Sted(hvor, QStringLiteral("id")) +
                  QStringLiteral(" skal være 16 hexadecimale cifre, ikke alle nul"));
  }
  // ider is shared by all rows of the file, so the first row with an id keeps it and any later row
  // with the same id is refused.
  if (!ider.insert(ud.id).second) {
    return l.Fejl(hvor + QStringLiteral(": id'et %1 findes allerede i en tidligere række").arg(idTekst));
  }

  if (!Tekst(l, o, "sted", kMaksStedLaengde, hvor, ud.sted)) return false;
  double d = 0, b = 0, p = 0;
  // Checked in a fixed order, so for a row with several faults the message names diameter first,
  // then tryk, then pris.
  if (!HeltTal(l, o, "diameter", 0, kMaksDiameter, hvor, d) ||
      !HeltTal(l, o, "tryk", 0, kMaksTryk, hvor, b) ||
      !HeltTal(l, o, "pris", 0, kMaksPris, hvor, p)) {
    return false;
  }
  ud.d = static_cast<std::int16_t>(d);
  ud.b = static_cast<std::int16_t>(b);
  ud.p = static_cast<std::int16_t>(p);
  QJsonValue varighed;
  if (!Findes(l, o, "varighed", hvor, varighed) || !LaesVarighed(l, varighed, hvor, ud.varighed)) {
    return false;
  }
  // Whatever the checks above let through, the model's own limits decide.
  const LaekageFejl fejl = LaekagensFejl(ud, idag);
  if (fejl != LaekageFejl::Ingen) return l.Fejl(hvor + QStringLiteral(": ") + LaekageFejlTekst(fejl));
  return true;
}

QString JsonFejl(const QByteArray& tekst, const QJsonParseError& e) {
  // A file cut short fails where it ends (blanks aside).
  qsizetype slut = tekst.size();
  while (slut > 0 && QByteArrayView(" \t\r\n").contains(tekst[slut - 1])) --slut;
  // An error at or after the last non-blank byte means the text stopped mid-value, e.g. a file
  // ending in `"raekker": [`. GarbageAtEnd is excluded so that it keeps its own message.
  if (e.offset >= slut && e.error != QJsonParseError::GarbageAtEnd) {
    return QStringLiteral("filen ender for tidligt; den er afkortet eller ikke skrevet færdig");
  }
  QString hvad;
  switch (e.error) {
    case QJsonParseError::UnterminatedObject: hvad = QStringLiteral("et objekt er ikke afsluttet"); break;
    case QJsonParseError::MissingNameSeparator: hvad = QStringLiteral("der mangler et kolon"); break;
    case QJsonParseError::UnterminatedArray: hvad = QStringLiteral("en liste er ikke afsluttet"); break;
    case QJsonParseError::MissingValueSeparator: hvad = QStringLiteral("der mangler et komma"); break;
    case QJsonParseError::IllegalValue: hvad = QStringLiteral("her står noget, der ikke er en værdi"); break;
    case QJsonParseError::TerminationByNumber: hvad = QStringLiteral("filen ender midt i et tal"); break;
    case QJsonParseError::IllegalNumber: hvad = QStringLiteral("et tal er ugyldigt"); break;
    case QJsonParseError::IllegalEscapeSequence: hvad = QStringLiteral("en tekst har en ugyldig \\-sekvens"); break;
    case QJsonParseError::IllegalUTF8String: hvad = QStringLiteral("en tekst er ikke gyldig UTF-8"); break;
    case QJsonParseError::UnterminatedString: hvad = QStringLiteral("en tekst er ikke afsluttet"); break;
    case QJsonParseError::MissingObject: hvad = QStringLiteral("der mangler et objekt"); break;
    case QJsonParseError::DeepNesting: hvad = QStringLiteral("for mange niveauer inden i hinanden"); break;
    case QJsonParseError::DocumentTooLarge: hvad = QStringLiteral("filen er for stor"); break;
    case QJsonParseError::GarbageAtEnd: hvad = QStringLiteral("der står mere efter listens afslutning"); break;
    default: hvad = QStringLiteral("filen er ikke gyldig JSON"); break;
  }
  // The offset is relative to the text after any byte order mark was removed. It is clamped so
  // that an offset outside the text cannot index past it.
  const qsizetype til = std::clamp<qsizetype>(e.offset, 0, tekst.size());
  // Line and column are 1-based, and the column counts bytes: an offset of 25 with the previous
  // newline at 19 gives linjestart 20 and tegn 6.
  const qsizetype linjestart = tekst.lastIndexOf('\n', til - 1) + 1;
  const qsizetype linje = QByteArrayView(tekst.constData(), til).count('\n') + 1;
  return QStringLiteral("filen er ikke en gyldig lækliste (linje %1, tegn %2): %3")
      .arg(linje)
      .arg(til - linjestart + 1)
      .arg(hvad);
}

// ---- files

// Why a file could not be written, in the user's terms.
QString Skrivegrund(std::error_code fejl) {
  // Compares raw errno values, so it expects fejl to carry the system's errno, as
  // std::make_error_code(std::errc) does. Any other code falls through to the numbered message.
  switch (fejl.value()) {
    case EACCES:
    case EPERM:
      return QStringLiteral("Du har ikke lov til at skrive her: mappen eller filen er skrivebeskyttet.");
    case EROFS:
      return QStringLiteral("Drevet kan kun læses.");
    case ENOSPC:
#ifdef EDQUOT  // Windows has no disk quotas of this kind
    // Shares the "no space" message with ENOSPC and EFBIG.
    case EDQUOT:
#endif
    case EFBIG:
      return QStringLiteral("Der er ikke plads nok på drevet.");
    case EISDIR:
      return QStringLiteral("Der findes en mappe med det navn.");
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("Mappen findes ikke.");
    default:
      return QStringLiteral("Systemet meldte fejl nummer %1.").arg(fejl.value());
  }
}

QString Overskrift(const QString& hvad, const QString& sti) {
  // Heading line, then the path with the platform's separators, then a blank line before the
  // reason.
  return hvad + QStringLiteral("\n") + QDir::toNativeSeparators(sti) + QStringLiteral("\n\n");
}

// Used only for whole-file writes, where a failure leaves nothing written.
QString GemFejl(const QString& hvad, const QString& sti, std::error_code fejl) {
  return Overskrift(hvad, sti) + Skrivegrund(fejl) +
         QStringLiteral(" Der er ikke gemt noget; vælg et andet sted, og prøv igen.");
}

struct Fil {
  // Mangler is kept apart from Fejl because a missing file is normal, not a fault: callers treat
  // it as "no list yet".
  enum class Tilstand { Mangler, Laest, Fejl };
  Tilstand tilstand = Tilstand::Mangler;
  QByteArray data;
  QString fejl;  // Tilstand::Fejl: why it could not be read (a sentence)
};

// A file's bytes, read only when it is a regular file of a size a list can have: a folder,
// a device or a pipe (which could block) is refused before it is opened.
Fil LaesFil(const QString& sti) {
  Fil f;
  const QFileInfo info(sti);
  // Anything that does not exist is Mangler. Every later return is Fejl unless the read succeeds.
  if (!info.exists()) return f;
  f.tilstand = Fil::Tilstand::Fejl;
  if (info.isDir()) {
    f.fejl = QStringLiteral("Der er en mappe med det navn, ikke en fil.");
    return f;
  }
  // A device or a pipe is refused here, because reading it could block.
  if (!info.isFile()) {
    f.fejl = QStringLiteral("Det er ikke en almindelig fil.");
    return f;
  }
  if (info.size() > kMaksFilStoerrelse) {
    f.fejl = QStringLiteral("Filen er for stor til at være en lækliste (%1 MB).")
                 .arg(info.size() / (1024 * 1024));
    return f;
  }
  QFile fil(sti);
  if (!fil.open(QIODevice::ReadOnly)) {
    f.fejl = fil.error() == QFileDevice::PermissionsError
                 ? QStringLiteral("Du har ikke lov til at læse filen.")
                 : QStringLiteral("Filen kunne ikke åbnes.");
    return f;
  }
  // Reads at most one byte past the limit. A file that grew after the size check above is still
  // caught by the size test that follows.
  f.data = fil.read(kMaksFilStoerrelse + 1);
  if (fil.error() != QFileDevice::NoError) {
    f.fejl = QStringLiteral("Filen kunne ikke læses.");
    return f;
  }
  if (f.data.size() > kMaksFilStoerrelse) {
    f.fejl = QStringLiteral("Filen er for stor til at være en lækliste.");
    return f;
  }
  f.tilstand = Fil::Tilstand::Laest;
  return f;
}

QString StortBogstav(QString s) {
  // Reader messages start in lower case so they fit after a colon. This turns one into a sentence
  // of its own.
  if (!s.isEmpty()) s[0] = s[0].toUpper();
  return s;
}

// The text of a figure in the CSV: no group separator, whatever the user's.
Separators UdenGruppering(const Separators& sep) { return {sep.decimal, {}}; }

// Works on bytes, so a multi-byte UTF-8 character is copied as it is. Only ASCII characters can
// trigger quoting.
void CsvFelt(QByteArray& ud, const std::string& felt, char skille) {
  // RFC 4180: a field with the separator, a quotation mark or a line break is quoted.
  const bool citer = felt.find_first_of("\"\r\n") != std::string::npos ||
                     felt.find(skille) != std::string::npos;
  if (!citer) {
    ud.append(felt.data(), static_cast<qsizetype>(felt.size()));
    return;
  }
  ud += '"';
  for (const char c : felt) {
    // A quotation mark inside a quoted field is doubled, e.g. the field a"b is written as "a""b".
    if (c == '"') ud += '"';
    ud += c;
  }
  ud += '"';
}

// Each line ends in CR LF, as RFC 4180 lays down, including the last one.
void CsvLinje(QByteArray& ud, const std::vector<std::string>& felter, char skille) {
  for (std::size_t i = 0; i < felter.size(); ++i) {
    if (i > 0) ud += skille;
    CsvFelt(ud, felter[i], skille);
  }
  ud += "\r\n";
}

// The list merged row by row (by id) from the revision this copy last read (`base`), what
// is on disk now (`deres`, the other copy's) and this copy's list (`mine`):
// - a row this copy has not changed since `base` takes the other copy's version, and is
//   gone if the other copy removed it;
// - a row this copy added or changed keeps this copy's version;
// - a row this copy removed stays removed;
// - a row the other copy added is kept, after the row of this copy's that it follows in the
//   other copy's list (at the end when it follows none), so that both copies come to the
//   same order.
Laekliste Flet(const Laekliste& base, const Laekliste& deres, const Laekliste& mine) {
  std::unordered_map<std::uint64_t, const Laekage*> iBase, iDeres;
  for (const Laekage& l : base.raekker) iBase.emplace(l.id, &l);
  for (const Laekage& l : deres.raekker) iDeres.emplace(l.id, &l);
  std::unordered_set<std::uint64_t> iMine;
  for (const Laekage& l : mine.raekker) iMine.insert(l.id);

  // The other copy's new rows, by the row of this copy's they follow (0: none).
  std::unordered_map<std::uint64_t, std::vector<const Laekage*>> efter;
  // The last row of the other copy's list that this copy also has. Rows only in the other list and
  // in base, which this copy removed, are skipped and leave forrige unchanged.
  std::uint64_t forrige = 0;
  for (const Laekage& l : deres.raekker) {
    if (iMine.contains(l.id)) {
      forrige = l.id;
    } else if (!iBase.contains(l.id)) {
      efter[forrige].push_back(&l);
    }
  }

  Laekliste ud;
  // The site name follows the same rule as a row: this copy's name wins only if it changed since
  // base.
  ud.stedsnavn = mine.stedsnavn != base.stedsnavn ? mine.stedsnavn : deres.stedsnavn;
  // An upper bound on the merged size; it never makes the result larger.
  ud.raekker.reserve(mine.raekker.size() + deres.raekker.size());
  auto nye = [&](std::uint64_t id) {
    const auto it = efter.find(id);
    if (it == efter.end()) return;
    for (const Laekage* l : it->second) ud.raekker.push_back(*l);
  };
  for (const Laekage& l : mine.raekker) {
    const auto b = iBase.find(l.id);
    // Unchanged since base: the other copy's version is taken, or nothing if it removed the row. A
    // row this copy changed is kept even if the other copy removed it.
    if (b != iBase.end() && *b->second == l) {
      const auto d = iDeres.find(l.id);
      if (d != iDeres.end()) ud.raekker.push_back(*d->second);
    } else {
      ud.raekker.push_back(l);
    }
    // Worked example: base [A,B], deres [A,C,B], mine [B,A]. C follows A, so efter[A] = [C]. B and
    // A are unchanged and come from deres, and C follows A, giving [B,A,C].
    nye(l.id);
  }
  // New rows that follow none of this copy's rows, because they come before every shared row in
  // the other list, go at the end.
  nye(0);
  return ud;
}

// A place or a site name the user typed: valid UTF-8 and not too long. LaekagensFejl's check of
// a place is exactly that, and both have the same limit.
bool GyldigTekst(const std::string& s) {
  // Checks the text by making it the place of an otherwise default row and asking LaekagensFejl.
  // The assertion ties the site-name limit to the place limit this check depends on.
  static_assert(kMaksStedsnavnLaengde == kMaksStedLaengde);
  Laekage proeve;
  proeve.sted = s;
  return LaekagensFejl(proeve, IDag()) == LaekageFejl::Ingen;
}

}  // namespace

// Filter string for a file dialog: the .laekliste extension with its description.
QString ListeFilter() { return QStringLiteral("Vesparo-lækliste (*.laekliste)"); }

QString LaekageFejlTekst(LaekageFejl fejl) {
  switch (fejl) {
    case LaekageFejl::Ingen: return {};
    case LaekageFejl::Diameter: return QStringLiteral("diameteren skal være fra 0 til 100 mm");
    case LaekageFejl::Tryk: return QStringLiteral("trykket skal være fra 0 til 10 bar");
    case LaekageFejl::Pris: return QStringLiteral("prisen skal være fra 0 til 50 kr./m³");
    case LaekageFejl::Sted:
      return QStringLiteral("stedet må højst være %1 tegn langt og skal være gyldig tekst")
          .arg(kMaksStedLaengde);
    case LaekageFejl::Dage:
      return QStringLiteral("varigheden skal være fra 0 til %1 dage (hundrede år)").arg(kMaksDage);
    case LaekageFejl::UgyldigDato: return QStringLiteral("startdatoen er ikke en gyldig dato");
    case LaekageFejl::DatoIFremtiden: return QStringLiteral("startdatoen ligger efter i dag");
  }
  // Reached only for a value outside the enum's named cases, since every named case returns above.
  return QStringLiteral("lækagen er ugyldig");
}

// Writes the fields in a fixed order, with fixed indentation and one row per line. Skriv compares
// this text byte for byte with the file (kendtTekst_), so the same list and revision must always
// give the same bytes.
QByteArray ListeSomTekst(const Laekliste& liste, std::uint64_t revision) {
  QByteArray ud;
  // A size estimate of about 150 bytes per row, which only saves reallocations.
  ud.reserve(160 + static_cast<qsizetype>(liste.raekker.size()) * 150);
  ud += "{\n  \"format\": \"";
  ud += kFormatNavn;
  ud += "\",\n  \"version\": " + QByteArray::number(kListeFormatVersion) +
        ",\n  \"revision\": " + QByteArray::number(static_cast<qulonglong>(revision)) +
        ",\n  \"stedsnavn\": ";
  SkrivTekst(ud, liste.stedsnavn);
  ud += ",\n  \"raekker\": [";
  bool foerste = true;
  for (const Laekage& l : liste.raekker) {
    // foerste decides whether a comma goes before the row, so no comma trails after the last row.
    ud += foerste ? "\n    {\"id\": \"" : ",\n    {\"id\": \"";
    foerste = false;
    ud += IdTekst(l.id);
    ud += "\", \"sted\": ";
    SkrivTekst(ud, l.sted);
    ud += ", \"diameter\": " + QByteArray::number(l.d) + ", \"tryk\": " + QByteArray::number(l.b) +
          ", \"pris\": " + QByteArray::number(l.p) + ", \"varighed\": ";
    switch (l.varighed.art) {
      case Varighed::Art::Dage:
        ud += "{\"dage\": " + QByteArray::number(l.varighed.dage) + '}';
        break;
      case Varighed::Art::Startdato:
        ud += "{\"start\": \"" + DatoTekst(l.varighed.start) + "\"}";
        break;
      // Ukendt, and any art not named above, is written as null, the form LaesVarighed reads back
      // as unknown.
      default:
        ud += "null";
        break;
    }
    ud += '}';
  }
  // An empty list closes as `"raekker": []`, and a filled one with its closing bracket on its own
  // line.
  ud += foerste ? "]\n}\n" : "\n  ]\n}\n";
  return ud;
}

LaesteListe ListeFraTekst(const QByteArray& raa, std::chrono::year_month_day idag) {
  LaesteListe ud;
  // Repeated here for text passed straight to this function, such as by AabnListeTekst's callers,
  // without going through LaesFil.
  if (raa.size() > kMaksFilStoerrelse) {
    ud.fejl = QStringLiteral("filen er for stor til at være en lækliste");
    return ud;
  }
  // A byte order mark, as some editors write one, is no part of the JSON.
  const QByteArray tekst = raa.startsWith("\xEF\xBB\xBF") ? raa.mid(3) : raa;
  // A file of only blanks gets a plain "empty" message instead of a JSON parse error.
  if (tekst.trimmed().isEmpty()) {
    ud.fejl = QStringLiteral("filen er tom");
    return ud;
  }
  QJsonParseError parse{};
  const QJsonDocument dok = QJsonDocument::fromJson(tekst, &parse);
  if (parse.error != QJsonParseError::NoError) {
    ud.fejl = JsonFejl(tekst, parse);
    return ud;
  }
  // The format is checked before anything else, so any other JSON file gets one plain message
  // instead of a list of unknown fields.
  if (!dok.isObject() || dok.object().value(QLatin1String("format")) != QJsonValue(QLatin1String(kFormatNavn))) {
    ud.fejl = QStringLiteral("filen er ikke en Vesparo-lækliste");
    return ud;
  }
  const QJsonObject o = dok.object();
  Laeser l;
  // Any whole version above this one's is a newer file, however large.
  const QJsonValue version = o.value(QLatin1String("version"));
  const double v = version.toDouble();
  if (!version.isDouble() || !std::isfinite(v) || v != std::floor(v) || v < 1) {
    ud.fejl = version.isUndefined()
                  ? QStringLiteral("\"version\" mangler")
                  : QStringLiteral("\"version\" skal være et helt tal fra 1, men er %1").arg(Beskriv(version));
    return ud;
  }
  // Any whole version above kListeFormatVersion is refused with a request to use a newer program,
  // e.g. kListeFormatVersion + 1.
  if (v > kListeFormatVersion) {
    ud.fejl = QStringLiteral("versionen %1 er nyere end denne Vesparo kan læse (den læser version %2); "
                             "åbn listen i en nyere Vesparo")
                  .arg(Tal(v))
                  .arg(kListeFormatVersion);
    return ud;
  }
  Laekliste liste;
  double revision = 0;
  // Short-circuit order matters: the first failing check leaves its message in l.fejl, and the
  // later checks do not run.
  if (!KunDisseFelter(l, o, {"format", "version", "revision", "stedsnavn", "raekker"}, {}) ||
      !HeltTal(l, o, "revision", 0, kMaksRevision, {}, revision) ||
      !Tekst(l, o, "stedsnavn", kMaksStedsnavnLaengde, {}, liste.stedsnavn)) {
    ud.fejl = l.fejl;
    return ud;
  }
  QJsonValue raekker;
  if (!Findes(l, o, "raekker", {}, raekker)) {
    ud.fejl = l.fejl;
    return ud;
  }
  if (!raekker.isArray()) {
    ud.fejl = QStringLiteral("\"raekker\" skal være en liste, men er %1").arg(Beskriv(raekker));
    return ud;
  }
  const QJsonArray a = raekker.toArray();
  // The row count is checked before any row is parsed, so an oversize list costs no per-row work.
  if (static_cast<std::size_t>(a.size()) > kMaksRaekker) {
    ud.fejl = QStringLiteral("listen har %1 rækker; en liste kan højst have %2").arg(a.size()).arg(kMaksRaekker);
    return ud;
  }
  // The rows are filled in place. The first bad row ends the read, and the partly filled list is
  // discarded.
  liste.raekker.resize(static_cast<std::size_t>(a.size()));
  std::unordered_set<std::uint64_t> ider;
  ider.reserve(static_cast<std::size_t>(a.size()));
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (!LaesRaekke(l, a.at(i), i + 1, idag, ider, liste.raekker[static_cast<std::size_t>(i)])) {
      ud.fejl = l.fejl;
      return ud;
    }
  }
  // liste is set only when every check has passed, which is how callers tell success from failure.
  // The cast of revision is exact because HeltTal bounded it by kMaksRevision.
  ud.liste = std::move(liste);
  ud.revision = static_cast<std::uint64_t>(revision);
  return ud;
}

QString GemListe(const QString& sti, const Laekliste& liste) {
  // The whole file is replaced through ErstatFilAtomisk with no lock or merge, unlike
  // GemtListe::Skriv. An empty result means success.
  const std::error_code fejl = ErstatFilAtomisk(sti, ListeSomTekst(liste));
  return fejl ? GemFejl(QStringLiteral("Læklisten kunne ikke gemmes:"), sti, fejl) : QString();
}

// ud is assigned only by AabnListeTekst on success, so on any failure the caller's open list is
// left as it was, as the message tells the user.
QString AabnListe(const QString& sti, std::chrono::year_month_day idag, Laekliste& ud) {
  const QString overskrift = Overskrift(QStringLiteral("Læklisten kunne ikke åbnes:"), sti);
  const QString slut = QStringLiteral(" Den liste, der er åben, er uændret.");
  const Fil fil = LaesFil(sti);
  if (fil.tilstand == Fil::Tilstand::Mangler) return overskrift + QStringLiteral("Filen findes ikke.") + slut;
  if (fil.tilstand == Fil::Tilstand::Fejl) return overskrift + fil.fejl + slut;
  // The path doubles as the name shown in the message heading.
  return AabnListeTekst(sti, fil.data, idag, ud);
}

QString AabnListeTekst(const QString& navn, const QByteArray& tekst, std::chrono::year_month_day idag,
                       Laekliste& ud) {
  const QString overskrift = Overskrift(QStringLiteral("Læklisten kunne ikke åbnes:"), navn);
  const QString slut = QStringLiteral(" Den liste, der er åben, er uændret.");
  // This check only adds the size in MB to the message; ListeFraTekst would refuse the text too.
  if (tekst.size() > kMaksFilStoerrelse) {
    return overskrift + QStringLiteral("Filen er for stor til at være en lækliste (%1 MB).")
                            .arg(tekst.size() / (1024 * 1024)) + slut;
  }
  LaesteListe laest = ListeFraTekst(tekst, idag);
  if (!laest.liste) return overskrift + StortBogstav(laest.fejl) + QStringLiteral(".") + slut;
  // ud is moved into only after a full successful read.
  ud = std::move(*laest.liste);
  return {};
}

QByteArray ListeSomCsv(const Laekliste& liste, std::chrono::year_month_day idag, const Separators& sep) {
  // The field separator is a comma only when the decimal separator is ".". For decimal "," it is
  // ';', so numbers are not split across fields.
  const char skille = sep.decimal == "." ? ',' : ';';
  // Figures carry no group separator, so a figure never contains a thousands mark that could be
  // read as a separator.
  const Separators tal = UdenGruppering(sep);
  auto tre = [&tal](double x) { return TreDecimaler(x, tal); };

  // Starts with the UTF-8 byte order mark, so spreadsheet programs take the text as UTF-8.
  QByteArray ud("\xEF\xBB\xBF");
  CsvLinje(ud,
           {"Nr.", "Sted", "Diameter (mm)", "Tryk (bar)", "Pris (kr./m³)", "Liter/min.", "m³/år",
            "kr./år", "Dage", "m³ indtil nu", "kr. indtil nu"},
           skille);
  std::vector<LaekageTal> alle;
  alle.reserve(liste.raekker.size());
  for (std::size_t i = 0; i < liste.raekker.size(); ++i) {
    const Laekage& l = liste.raekker[i];
    const LaekageTal t = Beregn(l, idag);
    // Bytes that are not valid UTF-8 are replaced here, as in the JSON text, so the CSV is always
    // valid UTF-8.
    const QByteArray sted = GyldigUtf8(l.sted);
    CsvLinje(ud,
             {std::to_string(i + 1), std::string(sted.constData(), static_cast<std::size_t>(sted.size())),
              Formater(t.tab.Diameter, Talformat::Tal, tal), Formater(t.tab.Bar, Talformat::Tal, tal),
              Formater(t.tab.KrPerKubik, Talformat::Tal, tal), tre(t.tab.LMin), tre(t.tab.MAr),
              tre(t.tab.KrAr), t.dage ? std::to_string(*t.dage) : std::string(),
              t.m3Indtil ? tre(*t.m3Indtil) : std::string(), t.krIndtil ? tre(*t.krIndtil) : std::string()},
             skille);
    alle.push_back(t);
  }
  const Totaler s = Summer(alle);
  // The "until now" totals are filled in only when at least one row has a duration (medVarighed >
  // 0). Otherwise both cells stay empty.
  const bool indtil = s.medVarighed > 0;
  CsvLinje(ud,
           {kIAlt, "", "", "", "", tre(s.lMin), tre(s.m3Aar), tre(s.krAar), "",
            indtil ? tre(s.m3Indtil) : std::string(), indtil ? tre(s.krIndtil) : std::string()},
           skille);
  return ud;
}

QString EksporterCsv(const QString& sti, const Laekliste& liste, std::chrono::year_month_day idag,
                     const Separators& sep) {
  // Written as a whole through ErstatFilAtomisk; an empty result means the file was written.
  const std::error_code fejl = ErstatFilAtomisk(sti, ListeSomCsv(liste, idag, sep));
  return fejl ? GemFejl(QStringLiteral("Listen kunne ikke eksporteres som CSV-fil:"), sti, fejl) : QString();
}

// ---- the kept list

GemtListe::GemtListe(QString sti) : sti_(std::move(sti)) {
  // An empty path means the default: kGemtNavn inside the platform's writable application data
  // folder.
  if (sti_.isEmpty()) {
    sti_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           QLatin1String(kGemtNavn);
  }
}

QString GemtListe::Indlaes(std::chrono::year_month_day idag) {
  // All state is reset before reading, so a failed read leaves an empty list with no base,
  // revision 0 and no undo.
  idag_ = idag;
  liste_ = {};
  grundlag_ = {};
  revision_ = 0;
  kendtTekst_.clear();
  fjernet_.reset();
  const Fil fil = LaesFil(sti_);
  // A missing file gives an empty list and no message.
  if (fil.tilstand == Fil::Tilstand::Mangler) return {};
  QString fejl = fil.fejl;
  if (fil.tilstand == Fil::Tilstand::Laest) {
    LaesteListe laest = ListeFraTekst(fil.data, idag);
    if (laest.liste) {
      // Both the list and the base hold what was read: nothing has been changed yet, so the first
      // merge sees only the other copy's edits.
      liste_ = grundlag_ = std::move(*laest.liste);
      revision_ = laest.revision;
      // Lets Skriv skip parsing when the file still holds exactly these bytes.
      kendtTekst_ = fil.data;
      return {};
    }
    fejl = StortBogstav(laest.fejl) + QStringLiteral(".");
  }
  // On failure kendtTekst_ stays empty. The next Skriv then finds the file unreadable or
  // unparsable and moves it aside before it writes.
  return Overskrift(QStringLiteral("Den gemte lækliste kunne ikke læses:"), sti_) + fejl +
         QStringLiteral("\n\nListen starter tom, og filen bliver liggende, som den er. Først når du "
                        "ændrer listen, flyttes filen til side under et nyt navn, så intet af den "
                        "går tabt.");
}

// Ids already in the list, in the base, or in the row held for undo are all excluded, so a new id
// cannot match a row the merge or the undo still knows.
std::uint64_t GemtListe::NytId() const {
  std::unordered_set<std::uint64_t> brugt;
  for (const Laekage& l : liste_.raekker) brugt.insert(l.id);
  for (const Laekage& l : grundlag_.raekker) brugt.insert(l.id);
  if (fjernet_) brugt.insert(fjernet_->second.id);
  std::uint64_t id = 0;
  while (id == 0 || brugt.contains(id)) id = QRandomGenerator::global()->generate64();
  return id;
}

QString GemtListe::Tilfoej(Laekage l) {
  // The later of the load day and today is used, so a start date of today is accepted even after
  // the program has run past midnight.
  const LaekageFejl fejl = LaekagensFejl(l, std::max(idag_, IDag()));
  if (fejl != LaekageFejl::Ingen) {
    return QStringLiteral("Lækagen kan ikke føjes til listen: %1.").arg(LaekageFejlTekst(fejl));
  }
  if (liste_.raekker.size() >= kMaksRaekker) {
    return QStringLiteral("Lækagen kan ikke føjes til listen: en liste kan højst have %1 rækker.")
        .arg(kMaksRaekker);
  }
  // Any id the caller set is replaced; ids are given only here.
  l.id = NytId();
  liste_.raekker.push_back(std::move(l));
  return Skriv();
}

QString GemtListe::SaetSted(std::size_t raekke, std::string sted) {
  // An index out of range changes nothing and returns no message.
  if (raekke >= liste_.raekker.size()) return {};
  if (!GyldigTekst(sted)) {
    return QStringLiteral("Stedet kan ikke ændres: %1.").arg(LaekageFejlTekst(LaekageFejl::Sted));
  }
  liste_.raekker[raekke].sted = std::move(sted);
  return Skriv();
}

QString GemtListe::Fjern(std::size_t raekke) {
  if (raekke >= liste_.raekker.size()) return {};
  const auto it = liste_.raekker.begin() + static_cast<std::ptrdiff_t>(raekke);
  // Only one removal is kept for undo. A second Fjern replaces the first, which can then no longer
  // be undone.
  fjernet_.emplace(raekke, std::move(*it));
  liste_.raekker.erase(it);
  return Skriv();
}

QString GemtListe::FortrydFjern() {
  if (!fjernet_) return {};
  const std::size_t raekke = fjernet_->first;
  Laekage l = std::move(fjernet_->second);
  fjernet_.reset();
  // Another copy may have added the same id meanwhile (practically never): then a new one.
  if (std::any_of(liste_.raekker.begin(), liste_.raekker.end(), [&l](const Laekage& r) { return r.id == l.id; }))
    l.id = NytId();
  // Clamped because the list may have shrunk meanwhile through a merge. For example, a row removed
  // at index 5 from a list that now has 3 rows is put back at index 3, the end.
  const std::size_t plads = std::min(raekke, liste_.raekker.size());
  liste_.raekker.insert(liste_.raekker.begin() + static_cast<std::ptrdiff_t>(plads), std::move(l));
  return Skriv();
}

bool GemtListe::KanFortryde() const { return fjernet_.has_value(); }

QString GemtListe::SaetVarighed(std::size_t raekke, Varighed varighed) {
  if (raekke >= liste_.raekker.size()) return {};
  // Checked on a copy, so a refused duration leaves the row untouched.
  Laekage ny = liste_.raekker[raekke];
  ny.varighed = varighed;
  const LaekageFejl fejl = LaekagensFejl(ny, std::max(idag_, IDag()));
  if (fejl != LaekageFejl::Ingen) {
    return QStringLiteral("Varigheden kan ikke ændres: %1.").arg(LaekageFejlTekst(fejl));
  }
  liste_.raekker[raekke] = std::move(ny);
  return Skriv();
}

// orden must be a permutation of 0..n-1, with orden[k] naming the old index of the new k-th row.
// For n = 3, {2,0,1} moves the former third row first, and {0,0,1} is refused without a message.
QString GemtListe::Omordn(const std::vector<std::size_t>& orden) {
  const std::size_t n = liste_.raekker.size();
  if (orden.size() != n) return {};
  std::vector<bool> set(n, false);
  for (std::size_t i : orden) {
    if (i >= n || set[i]) return {};
    set[i] = true;
  }
  std::vector<Laekage> raekker;
  raekker.reserve(n);
  for (std::size_t i : orden) raekker.push_back(std::move(liste_.raekker[i]));
  liste_.raekker = std::move(raekker);
  return Skriv();
}

QString GemtListe::SaetStedsnavn(std::string navn) {
  if (!GyldigTekst(navn)) {
    return QStringLiteral("Stedsnavnet kan ikke ændres: det må højst være %1 tegn langt og skal være gyldig tekst.")
        .arg(kMaksStedsnavnLaengde);
  }
  liste_.stedsnavn = std::move(navn);
  return Skriv();
}

QString GemtListe::Erstat(Laekliste ny) {
  if (ny.raekker.size() > kMaksRaekker) {
    return QStringLiteral("Listen kan ikke bruges: en liste kan højst have %1 rækker.").arg(kMaksRaekker);
  }
  // Every row is checked before anything is changed, so a refused list leaves the current one
  // intact.
  const auto idag = std::max(idag_, IDag());
  for (std::size_t i = 0; i < ny.raekker.size(); ++i) {
    const LaekageFejl fejl = LaekagensFejl(ny.raekker[i], idag);
    if (fejl != LaekageFejl::Ingen) {
      return QStringLiteral("Listen kan ikke bruges: række %1: %2.").arg(i + 1).arg(LaekageFejlTekst(fejl));
    }
  }
  // Rows without an id, or with one given twice, get new ones: ids tell rows apart.
  liste_ = {};
  liste_.stedsnavn = std::move(ny.stedsnavn);
  std::unordered_set<std::uint64_t> set;
  for (Laekage& l : ny.raekker) {
    // The first use of an id keeps it. A 0 or a repeat gets a new id, e.g. ids {7,7,0} become 7
    // and two fresh ids. NytId also avoids the rows already moved into liste_.
    if (l.id == 0 || !set.insert(l.id).second) {
      l.id = NytId();
      set.insert(l.id);
    }
    liste_.raekker.push_back(std::move(l));
  }
  // The undo row belonged to the replaced list, so it is dropped.
  fjernet_.reset();
  return Skriv();
}

QString GemtListe::Skriv() {
  const QString mappe = QFileInfo(sti_).absolutePath();
  // Creates the folder on the first save. If that fails, the edit stays in memory only.
  if (!QDir().mkpath(mappe)) {
    return Overskrift(QStringLiteral("Læklisten kunne ikke gemmes:"), sti_) +
           QStringLiteral("Mappen kunne ikke oprettes. Ændringen er med i listen her, men ikke gemt.");
  }
  auto ikkeGemt = [this](const QString& grund) {
    return Overskrift(QStringLiteral("Læklisten kunne ikke gemmes:"), sti_) + grund +
           QStringLiteral(" Ændringen er med i listen her, men ikke gemt; den gemmes med den næste "
                          "ændring, der kan skrives.");
  };

  // Another copy of the program may be writing the same list: read, merge and write under
  // a lock beside the file, so that neither loses the other's rows.
  // A lock whose owner has died is taken over at once; a live owner holds it only for the
  // moment of its own write.
  const QString laasSti = sti_ + QStringLiteral(".lock");
  QLockFile laas(laasSti);
  // A lock whose owner is gone counts as stale after 10 seconds.
  laas.setStaleLockTime(std::chrono::seconds(10));
  // The first wait is short, for a live owner that is mid-write.
  bool laast = laas.tryLock(std::chrono::seconds(1));
  if (!laast && laas.error() == QLockFile::LockFailedError) {
    // A copy killed between making the lock file and writing its name into it leaves an
    // empty one, which Qt would take for stale only after the stale time.
    const QFileInfo info(laasSti);
    // Only an empty lock file older than a second is removed, which gives a live owner that moment
    // to write its name into it.
    if (info.exists() && info.size() == 0 &&
        info.lastModified().msecsTo(QDateTime::currentDateTime()) > 1000) {
      laas.removeStaleLockFile();
    }
    // The second wait is longer than the stale time, so a lock left by a dead owner goes stale and
    // is taken within it.
    laast = laas.tryLock(std::chrono::seconds(11));
  }
  if (!laast) {
    // Qt tells only some causes apart (a folder made read-only for root is "unknown").
    if (laas.error() == QLockFile::LockFailedError) {
      return ikkeGemt(QStringLiteral("En anden kopi af Vesparo skriver listen lige nu."));
    }
    if (laas.error() == QLockFile::PermissionError || !QFileInfo(mappe).isWritable()) {
      return ikkeGemt(Skrivegrund(std::make_error_code(std::errc::permission_denied)));
    }
    return ikkeGemt(QStringLiteral("Låsen ved siden af filen kunne ikke oprettes; måske er der ikke "
                                   "plads nok på drevet."));
  }

  const auto idag = std::max(idag_, IDag());
  const Fil fil = LaesFil(sti_);
  // deres defaults to the base, so with a missing or damaged file the merge sees no change from
  // another copy.
  Laekliste deres = grundlag_;  // a missing or damaged file holds no other copy's changes
  std::uint64_t revisionNu = revision_;
  QString note;
  // An unreadable file is also moved aside, never written over.
  bool flyt = fil.tilstand == Fil::Tilstand::Fejl;
  // kendtTekst_ is empty after a failed read, and a list's text never is, so an empty kendtTekst_
  // can never match.
  if (fil.tilstand == Fil::Tilstand::Laest && !kendtTekst_.isEmpty() && fil.data == kendtTekst_) {
    // The file as this copy last read or wrote it (a list's text is never empty): nobody
    // else has written since, and there is nothing to parse.
  } else if (fil.tilstand == Fil::Tilstand::Laest) {
    LaesteListe laest = ListeFraTekst(fil.data, idag);
    if (laest.liste) {
      deres = std::move(*laest.liste);
      revisionNu = laest.revision;
    } else {
      // Text that is no longer a valid list is moved aside, and deres stays the base.
      flyt = true;
    }
  }
  if (flyt) {
    // A damaged file is never written over: it is moved aside first, so nothing is lost.
    const QString base = sti_ + QStringLiteral(".beskadiget-") + QDate::currentDate().toString(Qt::ISODate);
    QString nyt = base;
    // A dangling symlink counts as taken: exists() follows the link and reports false, while
    // isSymLink does not.
    for (int n = 2; QFileInfo::exists(nyt) || QFileInfo(nyt).isSymLink(); ++n) {
      nyt = base + QLatin1Char('-') + QString::number(n);
    }
    // If the file cannot be moved aside, nothing is written. The lock is released when laas goes
    // out of scope.
    if (!QFile::rename(sti_, nyt)) {
      return ikkeGemt(QStringLiteral("Den gemte fil er beskadiget og kunne ikke flyttes til side; "
                                     "den er ikke skrevet over."));
    }
    note = QStringLiteral("Den gemte lækliste var beskadiget. Den er flyttet til\n%1\nså intet af den "
                          "går tabt, og listen er gemt på ny.")
               .arg(QDir::toNativeSeparators(nyt));
  }

  Laekliste flettet = Flet(grundlag_, deres, liste_);
  // Too many rows after the merge: this copy adopts the merged list but writes nothing, and the
  // base and revision stay as before.
  if (flettet.raekker.size() > kMaksRaekker) {
    liste_ = std::move(flettet);
    return ikkeGemt(QStringLiteral("Sammen med den anden kopis rækker har listen over %1 rækker.").arg(kMaksRaekker));
  }
  // One above both the disk's revision and this copy's, e.g. disk 7 and ours 5 give 8.
  const std::uint64_t ny = std::max(revisionNu, revision_) + 1;
  QByteArray tekst = ListeSomTekst(flettet, ny);
  const std::error_code fejl = ErstatFilAtomisk(sti_, tekst);
  // The merged list becomes this copy's list whether or not the write succeeded.
  liste_ = std::move(flettet);
  if (fejl) {
    // What is on disk now is the base of the next merge; this copy's changes stay its own.
    grundlag_ = std::move(deres);
    revision_ = revisionNu;
    kendtTekst_ = fil.tilstand == Fil::Tilstand::Laest && !flyt ? fil.data : QByteArray();
    return note.isEmpty() ? ikkeGemt(Skrivegrund(fejl)) : note + QStringLiteral("\n\n") + ikkeGemt(Skrivegrund(fejl));
  }
  // After a successful write the base, revision and known text all match what is on disk.
  grundlag_ = liste_;
  revision_ = ny;
  kendtTekst_ = std::move(tekst);
  return note;
}

// Today's local date from QDate, converted field by field into std::chrono's calendar form.
std::chrono::year_month_day IDag() {
  const QDate d = QDate::currentDate();
  return std::chrono::year_month_day{std::chrono::year{d.year()},
                                     std::chrono::month{static_cast<unsigned>(d.month())},
                                     std::chrono::day{static_cast<unsigned>(d.day())}};
}

}  // namespace vesparo
