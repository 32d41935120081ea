// The settings store: what a read returns for what is in the file, what a write leaves in
// the file, that another process's write is seen at once, and that writes which cannot be
// done are reported and leave the old file alone.
#include "settings/settings_store.h"

#include "tests/support/fail.h"
#include "tests/support/full_disk.h"
#include "tests/support/read_only.h"
#include "tests/support/settings_file.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vesparo;
using test::MakeReadOnly;
using test::MakeWritable;

namespace {

// The test program doubles as "another copy of Vesparo": started with VESPARO_SETTINGS_CHILD
// set, it does one job on the settings before main() (and so before the test set-up points
// XDG_CONFIG_HOME elsewhere) and exits.
//   write:N          GemKalibrering(N); exit status 0 on success
//   read             prints LaesKalibrering() on standard output
//   loop:A,B,count   writes A and B in turn, count times each
//   nobody           as the user nobody: prints the state of a read, its text, and whether
//                    a write of 1234 succeeded ("2 1000 0" for an unreadable file, no write)
const int kChild = [] {
  // The initializer of kChild runs during static initialization, before main and so before init()
  // changes XDG_CONFIG_HOME, which lets a child see the settings folder its parent set up. An
  // unset and an empty variable both give an empty array, so a normal test run returns 0 here and
  // goes on to the test main.
  const QByteArray job = qgetenv("VESPARO_SETTINGS_CHILD");
  if (job.isEmpty()) return 0;
  int status = 0;
  // mid(6) drops the six characters of "write:"; toInt gives 0 for text that is not a number. The
  // exit status is 1 when GemKalibrering reports a failed write, and RunChild hands that status to
  // its caller.
  if (job.startsWith("write:")) {
    status = GemKalibrering(static_cast<std::int16_t>(job.mid(6).toInt())) ? 0 : 1;
  } else if (job == "read") {
    // Written without a line end, so that the parent compares the output byte for byte, e.g.
    // "5669".
    const QByteArray text = LaesKalibrering().toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  } else if (job == "nobody") {
    // Groups are dropped first and the user id last, because once the process is no longer root it
    // can no longer change its groups. On any failure the child exits with 2 and prints nothing,
    // so the parent's compare with "2 1000 0" fails.
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
      std::_Exit(2);
    // The read comes before the write, so the printed state is that of the file as the parent left
    // it.
    const Laesning l = LaesKalibreringMedTilstand();
    const bool written = GemKalibrering(1234);
    // Three fields separated by single spaces: the state as its integer, the text, and 1 or 0 for
    // the write.
    std::printf("%d %s %d", static_cast<int>(l.tilstand), l.tekst.toUtf8().constData(),
                written ? 1 : 0);
  } else if (job.startsWith("loop:")) {
    // mid(5) drops "loop:". parts.value returns an empty array for a part that is not there, and
    // toInt turns that into 0, so "loop:1,22" without a count writes nothing.
    const QList<QByteArray> parts = job.mid(5).split(',');
    const int count = parts.value(2).toInt();
    // After a failed write the pair still finishes, but the outer condition then ends the loop,
    // and the child exits with status 1.
    for (int i = 0; i < count && status == 0; ++i)
      for (const QByteArray& v : {parts.value(0), parts.value(1)})
        if (!GemKalibrering(static_cast<std::int16_t>(v.toInt()))) status = 1;
  }
  // std::_Exit runs no destructors or exit handlers and need not flush open streams, so stdout is
  // flushed here; otherwise the parent could read nothing. A job text that matches no case also
  // ends here, with status 0 and no output.
  std::fflush(stdout);
  std::_Exit(status);
}();

// A byte string with embedded zero bytes, whole.
template <std::size_t N>
QByteArray Bytes(const char (&s)[N]) {
  // N counts the literal's terminating zero, so N - 1 keeps every byte including embedded zeros,
  // where a plain const char* constructor would stop at the first zero. Bytes("12\x00" "34\x01")
  // has N = 7 and gives 6 bytes.
  return QByteArray(s, N - 1);
}

// The word "system" selects the process's own regional setting; any other text is taken as a
// locale name such as "da_DK" or "en_US".
QLocale Locale(const QString& name) { return name == "system" ? QLocale::system() : QLocale(name); }

// The text converted to the three types: each is a number exactly when its column expects
// one (an empty QVariant expects none), and then the number expected.
void CompareConversions(const QString& text, const QLocale& locale, const QVariant& asDouble,
                        const QVariant& asSingle, const QVariant& asInt16) {
  // Each converter returns the text it was given, Ok(), and an optional value in vaerdi that is
  // dereferenced only after Ok() is known to be true.
  const auto d = TilDouble(text, locale);
  const auto f = TilSingle(text, locale);
  const auto i = TilHeltal16(text, locale);
  QCOMPARE(d.tekst, text);
  QCOMPARE(f.tekst, text);
  QCOMPARE(i.tekst, text);
  // A valid QVariant in a column means that conversion must succeed; an invalid one means it must
  // fail.
  QCOMPARE(d.Ok(), asDouble.isValid());
  QCOMPARE(f.Ok(), asSingle.isValid());
  QCOMPARE(i.Ok(), asInt16.isValid());
  if (d.Ok()) QCOMPARE(*d.vaerdi, asDouble.toDouble());
  if (f.Ok()) QCOMPARE(*f.vaerdi, asSingle.toFloat());
  // qvariant_cast gives a qint16, so both sides of the compare have the same type.
  if (i.Ok()) QCOMPARE(*i.vaerdi, qvariant_cast<qint16>(asInt16));
}

}  // namespace

// Each test function and data row gets a fresh temporary folder as XDG_CONFIG_HOME in init(), so
// the store works on <temp>/Vesparo/Vesparo.ini. cleanup() makes writable again whatever a case
// made read-only, then deletes the folder.
class TestSettingsStore : public QObject {
  Q_OBJECT

