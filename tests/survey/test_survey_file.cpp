// The survey file, the kept list and the CSV export: what a list becomes on disk and back,
// that a damaged, foreign or hostile file is refused with a Danish message and changes
// nothing, that the kept list is written at every change and merged with another copy's
// changes, and that a spreadsheet reads the CSV's cells as the window shows them.
#include "survey/survey_file.h"

#include "survey_test_data.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <set>

using namespace vesparo;
using namespace vesparo::test;

namespace {

// A valid file with one row whose fields the hostile cases below replace.
QByteArray OneRow(const QByteArray& row, const QByteArray& head = R"("format": "vesparo-laekliste", "version": 1, "revision": 3, "stedsnavn": "Nørregade 12")") {
  // `head` is spliced between braces before the raekker member, so it must be members without
  // braces; the default head with kRow gives a valid one-row list at revision 3.
  return "{" + head + ", \"raekker\": [" + row + "]}";
}

// Each of the six fields appears once, with a value that contains no comma, brace or escaped
// quotation mark, so that RowWith can find where each value ends.
const QByteArray kRow =
    R"({"id": "00000000000000a1", "sted": "Kælder", "diameter": 35, "tryk": 40, "pris": 4250, "varighed": null})";

// Replaces one value of kRow with `value` as raw JSON text, so a string value must bring its own
// quotation marks. A quoted old value ends at the next quotation mark, any other at the next comma
// or closing brace. Example: RowWith("tryk", "-1") keeps kRow up to `"tryk": `, inserts -1 and
// goes on from `, "pris"`.
QByteArray RowWith(const char* field, const QByteArray& value) {
  QByteArray row = kRow;
  const QByteArray key = QByteArray("\"") + field + "\": ";
  const qsizetype at = row.indexOf(key);
  Q_ASSERT(at >= 0);
  const qsizetype start = at + key.size();
  qsizetype end = start;
  if (row[start] == '"') {
    end = row.indexOf('"', start + 1) + 1;
  } else {
    while (row[end] != ',' && row[end] != '}') ++end;
  }
  return row.left(start) + value + row.mid(end);
}

// n copies of kRow whose ids are i in hexadecimal, padded to 16 digits, for i from 1 to n, so no
// id is zero or repeated; Rows(10001) ends with id 0000000000002711.
QByteArray Rows(int n) {
  QByteArray rows;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) rows += ',';
    rows += RowWith("id", '"' + QByteArray::number(i, 16).rightJustified(16, '0') + '"');
  }
  return rows;
}

// A list that is easy to recognise: after a refused open, the caller's list must still equal a
// fresh Sentinel().
Laekliste Sentinel() {
  Laekliste l;
  l.stedsnavn = "uændret";
  l.raekker = {Leak("før", 1, 2, 3, Varighed::IDage(4), 5)};
  return l;
}

}  // namespace

// init gives each test function a fresh temporary folder and cleanup deletes it, so no file of one
// test reaches the next; Path names a file inside it.
class TestSurveyFile : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  QString Path(const QString& name) const { return dir_->filePath(name); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }
  void cleanup() { dir_.reset(); }

  // ---- the format

  void listIsWrittenInTheDocumentedFormat() {
    Laekliste l;
    l.stedsnavn = "Nørregade 12";
    l.raekker = {Leak("Kælder, \"stophane\"\n", 35, 40, 4250, Varighed::Ukendt(), 0x9f3c000000000001),
                 Leak("\x01\\", 0, 100, 5000, Varighed::IDage(30), 2),
                 Leak("", 1000, 0, 0, Varighed::Fra(Ymd(2024, 2, 1)), 0xffffffffffffffff)};
    QCOMPARE(ListeSomTekst(l, 7),
             QByteArray("{\n"
                        "  \"format\": \"vesparo-laekliste\",\n"
                        "  \"version\": 1,\n"
                        "  \"revision\": 7,\n"
                        "  \"stedsnavn\": \"Nørregade 12\",\n"
                        "  \"raekker\": [\n"
                        "    {\"id\": \"9f3c000000000001\", \"sted\": \"Kælder, \\\"stophane\\\"\\n\", "
                        "\"diameter\": 35, \"tryk\": 40, \"pris\": 4250, \"varighed\": null},\n"
                        "    {\"id\": \"0000000000000002\", \"sted\": \"\\u0001\\\\\", \"diameter\": 0, "
                        "\"tryk\": 100, \"pris\": 5000, \"varighed\": {\"dage\": 30}},\n"
                        "    {\"id\": \"ffffffffffffffff\", \"sted\": \"\", \"diameter\": 1000, \"tryk\": 0, "
                        "\"pris\": 0, \"varighed\": {\"start\": \"2024-02-01\"}}\n"
                        "  ]\n"
                        "}\n"));
    // Without a revision argument the text says revision 0, and an empty list still writes an
    // empty raekker array.
    QCOMPARE(ListeSomTekst(Laekliste{}),
             QByteArray("{\n  \"format\": \"vesparo-laekliste\",\n  \"version\": 1,\n  \"revision\": 0,\n"
                        "  \"stedsnavn\": \"\",\n  \"raekker\": []\n}\n"));
  }

  void listComesBackWholeFromItsText() {
    const Laekliste l = SampleList();
    // The revision is far beyond 32 bits, and the sample list carries quotation marks, control
    // characters, an emoji, a zero byte, a byte order mark and extreme ids, all of which must come
    // back equal.
    const LaesteListe r = ListeFraTekst(ListeSomTekst(l, 123456789012345), TestDay());
    QCOMPARE(r.fejl, QString());
    QVERIFY(r.liste);
    QVERIFY(*r.liste == l);
    QCOMPARE(r.liste->raekker[3].sted.size(), std::size_t{8});  // the zero byte kept
    QCOMPARE(r.revision, std::uint64_t{123456789012345});
  }

  void listComesBackWholeFromItsFile() {
    // A file name with a non-ASCII letter; the final Entries check shows that saving leaves
    // nothing beside the list.
    const QString path = Path("Nørregade.laekliste");
    QCOMPARE(GemListe(path, SampleList()), QString());
    Laekliste read;
    QCOMPARE(AabnListe(path, TestDay(), read), QString());
    QVERIFY(read == SampleList());
    QCOMPARE(Entries(dir_->path()), QStringList{"Nørregade.laekliste"});
  }

  void listOfTheLargestSizeComesBack() {
    Laekliste l;
    // Every limit at once: the longest site name, the most rows, the longest place made of a
    // control character that is written escaped, the largest diameter, pressure, price and day
    // count, and ids from 1 upwards.
    l.stedsnavn = std::string(kMaksStedsnavnLaengde, 'n');
    for (std::size_t i = 0; i < kMaksRaekker; ++i) {
      l.raekker.push_back(Leak(QString(kMaksStedLaengde, QChar(0x1F)).toStdString(), 1000, 100, 5000,
                               Varighed::IDage(kMaksDage), i + 1));
    }
    const QByteArray text = ListeSomTekst(l);
    const LaesteListe r = ListeFraTekst(text, TestDay());
    QCOMPARE(r.fejl, QString());
    QVERIFY(*r.liste == l);
  }

  void editorsByteOrderMarkAndBlanksAreAccepted() {
    // A byte order mark, CRLF line ends and blank lines around the object are all tolerated; the
    // reading still gives kRow's id 0xa1 and the head's revision 3.
    const QByteArray text = "\xEF\xBB\xBF\r\n " + OneRow(kRow) + "\r\n\r\n";
    const LaesteListe r = ListeFraTekst(text, TestDay());
    QCOMPARE(r.fejl, QString());
    QCOMPARE(r.liste->raekker.size(), std::size_t{1});
    QCOMPARE(r.liste->raekker[0].id, std::uint64_t{0xa1});
    QCOMPARE(r.liste->raekker[0].sted, std::string("Kælder"));
    QCOMPARE(r.revision, std::uint64_t{3});
  }

  // ---- damaged, foreign and hostile files

  void badFileIsRefusedAndChangesNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");  // a part of the message

    // Revision 9 and the sample list, so that the cuts below land at known places: halfway
    // through, inside the Køkken text, and just after the rows' closing bracket.
    const QByteArray valid = ListeSomTekst(SampleList(), 9);
    QTest::newRow("empty") << QByteArray() << "filen er tom";
    QTest::newRow("only a byte order mark") << QByteArray("\xEF\xBB\xBF \n") << "filen er tom";
    QTest::newRow("not JSON") << QByteArray("Lækliste\nKælder 3,5 mm\n") << "ikke en gyldig lækliste (linje 1";
    QTest::newRow("cut short in a row") << valid.left(valid.size() / 2) << "afkortet";
    QTest::newRow("cut short in a text") << valid.left(valid.indexOf("Køkken") + 3) << "afkortet";
    QTest::newRow("cut short after the list") << valid.left(valid.lastIndexOf(']') + 1) << "afkortet";
    QTest::newRow("a comma missing on line 8")
        << QByteArray(valid).replace("\"pris\": 100, \"varighed\": null", "\"pris\": 100 \"varighed\": null")
        << "linje 8";
    QTest::newRow("garbage after the end") << valid + "x" << "der står mere efter listens afslutning";
    QTest::newRow("another program's JSON") << QByteArray(R"({"name": "Kælder", "size": 35})")
                                              << "ikke en Vesparo-lækliste";
    QTest::newRow("another format's name")
        << OneRow(kRow, R"("format": "vesparo-indstillinger", "version": 1, "revision": 3, "stedsnavn": "")")
        << "ikke en Vesparo-lækliste";
    QTest::newRow("an array") << QByteArray("[1, 2, 3]") << "ikke en Vesparo-lækliste";
    QTest::newRow("a number") << QByteArray("35") << "ikke en gyldig lækliste";
    QTest::newRow("an object of another kind") << QByteArray(R"({"format": 7})") << "ikke en Vesparo-lækliste";
    QTest::newRow("a newer version")
        << OneRow(kRow, R"("format": "vesparo-laekliste", "version": 2, "revision": 3, "stedsnavn": "")")
        << "versionen 2 er nyere end denne Vesparo kan læse";
    // The head also lacks a revision and has a number as site name, yet the expected message is
    // about the version, so the version is reported before those.
    QTest::newRow("a far newer version")
        << OneRow("{\"ny\": true}", R"("format": "vesparo-laekliste", "version": 1e300, "stedsnavn": 7)")
        << "versionen 1.0000000000000001e+300 er nyere";
    QTest::newRow("version zero")
        << OneRow(kRow, R"("format": "vesparo-laekliste", "version": 0, "revision": 3, "stedsnavn": "")")
        << "\"version\" skal være et helt tal fra 1";
    QTest::newRow("version as text")
        << OneRow(kRow, R"("format": "vesparo-laekliste", "version": "1", "revision": 3, "stedsnavn": "")")
        << "\"version\" skal være et helt tal fra 1, men er en tekst";
    QTest::newRow("negative revision")
        << OneRow(kRow, R"("format": "vesparo-laekliste", "version": 1, "revision": -1, "stedsnavn": "")")
        << "\"revision\" skal være et helt tal fra 0 til 9007199254740992, men er -1";
    QTest::newRow("revision beyond exact doubles")
        << OneRow(kRow, R"("format": "vesparo-laekliste", "version": 1, "revision": 1e17, "stedsnavn": "")")
        << "\"revision\" skal være et helt tal";
    QTest::newRow("no site name")
        << OneRow(kRow, R"("format": "vesparo-laekliste", "version": 1, "revision": 3)")
        << "\"stedsnavn\" mangler";
    QTest::newRow("site name of 201 characters")
        << OneRow(kRow, "\"format\": \"vesparo-laekliste\", \"version\": 1, \"revision\": 3, \"stedsnavn\": \"" +
                            QByteArray(201, 'x') + "\"")
        << "\"stedsnavn\" er 201 tegn lang; højst 200 er tilladt";
    QTest::newRow("an unknown field at the top")
        << OneRow(kRow, R"("format": "vesparo-laekliste", "version": 1, "revision": 3, "stedsnavn": "", "x": 1)")
        << "ukendt felt \"x\"";
    QTest::newRow("rows not a list") << QByteArray(R"({"format": "vesparo-laekliste", "version": 1, "revision": 3, "stedsnavn": "", "raekker": {}})")
                                     << "\"raekker\" skal være en liste, men er et objekt";
    QTest::newRow("a row not an object") << OneRow("[]") << "række 1 skal være et objekt, men er en liste";
    QTest::newRow("a huge diameter") << OneRow(RowWith("diameter", "1e308"))
                                     << "række 1: \"diameter\" skal være et helt tal fra 0 til 1000, men er 1e+308";
    QTest::newRow("a diameter past the doubles") << OneRow(RowWith("diameter", "1e999")) << "et tal er ugyldigt";
    // 65571 is 65536 + 35, so narrowed to 16 bits it would read as kRow's valid 35; the message
    // must show the full value.
    QTest::newRow("a diameter past 16 bits") << OneRow(RowWith("diameter", "65571"))
                                             << "fra 0 til 1000, men er 65571";
    QTest::newRow("a negative pressure") << OneRow(RowWith("tryk", "-1"))
                                         << "række 1: \"tryk\" skal være et helt tal fra 0 til 100, men er -1";
    QTest::newRow("a pressure just above") << OneRow(RowWith("tryk", "101")) << "\"tryk\" skal være";
    QTest::newRow("a fractional price") << OneRow(RowWith("pris", "4250.5"))
                                        << "\"pris\" skal være et helt tal fra 0 til 5000, men er 4250.5";
    QTest::newRow("a price as text") << OneRow(RowWith("pris", "\"4250\"")) << "men er en tekst";
    QTest::newRow("a price as true") << OneRow(RowWith("pris", "true")) << "men er true";
    QTest::newRow("a price as null") << OneRow(RowWith("pris", "null")) << "men er null";
    QTest::newRow("a field missing") << OneRow(QByteArray(kRow).replace(R"("pris": 4250, )", ""))
                                     << "række 1: \"pris\" mangler";
    QTest::newRow("an unknown field in a row") << OneRow(QByteArray(kRow).replace("{", R"({"farve": "rød", )"))
                                               << "række 1: ukendt felt \"farve\"";
    // An id must be a text of exactly 16 hexadecimal digits, not all zero; 161 is 0xa1 as a JSON
    // number and is still refused. Repeating kRow makes the second row's id clash.
    QTest::newRow("an id not hexadecimal") << OneRow(RowWith("id", "\"00000000000000g1\"")) << "16 hexadecimale cifre";
    QTest::newRow("an id too short") << OneRow(RowWith("id", "\"a1\"")) << "16 hexadecimale cifre";
    QTest::newRow("an id of zero") << OneRow(RowWith("id", "\"0000000000000000\"")) << "ikke alle nul";
    QTest::newRow("an id as a number") << OneRow(RowWith("id", "161")) << "16 hexadecimale cifre";
    QTest::newRow("an id twice") << OneRow(kRow + "," + kRow) << "række 2: id'et 00000000000000a1 findes allerede";
    QTest::newRow("a place of 201 characters") << OneRow(RowWith("sted", '"' + QByteArray(201, 'a') + '"'))
                                               << "række 1: \"sted\" er 201 tegn lang; højst 200 er tilladt";
    QTest::newRow("an enormous place") << OneRow(RowWith("sted", '"' + QByteArray(20'000'000, 'a') + '"'))
                                       << "er 20000000 tegn lang";
    QTest::newRow("a place as a list") << OneRow(RowWith("sted", "[\"Kælder\"]")) << "\"sted\" skal være en tekst";
    // The lone \xE6 starts a multi-byte sequence that the following letter cannot continue, so the
    // bytes are not UTF-8.
    QTest::newRow("a place not UTF-8") << OneRow(RowWith("sted", "\"K\xE6lder\"")) << "ikke gyldig UTF-8";
    // A valid JSON escape for a high surrogate with no low surrogate after it, so it forms no
    // character.
    QTest::newRow("a place with half a surrogate pair") << OneRow(RowWith("sted", R"("\ud83d")"))
                                                        << "række 1: \"sted\" indeholder et ugyldigt tegn";
    // TestDay is 1 March 2024, so 2 March is after today.
    QTest::newRow("a start after today") << OneRow(RowWith("varighed", R"({"start": "2024-03-02"})"))
                                         << "række 1: startdatoen ligger efter i dag";
    QTest::newRow("a start on 29 February of a common year")
        << OneRow(RowWith("varighed", R"({"start": "2023-02-29"})")) << "\"start\" skal være en gyldig dato";
    QTest::newRow("a start in another form") << OneRow(RowWith("varighed", R"({"start": "1.2.2024"})"))
                                             << "ÅÅÅÅ-MM-DD";
    // 36525 days is a hundred years of 365.25 days; from 1900-01-01 to TestDay is far more.
    QTest::newRow("a start over a hundred years back") << OneRow(RowWith("varighed", R"({"start": "1900-01-01"})"))
                                                       << "varigheden skal være fra 0 til 36525 dage";
    QTest::newRow("negative days") << OneRow(RowWith("varighed", R"({"dage": -5})"))
                                   << "\"dage\" skal være et helt tal fra 0 til 36525, men er -5";
    QTest::newRow("a billion days") << OneRow(RowWith("varighed", R"({"dage": 1e9})")) << "men er 1000000000";
    QTest::newRow("days and a start") << OneRow(RowWith("varighed", R"({"dage": 1, "start": "2024-02-01"})"))
                                      << "netop ét af felterne";
    QTest::newRow("a duration as a number") << OneRow(RowWith("varighed", "30")) << "men er 30";
    QTest::newRow("no duration") << OneRow(QByteArray(kRow).replace(R"(, "varighed": null)", ""))
                                 << "\"varighed\" mangler";
    // One row over the 10000-row limit, with distinct ids so that only the count is wrong.
    QTest::newRow("one row too many") << OneRow(Rows(10001)) << "listen har 10001 rækker; en liste kan højst have 10000";
    // Depth is refused both at the top and inside a row; the second case balances its brackets, so
    // apart from its depth the JSON is well formed.
    QTest::newRow("deep nesting") << QByteArray(100000, '[') << "for mange niveauer";
    QTest::newRow("deep nesting in a row") << OneRow(RowWith("sted", QByteArray(5000, '[') + QByteArray(5000, ']')))
                                           << "for mange niveauer";
    QTest::newRow("zero bytes") << QByteArray(64, '\0') << "ikke en gyldig lækliste (linje 1";
    // 33 MiB of spaces inside an object that starts like a list: the expected refusal is by size,
    // not by content.
    QTest::newRow("larger than any list") << "{\"format\": \"vesparo-laekliste\"" + QByteArray(33 * 1024 * 1024, ' ') + "}"
                                          << "for stor til at være en lækliste";
  }

  // Each bad content is checked twice: through AabnListe, which must leave the file, its
  // modification time, the folder and the open list as they were and wrap the reason in a fixed
  // frame with the native path; and through ListeFraTekst, which must return no list and the bare
  // reason.
  void badFileIsRefusedAndChangesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = Path("liste.laekliste");
    QVERIFY(Write(path, content));
    const QDateTime modified = QFileInfo(path).lastModified();

    Laekliste open = Sentinel();
    const QString shown = AabnListe(path, TestDay(), open);
    QVERIFY2(shown.contains(message, Qt::CaseInsensitive), qPrintable(shown));  // a capital first
    QVERIFY2(shown.startsWith("Læklisten kunne ikke åbnes:\n" + QDir::toNativeSeparators(path) + "\n\n"),
             qPrintable(shown));
    QVERIFY2(shown.endsWith("Den liste, der er åben, er uændret."), qPrintable(shown));
    QVERIFY(open == Sentinel());
    QCOMPARE(Read(path), content);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QCOMPARE(Entries(dir_->path()), QStringList{"liste.laekliste"});

    // The bare reason is matched case-sensitively, unlike the framed message above.
    const LaesteListe r = ListeFraTekst(content, TestDay());
    QVERIFY(!r.liste);
    QVERIFY2(r.fejl.contains(message), qPrintable(r.fejl));
  }

  void whatIsNoFileIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such file") << "missing" << "Filen findes ikke.";
    QTest::newRow("a folder") << "folder" << "Der er en mappe med det navn, ikke en fil.";
  }

  // Only the folder case creates anything at the path; the missing case leaves it empty. The two
  // get different messages.
  void whatIsNoFileIsRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString path = Path("x.laekliste");
    if (kind == "folder") QVERIFY(QDir().mkdir(path));
    Laekliste open = Sentinel();
    const QString shown = AabnListe(path, TestDay(), open);
    QVERIFY2(shown.contains(message), qPrintable(shown));
    QVERIFY(shown.contains(QDir::toNativeSeparators(path)));
    QVERIFY(open == Sentinel());
  }

  // ---- saving

  void savingReplacesTheOldFileWhole() {
    const QString path = Path("liste.laekliste");
    // The old content is longer than the new text, so any tail of it left behind would make the
    // comparison fail.
    QVERIFY(Write(path, QByteArray(100000, 'x')));
    QCOMPARE(GemListe(path, SampleList()), QString());
    QCOMPARE(Read(path), ListeSomTekst(SampleList()));
    QCOMPARE(Entries(dir_->path()), QStringList{"liste.laekliste"});
  }

  void savingIntoAFolderThatIsNotThereSaysSo() {
    // The folder "ingen" does not exist; the message must match exactly and nothing may be
    // created, not even that folder.
    const QString path = Path("ingen/liste.laekliste");
    const QString shown = GemListe(path, SampleList());
    QCOMPARE(shown, "Læklisten kunne ikke gemmes:\n" + QDir::toNativeSeparators(path) +
                        "\n\nMappen findes ikke. Der er ikke gemt noget; vælg et andet sted, og prøv igen.");
    QCOMPARE(Entries(dir_->path()), QStringList{});
  }

  void savingOverAFolderSaysSo() {
    const QString path = Path("liste.laekliste");
    QVERIFY(QDir().mkdir(path));
    const QString shown = GemListe(path, SampleList());
    QVERIFY2(shown.contains("Der findes en mappe med det navn."), qPrintable(shown));
    // The folder in the way must still be there, as the only entry.
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(Entries(dir_->path()), QStringList{"liste.laekliste"});
  }

  // ---- the kept list

  void keptListLivesInTheUsersDataFolder() {
    GemtListe kept;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // PrepareTestEnvironment pointed XDG_DATA_HOME at a temporary folder, so on Linux the default
    // path lies inside it.
    QCOMPARE(kept.Sti(), folder + "/laekliste.laekliste");
#ifndef Q_OS_WIN
    QVERIFY(kept.Sti().startsWith(qEnvironmentVariable("XDG_DATA_HOME") + "/"));  // the test's own
#endif
    // Removed first, so that the check that reading makes nothing starts from a missing folder.
    QDir(folder).removeRecursively();
    QCOMPARE(kept.Indlaes(TestDay()), QString());  // nothing kept yet: an empty list
    QVERIFY(kept.Liste().raekker.empty());
    QVERIFY(!QFileInfo::exists(folder));  // reading makes nothing
    QCOMPARE(kept.Tilfoej(Leak("Kælder", 35, 40, 4250)), QString());
    QVERIFY(QFileInfo(kept.Sti()).isFile());  // the folder made by the first change
    QCOMPARE(Entries(folder), QStringList{"laekliste.laekliste"});
    // The data folder lives for the whole run, so it is removed again for later tests that use the
    // default path.
    QDir(folder).removeRecursively();
  }

  // Every change is on disk when the call returns: a fresh copy reads the same list.
  void everyChangeIsWrittenAtOnce() {
    const QString path = Path("laekliste.laekliste");
    GemtListe kept(path);
    QCOMPARE(kept.Indlaes(TestDay()), QString());
    // Reads the file through a second GemtListe, so equality shows the change reached the file,
    // not only kept's memory.
    auto onDisk = [&] {
      GemtListe fresh(path);
      const QString m = fresh.Indlaes(TestDay());
      return m.isEmpty() && fresh.Liste() == kept.Liste();
    };
    QCOMPARE(kept.Tilfoej(Leak("Kælder", 35, 40, 4250, Varighed::IDage(30))), QString());
    QVERIFY(onDisk());
    QCOMPARE(kept.Tilfoej(Leak("Køkken", 10, 40, 4250, Varighed::Fra(Ymd(2024, 2, 1)))), QString());
    QCOMPARE(kept.Tilfoej(Leak("Bad", 20, 40, 4250)), QString());
    QVERIFY(onDisk());
    QCOMPARE(kept.SaetSted(1, "Køkken, under vasken"), QString());
    QCOMPARE(kept.Liste().raekker[1].sted, std::string("Køkken, under vasken"));
    QVERIFY(onDisk());
    QCOMPARE(kept.SaetStedsnavn("Nørregade 12"), QString());
    QVERIFY(onDisk());
    // KanFortryde becomes true after a removal and false again after the undo.
    QVERIFY(!kept.KanFortryde());
    const Laekage removed = kept.Liste().raekker[1];
    QCOMPARE(kept.Fjern(1), QString());
    QVERIFY(kept.KanFortryde());
    QCOMPARE(kept.Liste().raekker.size(), std::size_t{2});
    QVERIFY(onDisk());
    QCOMPARE(kept.FortrydFjern(), QString());
    QVERIFY(!kept.KanFortryde());
    QCOMPARE(kept.Liste().raekker.size(), std::size_t{3});
    QVERIFY(kept.Liste().raekker[1] == removed);  // back at its place, as it was
    QVERIFY(onDisk());
    QCOMPARE(kept.Erstat(SampleList()), QString());
    QVERIFY(kept.Liste() == SampleList());
    QVERIFY(onDisk());
    QCOMPARE(Entries(dir_->path()), QStringList{"laekliste.laekliste"});  // no lock, no leftovers
  }

  void keptListGivesEveryRowItsOwnId() {
    GemtListe kept(Path("laekliste.laekliste"));
    kept.Indlaes(TestDay());
    // All 100 rows are offered with id 77, yet must end with 100 distinct non-zero ids.
    for (int i = 0; i < 100; ++i) QCOMPARE(kept.Tilfoej(Leak("", 1, 1, 1, {}, 77)), QString());
    std::set<std::uint64_t> ids;
    for (const Laekage& l : kept.Liste().raekker) {
      QVERIFY(l.id != 0);
      ids.insert(l.id);
    }
    QCOMPARE(ids.size(), std::size_t{100});

    Laekliste opened;
    opened.raekker = {Leak("a", 1, 1, 1, {}, 0), Leak("b", 1, 1, 1, {}, 9), Leak("c", 1, 1, 1, {}, 9),
                      Leak("d", 1, 1, 1, {}, 0)};
    // Zero ids and a repeated 9: the result has four distinct non-zero ids, and the first row
    // offered with 9 (index 1) keeps it.
    QCOMPARE(kept.Erstat(opened), QString());
    ids.clear();
    for (const Laekage& l : kept.Liste().raekker) {
      QVERIFY(l.id != 0);
      ids.insert(l.id);
    }
    QCOMPARE(ids.size(), std::size_t{4});
    QCOMPARE(kept.Liste().raekker[1].id, std::uint64_t{9});  // a good id stays
  }

  void keptListRefusesWhatIsOutsideTheLimits_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    QTest::newRow("a start tomorrow") << "future" << "Lækagen kan ikke føjes til listen: startdatoen ligger efter i dag.";
    QTest::newRow("a pressure of 10.1 bar") << "pressure" << "Lækagen kan ikke føjes til listen: trykket skal være fra 0 til 10 bar.";
    QTest::newRow("a place of 201 characters") << "place" << "Stedet kan ikke ændres: stedet må højst være 200 tegn langt";
    QTest::newRow("a site name of 201 characters") << "site" << "Stedsnavnet kan ikke ændres: det må højst være 200 tegn langt";
    QTest::newRow("an opened list with a start tomorrow") << "opened" << "Listen kan ikke bruges: række 2: startdatoen ligger efter i dag.";
  }

  void keptListRefusesWhatIsOutsideTheLimits() {
    QFETCH(QString, what);
    QFETCH(QString, message);
    const QString path = Path("laekliste.laekliste");
    GemtListe kept(path);
    kept.Indlaes(TestDay());
    QCOMPARE(kept.Tilfoej(Leak("Kælder", 35, 40, 4250)), QString());
    const Laekliste before = kept.Liste();
    const QByteArray file = Read(path);
    // Tilfoej takes no day, so "tomorrow" comes from the real date rather than from TestDay.
    const auto tomorrow = Ymd(QDate::currentDate().addDays(1));
    QString shown;
    if (what == "future") shown = kept.Tilfoej(Leak("", 35, 40, 4250, Varighed::Fra(tomorrow)));
    // Pressure is stored in tenths of a bar (40 is shown as 4 in the CSV below), so 101 is 10.1
    // bar, just over the limit.
    if (what == "pressure") shown = kept.Tilfoej(Leak("", 35, 101, 4250));
    if (what == "place") shown = kept.SaetSted(0, std::string(201, 'a'));
    if (what == "site") shown = kept.SaetStedsnavn(std::string(201, 'a'));
    if (what == "opened") {
      Laekliste l = SampleList();
      l.raekker[1].varighed = Varighed::Fra(tomorrow);
      shown = kept.Erstat(l);
    }
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    // A refused change must leave both the list in memory and the bytes of the file as they were.
    QVERIFY(kept.Liste() == before);
    QCOMPARE(Read(path), file);
  }

  // A kept file that cannot be read is left alone until the user changes the list; then it
  // is moved aside, never written over, and the message says where it went.
  void damagedKeptFileIsMovedAsideOnlyAtTheNextChange() {
    const QString path = Path("laekliste.laekliste");
    // The first 300 bytes of a valid file: a text cut short.
    const QByteArray damaged = ListeSomTekst(SampleList(), 4).left(300);
    QVERIFY(Write(path, damaged));
    GemtListe kept(path);
    const QString read = kept.Indlaes(TestDay());
    QVERIFY2(read.startsWith("Den gemte lækliste kunne ikke læses:\n" + QDir::toNativeSeparators(path) +
                             "\n\nFilen ender for tidligt"),
             qPrintable(read));
    QVERIFY2(read.contains("Listen starter tom, og filen bliver liggende, som den er."), qPrintable(read));
    QVERIFY(kept.Liste().raekker.empty());
    QCOMPARE(kept.Indlaes(TestDay()), read);  // reading again changes nothing either
    QCOMPARE(Read(path), damaged);
    QCOMPARE(Entries(dir_->path()), QStringList{"laekliste.laekliste"});

    // The aside name is the path, ".beskadiget-" and today's date from the real clock in ISO form.
    const QString aside = path + ".beskadiget-" + QDate::currentDate().toString(Qt::ISODate);
    const QString changed = kept.Tilfoej(Leak("Kælder", 35, 40, 4250));
    QCOMPARE(changed, "Den gemte lækliste var beskadiget. Den er flyttet til\n" +
                          QDir::toNativeSeparators(aside) + "\nså intet af den går tabt, og listen er gemt på ny.");
    QCOMPARE(Read(aside), damaged);
    GemtListe fresh(path);
    QCOMPARE(fresh.Indlaes(TestDay()), QString());
    QVERIFY(fresh.Liste() == kept.Liste());
    QCOMPARE(fresh.Liste().raekker.size(), std::size_t{1});

    // Damaged again the same day: the first one moved aside stays as it is.
    QVERIFY(Write(path, "{}"));
    // The same name is taken again, so "-2" is added and the first file moved aside is not
    // replaced.
    QVERIFY(!kept.Tilfoej(Leak("Bad", 1, 1, 1)).isEmpty());
    QCOMPARE(Read(aside), damaged);
    QCOMPARE(Read(aside + "-2"), QByteArray("{}"));
    QCOMPARE(Entries(dir_->path()),
             (QStringList{"laekliste.laekliste", QFileInfo(aside).fileName(), QFileInfo(aside).fileName() + "-2"}));
    QCOMPARE(kept.Tilfoej(Leak("Loft", 1, 1, 1)), QString());  // and then no more notes
  }

  void emptyKeptFileIsDamagedToo() {
    const QString path = Path("laekliste.laekliste");
    QVERIFY(Write(path, ""));
    GemtListe kept(path);
    const QString read = kept.Indlaes(TestDay());
    QVERIFY2(read.contains("\n\nFilen er tom.\n\nListen starter tom"), qPrintable(read));
    QVERIFY(kept.Tilfoej(Leak("Kælder", 35, 40, 4250)).contains("beskadiget"));
    // The empty file is moved aside at the first change, leaving two entries.
    QCOMPARE(Entries(dir_->path()).size(), 2);
  }

  // ---- two copies of the program on one kept list (here two objects in one process; the
  // store's own tests run two processes)

  void copiesMergeRowByRow_data() {
    // A story is steps split by spaces: the copy (A or B), an action (+ adds a row with that
    // place, - removes the row with that place, = renames old:new, u undoes the removal, o
    // replaces the list with rows o1 and o2), and its argument. Both copies start from a file that
    // holds row x.
    QTest::addColumn<QString>("story");
    QTest::addColumn<QStringList>("expected");  // the places of the file in order
    QTest::newRow("both add") << "A+a1 B+b1 A+a2" << QStringList{"x", "a1", "b1", "a2"};
    QTest::newRow("A removes a row B did not touch") << "A-x B+b1" << QStringList{"b1"};
    QTest::newRow("A removes a row B then changes") << "A-x B=x:bx" << QStringList{"bx"};
    QTest::newRow("B changes a row A then removes") << "B=x:bx A-x" << QStringList{};
    QTest::newRow("B's change comes to A") << "B=x:bx A+a1" << QStringList{"bx", "a1"};
    QTest::newRow("both change a row: the later writer's") << "B=x:bx A=x:ax" << QStringList{"ax"};
    QTest::newRow("A undoes its removal after B added") << "A-x B+b1 Au" << QStringList{"x", "b1"};
    QTest::newRow("A opens a list after B added") << "B+b1 Ao" << QStringList{"o1", "o2", "b1"};
  }

  void copiesMergeRowByRow() {
    QFETCH(QString, story);
    QFETCH(QStringList, expected);
    const QString path = Path("laekliste.laekliste");
    {
      GemtListe first(path);
      first.Indlaes(TestDay());
      QCOMPARE(first.Tilfoej(Leak("x", 35, 40, 4250)), QString());
    }
    GemtListe a(path), b(path);
    QCOMPARE(a.Indlaes(TestDay()), QString());
    QCOMPARE(b.Indlaes(TestDay()), QString());
    // Rows are found by place, not by position, because the two copies' positions differ after
    // merging; an unknown place gives size_t(-1).
    auto index = [](const GemtListe& g, const std::string& place) {
      for (std::size_t i = 0; i < g.Liste().raekker.size(); ++i)
        if (g.Liste().raekker[i].sted == place) return i;
      return std::size_t(-1);
    };
    for (const QString& step : story.split(' ')) {
      GemtListe& g = step[0] == 'A' ? a : b;
      // For u and o the argument is empty and unused.
      const QString rest = step.mid(2);
      QString m;
      switch (step[1].toLatin1()) {
        case '+': m = g.Tilfoej(Leak(rest.toStdString(), 1, 1, 1)); break;
        case '-': m = g.Fjern(index(g, rest.toStdString())); break;
        // The part before the first colon is the old place and the rest the new one, so a new
        // place may itself contain colons.
        case '=': m = g.SaetSted(index(g, rest.section(':', 0, 0).toStdString()), rest.section(':', 1).toStdString()); break;
        case 'u': m = g.FortrydFjern(); break;
        case 'o': {
          Laekliste opened;
          opened.raekker = {Leak("o1", 1, 1, 1), Leak("o2", 1, 1, 1)};
          m = g.Erstat(opened);
          break;
        }
      }
      QCOMPARE(m, QString());
    }
    GemtListe fresh(path);
    QCOMPARE(fresh.Indlaes(TestDay()), QString());
    QStringList places;
    for (const Laekage& l : fresh.Liste().raekker) places << QString::fromStdString(l.sted);
    QCOMPARE(places, expected);
    // The copy that wrote last shows what it wrote.
    const GemtListe& last = story.section(' ', -1)[0] == 'A' ? a : b;
    QVERIFY(last.Liste() == fresh.Liste());
  }

  void siteNameChangedByTheOtherCopyIsKept() {
    const QString path = Path("laekliste.laekliste");
    GemtListe a(path), b(path);
    a.Indlaes(TestDay());
    b.Indlaes(TestDay());
    QCOMPARE(b.SaetStedsnavn("Nørregade 12"), QString());
    // a's change merges in b's site name; a's rename then reaches b at b's next change, together
    // with a's row, so b ends with two rows.
    QCOMPARE(a.Tilfoej(Leak("Kælder", 1, 1, 1)), QString());
    QCOMPARE(a.Liste().stedsnavn, std::string("Nørregade 12"));
    QCOMPARE(a.SaetStedsnavn("Nørregade 14"), QString());
    QCOMPARE(b.Tilfoej(Leak("Bad", 1, 1, 1)), QString());
    QCOMPARE(b.Liste().stedsnavn, std::string("Nørregade 14"));
    QCOMPARE(b.Liste().raekker.size(), std::size_t{2});
  }

  // ---- CSV

  void csvReadsBackAsASpreadsheetWould_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("separator");
    // Danish settings use a decimal comma with semicolons between fields, English a decimal point
    // with commas.
    QTest::newRow("Danish") << "," << ";";
    QTest::newRow("English") << "." << ",";
  }

  void csvReadsBackAsASpreadsheetWould() {
    QFETCH(QString, decimal);
    QFETCH(QString, separator);
    Laekliste l;
    l.raekker = {Leak("Kælder; stophane", 35, 40, 4250, Varighed::IDage(30), 1),
                 Leak("Køkken \"vask\", kold", 1, 1, 100, Varighed::Ukendt(), 2),
                 Leak("Bad\nbruser", 1, 1, 100, Varighed::Fra(Ymd(2024, 2, 1)), 3),
                 Leak("=1+1", 1, 1, 100, Varighed::IDage(0), 4)};
    // The user's group separator is not used: a spreadsheet would read "1.234,5" as text in
    // some settings, and a point as a date in others.
    const Separators sep{decimal.toStdString(), decimal == "," ? "." : ","};
    const QByteArray csv = ListeSomCsv(l, TestDay(), sep);
    // The byte order mark is written once, at the start; it is stripped before ReadCsv, which does
    // not expect it.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!csv.mid(3).contains("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(csv.mid(3));
    QVERIFY(text.endsWith("\r\n"));
    const QList<QStringList> rows = ReadCsv(text, separator[0]);

    // Six rows: the header, the four leaks and the totals.
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0], (QStringList{"Nr.", "Sted", "Diameter (mm)", "Tryk (bar)", "Pris (kr./m³)", "Liter/min.",
                                   "m³/år", "kr./år", "Dage", "m³ indtil nu", "kr. indtil nu"}));
    for (const QStringList& r : rows) QCOMPARE(r.size(), 11);
    auto d = [&](QString s) { return s.replace(",", decimal); };  // written with a comma below
    // Stored values are tenths and hundredths: diameter 35 is 3.5 mm, pressure 40 is 4 bar, price
    // 4250 is 42.5 kr./m³. kr./år comes from the unrounded m³/år, so it is 244751.529, not
    // 5758.860 × 42.5 = 244751.55.
    QCOMPARE(rows[1], (QStringList{"1", "Kælder; stophane", d("3,5"), "4", d("42,5"), d("10,957"), d("5758,860"),
                                   d("244751,529"), "30", d("473,331"), d("20116,564")}));
    // An unknown duration leaves the days and the two "so far" columns empty.
    QCOMPARE(rows[2], (QStringList{"2", "Køkken \"vask\", kold", d("0,1"), d("0,1"), "1", d("0,001"), d("0,743"),
                                   d("0,743"), "", "", ""}));
    QCOMPARE(rows[3][1], QString("Bad\nbruser"));
    QCOMPARE(rows[3][8], QString("29"));  // February of a leap year
    // The place comes back exactly as written, formula-like text included.
    QCOMPARE(rows[4][1], QString("=1+1"));
    // Zero days gives a figure of zero, not an empty cell as an unknown duration does.
    QCOMPARE(rows[4][9], d("0,000"));
    // The totals row last: summed unrounded, rounded once; "so far" of the rows whose
    // duration is known.
    std::vector<LaekageTal> figures;
    for (const Laekage& k : l.raekker) figures.push_back(Beregn(k, TestDay()));
    const Totaler s = Summer(figures);
    // Three decimals with the tested decimal mark and no group separator, as the CSV writes them.
    auto three = [&](double x) { return QString::fromStdString(TreDecimaler(x, Separators{decimal.toStdString(), ""})); };
    QCOMPARE(rows[5], (QStringList{"I alt", "", "", "", "", three(s.lMin), three(s.m3Aar), three(s.krAar), "",
                                   three(s.m3Indtil), three(s.krIndtil)}));
    // Rows 2 to 4 share the same diameter, pressure and price, at 0.743 each: 244751.529 + 3 ×
    // 0.743 = 244753.758, and the expected 244753.759 differs by one thousandth because the sum is
    // of unrounded values.
    QCOMPARE(rows[5][7], d("244753,759"));
    // Every figure a spreadsheet in these settings takes for a number.
    const QLocale locale(decimal == "," ? QLocale::Danish : QLocale::English,
                         decimal == "," ? QLocale::Denmark : QLocale::UnitedStates);
    // Column 0 (the number) and column 1 (the place) are skipped; every other non-empty cell must
    // parse in the matching locale and must not contain the field separator.
    for (int r = 1; r < rows.size(); ++r) {
      for (int c : {2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        if (rows[r][c].isEmpty()) continue;
        bool ok = false;
        locale.toDouble(rows[r][c], &ok);
        QVERIFY2(ok && !rows[r][c].contains(separator), qPrintable(rows[r][c]));
      }
    }
    // A place that needs quoting is quoted, with its quotation marks doubled.
    QVERIFY(text.contains(separator + "\"Køkken \"\"vask\"\", kold\"" + separator));
  }

  void csvOfAnEmptyListHasTheHeaderAndZeroTotals() {
    // With no rows, the three rate columns total 0,000 and the "so far" columns stay empty, as no
    // row has a known duration.
    const QString text = QString::fromUtf8(ListeSomCsv(Laekliste{}, TestDay(), DanskeSeparatorer()));
    QCOMPARE(text, QString("\uFEFFNr.;Sted;Diameter (mm);Tryk (bar);Pris (kr./m³);Liter/min.;m³/år;kr./år;Dage;"
                           "m³ indtil nu;kr. indtil nu\r\nI alt;;;;;0,000;0,000;0,000;;;\r\n"));
  }

  void csvIsExportedToAFile() {
    const QString path = Path("liste.csv");
    // The file holds exactly the bytes that ListeSomCsv returns; a missing folder gives the framed
    // message.
    QCOMPARE(EksporterCsv(path, SampleList(), TestDay(), DanskeSeparatorer()), QString());
    QCOMPARE(Read(path), ListeSomCsv(SampleList(), TestDay(), DanskeSeparatorer()));
    const QString shown = EksporterCsv(Path("ingen/liste.csv"), SampleList(), TestDay(), DanskeSeparatorer());
    QVERIFY2(shown.startsWith("Listen kunne ikke eksporteres som CSV-fil:\n"), qPrintable(shown));
    QVERIFY(shown.contains("Mappen findes ikke."));
  }
};

// Runs the tests with a plain QApplication in the environment that PrepareTestEnvironment sets up.
VESPARO_TEST_MAIN(TestSurveyFile)
#include "test_survey_file.moc"