 private:
  // Made anew in init() and reset in cleanup(); resetting it removes the folder with everything
  // the case wrote into it.
  std::unique_ptr<QTemporaryDir> config_;
  // Permissions are restored before config_ is reset, because a folder that may not be written
  // cannot be emptied.
  QStringList madeReadOnly_;  // folders and files to make writable again after the case

  // This has to match the path the store works out from XDG_CONFIG_HOME; the filePath cases check
  // that path directly.
  QString Folder() const { return config_->path() + "/Vesparo"; }
  QString File() const { return Folder() + "/Vesparo.ini"; }

  // The file written the way another program (or an editor) would: in place, same inode.
  void WriteRaw(const QByteArray& content) { vesparo::test::WriteFile(File(), content); }
  // The raw bytes, so that compares see line ends, zero bytes and a byte order mark exactly as
  // they are.
  QByteArray ReadRaw() const { return vesparo::test::ReadFile(File()); }

  // Hidden and system entries are listed too, so that a dot-named temporary file left by a writer
  // shows up; a clean folder lists only "Vesparo.ini".
  QStringList FolderEntries() {
    return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot);
  }

  // Runs a copy of this program as another Vesparo process on the same settings.
  QByteArray RunChild(const QByteArray& job, int* exitCode = nullptr) {
    // The child is this same executable, started without arguments; the variable set below makes
    // its static initializer do the job and exit before main.
    QProcess child;
    // A copy of the current environment, which holds the XDG_CONFIG_HOME set by init(), so the
    // child works on the same file.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VESPARO_SETTINGS_CHILD", QString::fromLatin1(job));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    // A child still running after 30 seconds gives the text "timeout", which fails any compare
    // with an expected output; *exitCode is then left as the caller set it.
    if (!child.waitForFinished(30000)) return "timeout";
    if (exitCode) *exitCode = child.exitCode();
    // Only standard output is returned; what the child writes to standard error is not.
    return child.readAllStandardOutput();
  }

 private slots:
  // Runs before every test function and every data row, so no case sees a file left by another.
  void init() {
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    // Set before any read or write in the case, because the store takes its folder from this
    // variable.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
  }

  void cleanup() {
    // MakeWritable is told whether the path is a folder, since folders and files are made writable
    // differently.
    for (const QString& p : std::as_const(madeReadOnly_)) MakeWritable(p, QFileInfo(p).isDir());
    madeReadOnly_.clear();
    config_.reset();
  }

  // ---- reading: what is in the file, what comes back, and the three conversions of the
  // readers under the user's (Danish) regional settings

  void readReturnsTheStoredTextAsItIs_data() {
    // fileExists false leaves the file uncreated; stored is the expected gemt flag; the three
    // QVariant columns give the expected numbers or failures.
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QVariant>("asDouble");  // invalid QVariant: does not convert
    QTest::addColumn<QVariant>("asSingle");
    QTest::addColumn<QVariant>("asInt16");

    const QVariant no;
    // entry("5669") gives "[Indstillinger]\nDiameterKalibrering=5669\n".
    auto entry = [](const QByteArray& value) {
      return "[Indstillinger]\nDiameterKalibrering=" + value + "\n";
    };
    // With nothing stored, the read gives the default text "1000" with gemt false, and 1000
    // converts in all three types.
    QTest::newRow("nothing stored") << false << QByteArray() << "1000" << false
                                    << QVariant(1000.0) << QVariant(1000.0f)
                                    << QVariant(qint16(1000));
    QTest::newRow("empty file") << true << QByteArray() << "1000" << false << QVariant(1000.0)
                                << QVariant(1000.0f) << QVariant(qint16(1000));
    // The key outside the group [Indstillinger] does not count, so the default comes back.
    QTest::newRow("other group only") << true << QByteArray("[Andet]\nDiameterKalibrering=7\n")
                                      << "1000" << false << QVariant(1000.0)
                                      << QVariant(1000.0f) << QVariant(qint16(1000));
    QTest::newRow("group without the key")
        << true << QByteArray("[Indstillinger]\nAndet=7\n") << "1000" << false
        << QVariant(1000.0) << QVariant(1000.0f) << QVariant(qint16(1000));
    QTest::newRow("5669") << true << entry("5669") << "5669" << true << QVariant(5669.0)
                          << QVariant(5669.0f) << QVariant(qint16(5669));
    // A stored zero comes back as "0" with gemt true and is kept apart from the default.
    QTest::newRow("0 is not the default") << true << entry("0") << "0" << true
                                          << QVariant(0.0) << QVariant(0.0f)
                                          << QVariant(qint16(0));
    // The text keeps its blanks and tab, while all three conversions ignore them.
    QTest::newRow("blanks around 1000") << true << entry("  1000 \t") << "  1000 \t" << true
                                        << QVariant(1000.0) << QVariant(1000.0f)
                                        << QVariant(qint16(1000));
    // The 16-bit conversion rounds halves to even: 1000,5 gives 1000, 1001,5 gives 1002, and -2,5
    // gives -2, while 1000,6 rounds up to 1001.
    QTest::newRow("1000,5 half to even below")
        << true << entry("1000,5") << "1000,5" << true << QVariant(1000.5)
        << QVariant(1000.5f) << QVariant(qint16(1000));
    QTest::newRow("1001,5 half to even above")
        << true << entry("1001,5") << "1001,5" << true << QVariant(1001.5)
        << QVariant(1001.5f) << QVariant(qint16(1002));
    QTest::newRow("1000,6") << true << entry("1000,6") << "1000,6" << true << QVariant(1000.6)
                            << QVariant(1000.6f) << QVariant(qint16(1001));
    QTest::newRow("-2,5") << true << entry("-2,5") << "-2,5" << true << QVariant(-2.5)
                          << QVariant(-2.5f) << QVariant(qint16(-2));
    // Under Danish settings "." groups thousands, so "1.000" is one thousand, and "1000.5"
    // converts in none of the types.
    QTest::newRow("1.000 is one thousand in Danish")
        << true << entry("1.000") << "1.000" << true << QVariant(1000.0) << QVariant(1000.0f)
        << QVariant(qint16(1000));
    QTest::newRow("1000.5 is no Danish number")
        << true << entry("1000.5") << "1000.5" << true << no << no << no;
    QTest::newRow("letters") << true << entry("tusind") << "tusind" << true << no << no << no;
    QTest::newRow("empty text") << true << entry("") << "" << true << no << no << no;
    QTest::newRow("blanks only") << true << entry("   ") << "   " << true << no << no << no;
    // 40000 and 32768 fit double and single precision but exceed 32767, the largest 16-bit value,
    // so only that conversion fails.
    QTest::newRow("40000") << true << entry("40000") << "40000" << true << QVariant(40000.0)
                           << QVariant(40000.0f) << no;
    QTest::newRow("32767") << true << entry("32767") << "32767" << true << QVariant(32767.0)
                           << QVariant(32767.0f) << QVariant(qint16(32767));
    QTest::newRow("32768") << true << entry("32768") << "32768" << true << QVariant(32768.0)
                           << QVariant(32768.0f) << no;
    // 32767,5 rounds to the even 32768, which is out of range; -32768,5 rounds to the even -32768,
    // which fits.
    QTest::newRow("32767,5 rounds out of range")
        << true << entry("32767,5") << "32767,5" << true << QVariant(32767.5)
        << QVariant(32767.5f) << no;
    QTest::newRow("-32768,5 rounds to -32768")
        << true << entry("-32768,5") << "-32768,5" << true << QVariant(-32768.5)
        << QVariant(-32768.5f) << QVariant(qint16(-32768));
    QTest::newRow("-32769") << true << entry("-32769") << "-32769" << true
                            << QVariant(-32769.0) << QVariant(-32769.0f) << no;
    // 1e39 is above the largest finite single-precision value, so only the double conversion
    // succeeds.
    QTest::newRow("1e39 beyond single precision")
        << true << entry("1e39") << "1e39" << true << QVariant(1e39) << no << no;
    // The texts "inf" and "nan" are read and stored as they are, but no conversion accepts them.
    QTest::newRow("infinity") << true << entry("inf") << "inf" << true << no << no << no;
    QTest::newRow("nan") << true << entry("nan") << "nan" << true << no << no << no;
    // The reader does not split at commas: "1000,5,7" comes back as one text, which is no number.
    QTest::newRow("a list is one text") << true << entry("1000,5,7") << "1000,5,7" << true
                                        << no << no << no;
    QTest::newRow("quotes are kept") << true << entry("\"1000\"") << "\"1000\"" << true << no
                                     << no << no;
    // Blanks before the key and around the equals sign do not stop the match, but the blank after
    // "=" stays in the text as " 5669".
    QTest::newRow("blanks around the equals sign")
        << true << QByteArray("[Indstillinger]\n  DiameterKalibrering = 5669\n") << " 5669"
        << true << QVariant(5669.0) << QVariant(5669.0f) << QVariant(qint16(5669));
    // The carriage return of a CRLF line end does not become part of the text.
    QTest::newRow("CRLF line ends")
        << true << QByteArray("[Indstillinger]\r\nDiameterKalibrering=5669\r\n") << "5669"
        << true << QVariant(5669.0) << QVariant(5669.0f) << QVariant(qint16(5669));
    // A leading UTF-8 byte order mark is skipped, and a last line without a line end is still
    // read.
    QTest::newRow("byte order mark")
        << true << QByteArray("\xEF\xBB\xBF[Indstillinger]\nDiameterKalibrering=5669")
        << "5669" << true << QVariant(5669.0) << QVariant(5669.0f) << QVariant(qint16(5669));
    // When the group appears twice, the last copy of the key wins: 3, not 1.
    QTest::newRow("the last of two keys counts")
        << true
        << QByteArray("[Indstillinger]\nDiameterKalibrering=1\n[Andet]\nx=2\n"
                      "[Indstillinger]\nDiameterKalibrering=3\n")
        << "3" << true << QVariant(3.0) << QVariant(3.0f) << QVariant(qint16(3));
    // Lines beginning with ";" or "#" are skipped both before the group and inside it, so only the
    // 4 counts.
    QTest::newRow("comments are not read")
        << true
        << QByteArray("; DiameterKalibrering=1\n[Indstillinger]\n;DiameterKalibrering=2\n"
                      "#DiameterKalibrering=3\nDiameterKalibrering=4\n;DiameterKalibrering=5\n")
        << "4" << true << QVariant(4.0) << QVariant(4.0f) << QVariant(qint16(4));
    // Invalid UTF-8 is decoded as QString::fromUtf8 decodes it and is kept as stored text that
    // converts to nothing.
    QTest::newRow("invalid UTF-8")
        << true << entry("\xFF\xFE" "12\xC3") << QString::fromUtf8("\xFF\xFE" "12\xC3") << true
        << no << no << no;
    // Bytes with no readable group and key give the default with gemt false, while the state stays
    // readable because the file exists.
    QTest::newRow("binary junk") << true << Bytes("\x00\x01[Indst\x00\n\x7F=\xFF\n")
                                 << "1000" << false << QVariant(1000.0) << QVariant(1000.0f)
                                 << QVariant(qint16(1000));
    // Zero bytes in the value stay in the text; the explicit length 6 is needed because the
    // literal holds an embedded zero.
    QTest::newRow("binary junk in the value")
        << true << entry(Bytes("12\x00" "34\x01")) << QString::fromUtf8("12\0" "34\x01", 6)
        << true << no << no << no;
    // One MiB of digits is read whole, and it is too large a number for any of the three types.
    const QByteArray mib(1 << 20, '7');
    QTest::newRow("1 MiB of digits") << true << entry(mib) << QString::fromLatin1(mib) << true
                                     << no << no << no;
  }

  void readReturnsTheStoredTextAsItIs() {
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QFETCH(bool, stored);
    QFETCH(QVariant, asDouble);
    QFETCH(QVariant, asSingle);
    QFETCH(QVariant, asInt16);
    // Rows with fileExists false create no file, so the state expected below is Ingen.
    if (fileExists) WriteRaw(content);

    const Laesning l = LaesKalibreringMedTilstand();
    QCOMPARE(l.tekst, text);
    // LaesKalibrering must give the same text as the read that also returns the state.
    QCOMPARE(LaesKalibrering(), text);
    QCOMPARE(l.gemt, stored);
    QCOMPARE(l.tilstand, fileExists ? Filtilstand::Laesbar : Filtilstand::Ingen);

    // The expected numbers assume the Danish regional settings named above, e.g. "," as the
    // decimal sign.
    CompareConversions(l.tekst, QLocale::system(), asDouble, asSingle, asInt16);
    // A failed QCOMPARE returns only from the helper, so the case must check for the failure
    // itself before it goes on.
    if (QTest::currentTestFailed()) return;

    // Reading leaves the file as it was.
    if (fileExists) QCOMPARE(ReadRaw(), content);
  }

  // ---- the conversions under several regional settings

  void conversions_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("asDouble");
    QTest::addColumn<QVariant>("asSingle");
    QTest::addColumn<QVariant>("asInt16");
    const QVariant no;
    // The system setting is taken to be Danish, so "1000,5" converts.
    QTest::newRow("system is Danish: 1000,5")
        << "system" << "1000,5" << QVariant(1000.5) << QVariant(1000.5f)
        << QVariant(qint16(1000));
    // Under da_DK both signs appear in one number: "." groups and "," marks the decimals.
    QTest::newRow("da: 1.000,5") << "da_DK" << "1.000,5" << QVariant(1000.5)
                                 << QVariant(1000.5f) << QVariant(qint16(1000));
    // A group sign in the wrong place makes the text no number at all, rather than 10.
    QTest::newRow("da: misplaced group sign 10.00") << "da_DK" << "10.00" << no << no << no;
    QTest::newRow("en: 1000,5 is no number") << "en_US" << "1000,5" << no << no << no;
    QTest::newRow("en: 1000.5") << "en_US" << "1000.5" << QVariant(1000.5) << QVariant(1000.5f)
                                << QVariant(qint16(1000));
    // Under en_US "," groups thousands, so "1,000" is one thousand.
    QTest::newRow("en: 1,000 is one thousand")
        << "en_US" << "1,000" << QVariant(1000.0) << QVariant(1000.0f)
        << QVariant(qint16(1000));
    QTest::newRow("en: 1001.5") << "en_US" << "1001.5" << QVariant(1001.5) << QVariant(1001.5f)
                                << QVariant(qint16(1002));
    // 1.5e400 overflows even double precision, so all three fail.
    QTest::newRow("en: 1.5e400 is no finite number") << "en_US" << "1.5e400" << no << no << no;
    QTest::newRow("en: letters") << "en_US" << "abc" << no << no << no;
    QTest::newRow("en: empty") << "en_US" << "" << no << no << no;
    // The group sign here is the typographic apostrophe, written in UTF-8 in the source.
    QTest::newRow("de_CH: 1'000.5") << "de_CH" << QString::fromUtf8("1’000.5")
                                    << QVariant(1000.5) << QVariant(1000.5f)
                                    << QVariant(qint16(1000));
    // Tab and line feed around the digits count as blanks and are ignored.
    QTest::newRow("da: tab and line feed around") << "da_DK" << "\t5669\n" << QVariant(5669.0)
                                                  << QVariant(5669.0f)
                                                  << QVariant(qint16(5669));
    // 600 spaces, then "1", a comma and 1000 zeros, 1602 characters in all: numerically one, yet
    // all three conversions must fail.
    QTest::newRow("da: over 1000 characters")
        << "da_DK" << QString(600, ' ') + "1" + QString(1000, '0').prepend(",")
        << no << no << no;
  }

  // Same check as in the reading cases, but with the text given directly and the locale chosen per
  // row.
  void conversions() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QVariant, asDouble);
    QFETCH(QVariant, asSingle);
    QFETCH(QVariant, asInt16);
    CompareConversions(text, Locale(locale), asDouble, asSingle, asInt16);
  }

  // What GemKalibrering writes converts to the same number in all three types under every
  // regional setting Qt knows.
  void writtenTextsConvertUnderEveryLocale() {
    // All three wildcards match every locale in Qt's data.
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards against Qt builds with hardly any locale data, under which the loop below would prove
    // little.
    QVERIFY(locales.size() > 100);
    // The values include zero and both ends of the 16-bit range.
    for (const std::int16_t v : {std::int16_t(0), std::int16_t(1), std::int16_t(1000),
                                 std::int16_t(5669), std::int16_t(8000), std::int16_t(-32768),
                                 std::int16_t(32767)}) {
      QVERIFY(GemKalibrering(v));
      const QString text = LaesKalibrering();
      // The stored text is exactly QString::number(v): plain digits with a leading minus and no
      // group signs, e.g. "-32768".
      QCOMPARE(text, QString::number(v));
      for (const QLocale& l : locales) {
        const auto d = TilDouble(text, l);
        const auto f = TilSingle(text, l);
        const auto i = TilHeltal16(text, l);
        // Every converted value must equal v exactly; the first locale that gives no number or
        // another number fails the case, and the message names the text and the locale.
        if (!d.Ok() || !f.Ok() || !i.Ok() || *d.vaerdi != v || *f.vaerdi != v || *i.vaerdi != v)
          QFAIL(qPrintable(QStringLiteral("%1 under %2").arg(text, l.name())));
      }
    }
  }

  // ---- writing: what the file holds afterwards, byte for byte

  void writeStoresThePlainDigitsAndKeepsTheRest_data() {
    // position is the value written; after is the whole file expected afterwards.
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("after");
    // A new file holds only the group header and the key, with LF line ends and a final line end.
    QTest::newRow("new file 5669") << false << QByteArray() << 5669
                                   << QByteArray("[Indstillinger]\nDiameterKalibrering=5669\n");
    QTest::newRow("new file 0") << false << QByteArray() << 0
                                << QByteArray("[Indstillinger]\nDiameterKalibrering=0\n");
    QTest::newRow("new file -5") << false << QByteArray() << -5
                                 << QByteArray("[Indstillinger]\nDiameterKalibrering=-5\n");
    QTest::newRow("replacement")
        << true << QByteArray("[Indstillinger]\nDiameterKalibrering=5669\n") << 1000
        << QByteArray("[Indstillinger]\nDiameterKalibrering=1000\n");
    // Comments, other groups and other keys stay byte for byte; in the key line the part before
    // "=" is kept and only the value is replaced, and the same key in another group stays 9.
    QTest::newRow("the user's other lines survive")
        << true
        << QByteArray("; mine egne noter\n[Andet]\nNavn=\"Å, b\"\nListe=1,2,3\n\n"
                      "[Indstillinger]\nFør=1\n  DiameterKalibrering = 1000,5 \nEfter=x\n"
                      "\n[Sidst]\nDiameterKalibrering=9\n")
        << 5669
        << QByteArray("; mine egne noter\n[Andet]\nNavn=\"Å, b\"\nListe=1,2,3\n\n"
                      "[Indstillinger]\nFør=1\n  DiameterKalibrering =5669\nEfter=x\n"
                      "\n[Sidst]\nDiameterKalibrering=9\n");
    // A missing key is inserted right after the group header, before the group's other keys.
    QTest::newRow("group without the key")
        << true << QByteArray("[Indstillinger]\nAndet=7\n") << 42
        << QByteArray("[Indstillinger]\nDiameterKalibrering=42\nAndet=7\n");
    // A header without a line end gets one before the key is added.
    QTest::newRow("group header on the last line")
        << true << QByteArray("[Indstillinger]") << 42
        << QByteArray("[Indstillinger]\nDiameterKalibrering=42\n");
    // A new group is added at the end after a blank line, and the last line first gets its missing
    // line end.
    QTest::newRow("other group, no line end")
        << true << QByteArray("[Andet]\nx=1") << 8000
        << QByteArray("[Andet]\nx=1\n\n[Indstillinger]\nDiameterKalibrering=8000\n");
    // The new lines take the file's CRLF line ends.
    QTest::newRow("CRLF file keeps CRLF")
        << true << QByteArray("[Andet]\r\nx=1\r\n") << 8000
        << QByteArray("[Andet]\r\nx=1\r\n\r\n[Indstillinger]\r\nDiameterKalibrering=8000\r\n");
    // Every copy of the key in the group is rewritten, so the last-wins read also gives 3.
    QTest::newRow("every copy of the key")
        << true
        << QByteArray("[Indstillinger]\nDiameterKalibrering=1\n[Indstillinger]\n"
                      "DiameterKalibrering=2\n")
        << 3
        << QByteArray("[Indstillinger]\nDiameterKalibrering=3\n[Indstillinger]\n"
                      "DiameterKalibrering=3\n");
    // Junk bytes in another group are kept, and a value that is no number is simply replaced.
    QTest::newRow("junk elsewhere is kept")
        << true << Bytes("[X]\nj=\xFF\x00\xFE\n[Indstillinger]\nDiameterKalibrering=abc\n")
        << 7 << Bytes("[X]\nj=\xFF\x00\xFE\n[Indstillinger]\nDiameterKalibrering=7\n");
  }

  void writeStoresThePlainDigitsAndKeepsTheRest() {
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, before);
    QFETCH(int, position);
    QFETCH(QByteArray, after);
    if (fileExists) WriteRaw(before);

    // The int column is narrowed to 16 bits; each row's value fits.
    QVERIFY(GemKalibrering(static_cast<std::int16_t>(position)));
    QCOMPARE(ReadRaw(), after);
    QCOMPARE(FolderEntries(), QStringList{"Vesparo.ini"});  // no temporary file left behind
    const Laesning l = LaesKalibreringMedTilstand();
    QCOMPARE(l.tekst, QString::number(position));
    QVERIFY(l.gemt);
    // A second, independent settings object, as another program would use: Qt's own INI
    // reader sees the same value.
    QSettings other(File(), QSettings::IniFormat);
    // QSettings parses the file with its own INI reader and addresses the key as group/key.
    QCOMPARE(other.value("Indstillinger/DiameterKalibrering").toString(),
             QString::number(position));
  }

  // Whatever the file held, after a write it reads as exactly the written value (the
  // byte-for-byte results are in write_data).
  void writeThenReadOfEveryReadCase() {
    // Cases the reader handles as well as malformed headers: an unclosed bracket, blanks inside
    // the brackets, and 64 KiB of "[".
    const QList<QByteArray> texts = {
        QByteArray(), "[Andet]\nDiameterKalibrering=7", "[Indstillinger]",
        "[Indstillinger]\r\n  DiameterKalibrering = 1000,5 \r\n",
        Bytes("\x00\x01[Indst\x00\n\x7F=\xFF\n"), "\xEF\xBB\xBF[Indstillinger]\nx=1",
        "[Indstillinger]\nDiameterKalibrering=1\n[Indstillinger]\nDiameterKalibrering=2",
        "[Indstillinger\nDiameterKalibrering=1\n", "[ Indstillinger ]\n;DiameterKalibrering=1\n",
        QByteArray(1 << 16, '[')};
    for (const QByteArray& text : texts)
      for (const std::int16_t v : {std::int16_t(0), std::int16_t(-32768), std::int16_t(5669)}) {
        // FiltekstMedKalibrering and KalibreringIFiltekst work on text in memory with no file: one
        // makes the new file text for a value, the other reads the value back from it.
        const QByteArray after = FiltekstMedKalibrering(text, v);
        // The read-back must be exactly the number text, not merely a text that converts to v.
        QCOMPARE(KalibreringIFiltekst(after), std::optional<QString>(QString::number(v)));
      }
  }

  void writeKeepsFilePermissions() {
    WriteRaw("[Indstillinger]\nDiameterKalibrering=1\n");
    const QByteArray path = QFile::encodeName(File());
    // The mode is set to 0600, so a write that left a file with other permissions would be caught.
    QCOMPARE(::chmod(path.constData(), 0600), 0);
    QVERIFY(GemKalibrering(2));
    struct stat st {};
    QCOMPARE(::stat(path.constData(), &st), 0);
    // The mask keeps the setuid, setgid and sticky bits as well as the permission bits.
    QCOMPARE(st.st_mode & 07777, 0600u);
    QCOMPARE(ReadRaw(), QByteArray("[Indstillinger]\nDiameterKalibrering=2\n"));
  }

  // A settings file that is a link stays a link; the file it points to gets the value.
  void writeThroughALink() {
    QVERIFY(QDir().mkpath(Folder()));
    const QString target = config_->path() + "/dotfiles.ini";
    QFile t(target);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write("[Indstillinger]\nDiameterKalibrering=1\n");
    t.close();
    // QFile::link makes File() a symbolic link to the target.
    QVERIFY(QFile::link(target, File()));
    QVERIFY(GemKalibrering(2));
    // The path must still be a link after the write; a write that put a new regular file at the
    // path would fail here.
    QVERIFY(QFileInfo(File()).isSymLink());
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.readAll(), QByteArray("[Indstillinger]\nDiameterKalibrering=2\n"));
    QCOMPARE(LaesKalibrering(), QString("2"));
  }

  // What a killed writer left behind is cleared by a later write once it is old enough to
  // belong to no writer still running.
  void oldLeftoversAreRemoved() {
    // The first write makes the folder the leftovers are placed in.
    QVERIFY(GemKalibrering(1));
    // stale and fresh are named like the store's temporary files; foreign is not.
    const QString stale = Folder() + "/.Vesparo.ini.old.tmp";
    const QString fresh = Folder() + "/.Vesparo.ini.busy.tmp";
    const QString foreign = Folder() + "/.mine.tmp";
    for (const QString& name : {stale, fresh, foreign}) {
      QFile f(name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("[Indstillinger]\nDiameterKalibrering=");
    }
    // One hour back, for both the access and the modification time.
    const timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    // Only stale and foreign are aged; fresh keeps the current time, like a file a running writer
    // could be using.
    for (const QString& name : {stale, foreign})
      QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(name).constData(), old, 0), 0);
    QVERIFY(GemKalibrering(2));
    // The old leftover is removed, the fresh one is kept, and the foreign file is left although it
    // is old, because its name does not follow the store's pattern.
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(fresh));
    QVERIFY(QFile::exists(foreign));
    QCOMPARE(LaesKalibrering(), QString("2"));
  }

  // ---- fresh at every read: another process's write is seen by the next read

  void anotherProcessSeesTheWrite() {
    QVERIFY(GemKalibrering(5669));
    // The child runs as a separate process, so it can only see the value through the file.
    QCOMPARE(RunChild("read"), QByteArray("5669"));
    QVERIFY(GemKalibrering(0));
    QCOMPARE(RunChild("read"), QByteArray("0"));
  }

  void writeByAnotherProcessIsSeen() {
    QVERIFY(GemKalibrering(5669));
    QCOMPARE(LaesKalibrering(), QString("5669"));
    int exitCode = -1;
    // The same number of digits keeps the file size unchanged, and within the same second the
    // modification time can also match, so a read must not rely on size and time alone.
    RunChild("write:5670", &exitCode);  // same size, within the same second
    QCOMPARE(exitCode, 0);
    QCOMPARE(LaesKalibrering(), QString("5670"));
    RunChild("write:12", &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(LaesKalibrering(), QString("12"));
  }

  // An editor that rewrites the file in place keeps the inode; a rewrite of the same size
  // right after a read must still be seen.
  void inPlaceRewriteOfTheSameSizeIsSeen() {
    // WriteRaw rewrites the file in place, keeping the inode.
    WriteRaw("[Indstillinger]\nDiameterKalibrering=1111\n");
    for (int i = 0; i < 20; ++i) {
      const QByteArray v = QByteArray::number(2000 + i);
      // Each round first checks the previous value, then rewrites and reads again straight away.
      QCOMPARE(LaesKalibrering(), i == 0 ? QString("1111") : QString::number(2000 + i - 1));
      WriteRaw("[Indstillinger]\nDiameterKalibrering=" + v + "\n");
      QCOMPARE(LaesKalibrering(), QString::fromLatin1(v));
    }
  }

  // The same once the kept copy is trusted (the file's ctime is old enough), and with the
  // old mtime put back afterwards, as a copy that keeps times would do.
  void inPlaceRewriteOfAnOldFileIsSeen() {
    WriteRaw("[Indstillinger]\nDiameterKalibrering=1111\n");
    // A little over two seconds, so that the file's ctime is old enough for the store to trust the
    // copy it keeps.
    QTest::qSleep(2100);
    // A second read, which the kept copy may answer.
    QCOMPARE(LaesKalibrering(), QString("1111"));
    QCOMPARE(LaesKalibrering(), QString("1111"));
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(File()).constData(), &before), 0);
    WriteRaw("[Indstillinger]\nDiameterKalibrering=2222\n");
    // Putting back the old access and modification times still updates the ctime, so only the
    // content or the ctime shows the change.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(File()).constData(), times, 0), 0);
    QCOMPARE(LaesKalibrering(), QString("2222"));
  }

  void concurrentWritersLeaveAValidFile() {
    QVERIFY(GemKalibrering(1));
    // Only whole values count; a text mixed from two writes is in none of these.
    const QStringList valid{"1", "22", "333", "4444"};
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      // Each child writes its two values in turn, 25 times each; the values differ in length, so a
      // torn write would show.
      env.insert("VESPARO_SETTINGS_CHILD", p == &a ? "loop:1,22,25" : "loop:333,4444,25");
      p->setProcessEnvironment(env);
      p->start(QCoreApplication::applicationFilePath(), {});
    }
    int reads = 0;
    // The parent reads without pause while either child runs; processEvents lets QProcess update
    // its state.
    while (a.state() != QProcess::NotRunning || b.state() != QProcess::NotRunning) {
      const Laesning l = LaesKalibreringMedTilstand();
      // The file must never be missing or unreadable during another process's write.
      QCOMPARE(l.tilstand, Filtilstand::Laesbar);
      QVERIFY2(valid.contains(l.tekst), qPrintable(l.tekst));
      ++reads;
      QCoreApplication::processEvents();
    }
    QCOMPARE(a.exitStatus(), QProcess::NormalExit);
    QCOMPARE(b.exitStatus(), QProcess::NormalExit);
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    QVERIFY(reads > 0);
    const QByteArray last = ReadRaw();
    // Each child's last write is its second value, so whichever finished last left 22 or 4444.
    QVERIFY2(last == "[Indstillinger]\nDiameterKalibrering=22\n" ||
                 last == "[Indstillinger]\nDiameterKalibrering=4444\n",
             last.constData());
    QCOMPARE(FolderEntries(), QStringList{"Vesparo.ini"});
  }

  // ---- where the file is

  void filePath_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<bool>("xdgSet");
    QTest::addColumn<QString>("expected");  // "HOME" stands for the test's home folder
    // An absolute XDG_CONFIG_HOME is used whether or not it ends in a slash.
    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/x/y") << true
                                     << "/x/y/Vesparo/Vesparo.ini";
    QTest::newRow("trailing slash") << QByteArray("/x/y/") << true
                                    << "/x/y/Vesparo/Vesparo.ini";
    // An unset, an empty or a relative XDG_CONFIG_HOME all fall back to HOME/.config.
    QTest::newRow("unset") << QByteArray() << false << "HOME/.config/Vesparo/Vesparo.ini";
    QTest::newRow("empty") << QByteArray() << true << "HOME/.config/Vesparo/Vesparo.ini";
    QTest::newRow("relative") << QByteArray("rel/dir") << true
                              << "HOME/.config/Vesparo/Vesparo.ini";
  }

  void filePath() {
    QFETCH(QByteArray, xdg);
    QFETCH(bool, xdgSet);
    QFETCH(QString, expected);
    // HOME is saved so that it can be put back before any compare can end the case.
    const QByteArray oldHome = qgetenv("HOME");
    const QString home = config_->path() + "/home";
    qputenv("HOME", QFile::encodeName(home));
    if (xdgSet)
      qputenv("XDG_CONFIG_HOME", xdg);
    else
      qunsetenv("XDG_CONFIG_HOME");
    const QString path = KalibreringsFil();
    // Through the home folder the file is really written there.
    const bool viaHome = expected.startsWith("HOME");
    // A write happens only in the home cases, so that nothing is written under /x/y.
    const bool written = viaHome && GemKalibrering(777);
    qputenv("HOME", oldHome);
    // Both variables are put back before the checks, so a failed check leaves the environment as
    // init() set it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));

    // The HOME placeholder in the expected path is replaced with the test's home folder.
    QCOMPARE(path, QString(expected).replace("HOME", home));
    if (viaHome) {
      QVERIFY(written);
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), QByteArray("[Indstillinger]\nDiameterKalibrering=777\n"));
    }
  }

  void changingTheFolderBetweenReads() {
    QVERIFY(GemKalibrering(1111));
    QCOMPARE(LaesKalibrering(), QString("1111"));
    QTemporaryDir other;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(other.path()));
    // The read follows the new folder at once and gives the default, not the copy from the
    // previous path.
    QCOMPARE(LaesKalibrering(), QString("1000"));
    QVERIFY(GemKalibrering(2222));
    QCOMPARE(LaesKalibrering(), QString("2222"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
    // Back in the first folder, its file still holds 1111.
    QCOMPARE(LaesKalibrering(), QString("1111"));
  }

  // ---- something at the settings path that cannot be read: never a crash or a hang,
  // the default, a state that says so, and a refused write that changes nothing

  void unreadable_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to an endless device") << "device";
    QTest::newRow("a link loop") << "loop";
    QTest::newRow("larger than any settings file") << "huge";
    QTest::newRow("no read permission") << "noperm";
  }

  void unreadable() {
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(Folder()));
    const QByteArray path = QFile::encodeName(File());
    if (kind == "folder") {
      // mkpath makes a folder where the file belongs.
      QVERIFY(QDir().mkpath(File()));
    } else if (kind == "fifo") {
      // Opening a FIFO for reading blocks until a writer comes, so a read must not hang on it.
      QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    } else if (kind == "device") {
      // The link points at a device that never ends.
      QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
    } else if (kind == "loop") {
      // The link points to itself, so opening it fails with too many levels of links.
      QCOMPARE(::symlink("Vesparo.ini", path.constData()), 0);
    } else if (kind == "huge") {
      WriteRaw("[Indstillinger]\nDiameterKalibrering=5669\n");
      // truncate extends the file to 17 MiB, most of it zero bytes.
      QCOMPARE(::truncate(path.constData(), 17 * 1024 * 1024), 0);
    } else if (kind == "noperm") {
      WriteRaw("[Indstillinger]\nDiameterKalibrering=5669\n");
      // Mode 0; the path is recorded so that cleanup() can make it writable again.
      QCOMPARE(::chmod(path.constData(), 0), 0);
      madeReadOnly_ << File();
      if (geteuid() == 0) {
        // Root reads any file whatever its permissions: ask a copy of this program running
        // as the user nobody, who may enter the folders but neither read the file nor
        // write into its folder.
        QCOMPARE(::chmod(QFile::encodeName(config_->path()).constData(), 0755), 0);
        // Both folders become 0755, so the user nobody can enter them but cannot write into them.
        QCOMPARE(::chmod(QFile::encodeName(Folder()).constData(), 0755), 0);
        // The expected output is the state as its number, the default text and 0 for the refused
        // write.
        QCOMPARE(RunChild("nobody"), QByteArray("2 1000 0"));
        // Neither the child's read nor its refused write changed the file or left anything in the
        // folder.
        QCOMPARE(ReadRaw(), QByteArray("[Indstillinger]\nDiameterKalibrering=5669\n"));
        QCOMPARE(FolderEntries(), QStringList{"Vesparo.ini"});
        return;
      }
    }
    struct stat before {};
    // lstat, so that the link cases look at the link itself; stat on the link loop would fail.
    QCOMPARE(::lstat(path.constData(), &before), 0);

    for (int i = 0; i < 3; ++i) {  // the kept state answers the same
      const Laesning l = LaesKalibreringMedTilstand();
      QCOMPARE(l.tilstand, Filtilstand::Ulaeselig);
      QCOMPARE(l.tekst, QString("1000"));
      QVERIFY(!l.gemt);
    }
    QCOMPARE(LaesKalibrering(), QString("1000"));
    // The write is refused as well, because the store cannot tell what else the file holds.
    QVERIFY(!GemKalibrering(5669));

    struct stat after {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    // The same inode and size show that the path was neither replaced nor truncated.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(FolderEntries(), QStringList{"Vesparo.ini"});
  }

  // ---- writes that cannot be done: reported, old file intact, no half file

  void failedWrite_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("parent of the folder is a file") << "parentfile" << false;
    QTest::newRow("read-only folder, no file yet") << "rofolder" << false;
    QTest::newRow("read-only folder") << "rofolder" << true;
    QTest::newRow("read-only file") << "rofile" << true;
    QTest::newRow("full disk") << "full" << true;
  }

  void failedWrite() {
    QFETCH(QString, how);
    QFETCH(bool, fileExists);
    // A comment line and another group of about 200 bytes, so that a half-done write would show in
    // the bytes.
    const QByteArray before =
        "; noter\n[Indstillinger]\nDiameterKalibrering=5669\n[Andet]\nx=" + QByteArray(200, 'x') +
        "\n";
    if (fileExists) WriteRaw(before);
    // The folder exists even when the file does not, so the read-only folder case has something to
    // make read-only.
    QVERIFY(QDir().mkpath(Folder()));

    if (how == "parentfile") {
      QFile blocker(config_->path() + "/blocker");
      QVERIFY(blocker.open(QIODevice::WriteOnly));
      blocker.close();
      // XDG_CONFIG_HOME points at a regular file, so the Vesparo folder cannot be made inside it.
      qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName()));
      QVERIFY(!GemKalibrering(1234));
      QVERIFY(QFileInfo(blocker.fileName()).isFile());
      // Size 0 shows that nothing was written into the blocking file.
      QCOMPARE(QFileInfo(blocker.fileName()).size(), 0);
      QCOMPARE(LaesKalibrering(), QString("1000"));
      return;
    }
    if (how == "rofolder" || how == "rofile") {
      const QString target = how == "rofolder" ? Folder() : File();
      // MakeReadOnly returns false when nothing can be made read-only here; the case is then
      // skipped, or failed under CI.
      if (!MakeReadOnly(target, how == "rofolder"))
        VESPARO_SKIP_OR_FAIL_IN_CI(
            "cannot make anything read-only here (no permission bits for root and no "
            "immutable flag on this file system)",
            test::kToMakeReadOnly);
      // Recorded so that cleanup() can make it writable again.
      madeReadOnly_ << target;
    }
    bool ok = false;
    if (how == "full") {
      // The disk is full only while this object lives, so just the write below meets it.
      const test::FullDisk full(64);
      QVERIFY(full.ok());
      ok = GemKalibrering(1234);
    } else {
      ok = GemKalibrering(1234);
    }

    // In every row the write must report failure.
    QVERIFY(!ok);
    if (fileExists) {
      // The old file is intact byte for byte, still reads 5669, and no temporary file is left.
      QCOMPARE(ReadRaw(), before);
      QCOMPARE(LaesKalibrering(), QString("5669"));
      QCOMPARE(FolderEntries(), QStringList{"Vesparo.ini"});
    } else {
      // Without an earlier file the folder stays empty and the read gives the default.
      QCOMPARE(FolderEntries(), QStringList{});
      QCOMPARE(LaesKalibrering(), QString("1000"));
    }
  }
};

VESPARO_TEST_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
