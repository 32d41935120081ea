// The launcher's logic against the table-driven platform double: which keys are opened and
// with which rights, what is tested and started, when the one message shows, and that no
// key is ever left open.
#include "fake_sysinfo_platform.h"

#include <QObject>
#include <QtTest>

#include <functional>
#include <stdexcept>

using vesparo::test::FakeSysInfoPlatform;
using vesparo::test::FakeValue;
using vesparo::test::StringValue;
namespace si = vesparo::sysinfo;

namespace {

const std::string kTool = "C:\\WINDOWS\\system32\\msinfo32.exe";
const std::string kFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
const std::string kCandidate = kFolder + "\\MSINFO32.EXE";
// Little-endian bytes of 0x0001000A; the rows that use it expect its decimal text, 65546, which is
// 1 × 65536 + 10.
const std::string kDwordBytes = std::string("\x0A\x00\x01\x00", 4);

using Setup = std::function<void(FakeSysInfoPlatform&)>;

// Lookup 1 is the "PATH" value under kMsinfoKey; its text is the program to launch.
void PathValue(FakeSysInfoPlatform& f, FakeValue v) { f.keys[si::kMsinfoKey].values["PATH"] = v; }
// Lookup 2 is the "MSINFO" value under kLocationKey; the launcher appends "\\MSINFO32.EXE" to it
// to make the candidate, as kCandidate does.
void FolderValue(FakeSysInfoPlatform& f, FakeValue v) {
  f.keys[si::kLocationKey].values["MSINFO"] = v;
}

// Gives braced lists a vector type so a table row can hold them; V({}) is the empty expectation.
std::vector<std::string> V(std::initializer_list<std::string> l) { return l; }

}  // namespace

// Needed so these types can serve as QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(FakeValue)
Q_DECLARE_METATYPE(std::vector<std::string>)

class TestSysInfoLogic : public QObject {
  Q_OBJECT

 private slots:
  void startSysInfo_data();
  void startSysInfo();
  void getKeyValue_data();
  void getKeyValue();
  void zeroSizeThrowsAndClosesTheKey();
  void hexFormatting_data();
  void hexFormatting();
};

void TestSysInfoLogic::startSysInfo_data() {
  QTest::addColumn<Setup>("setup");
  QTest::addColumn<std::vector<std::string>>("opened");
  QTest::addColumn<std::vector<std::string>>("tested");
  QTest::addColumn<std::vector<std::string>>("launched");
  QTest::addColumn<bool>("message");

  // Short names for the keys expected in Opened(), in the order the launcher opens them.
  const std::string k1 = si::kMsinfoKey, k2 = si::kLocationKey;
  // 1023 characters plus the terminating zero make 1024 bytes, the largest value the read accepts.
  const std::string long1023(1023, 'x');

  // A second lookup that would succeed, to show when it is not tried.
  auto both = [](FakeSysInfoPlatform& f) {
    FolderValue(f, StringValue(kFolder));
    f.files.insert(kCandidate);
  };

  // kTool is both present and on the file list, so lookup 1 succeeds and lookup 2, though ready,
  // is never opened.
  QTest::newRow("lookup 1 names an existing program: started directly, no file test")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, StringValue(kTool));
           f.files.insert(kTool);
           both(f);
         })
      << V({k1}) << V({}) << V({kTool}) << false;
  // Lookup 1's text goes to the launch without a file test, so a missing file only shows up as a
  // failed launch, and the message.
  QTest::newRow("lookup 1 names a missing file: message, lookup 2 not tried")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, StringValue(kTool));
           both(f);
         })
      << V({k1}) << V({}) << V({kTool}) << true;
  // Only lookup 2 is set up here, so key 1 is opened and found empty, then the candidate is tested
  // before it is launched.
  QTest::newRow("lookup 1 key missing, lookup 2 folder holds MSINFO32.EXE")
      << Setup(both) << V({k1, k2}) << V({kCandidate}) << V({kCandidate}) << false;
  QTest::newRow("lookup 1 value missing in its key, lookup 2 used")
      << Setup([=](FakeSysInfoPlatform& f) {
           f.keys[si::kMsinfoKey].values["Other"] = StringValue(kTool);
           both(f);
         })
      << V({k1, k2}) << V({kCandidate}) << V({kCandidate}) << false;
  QTest::newRow("lookup 1 missing, lookup 2 folder lacks MSINFO32.EXE: message")
      << Setup([=](FakeSysInfoPlatform& f) { FolderValue(f, StringValue(kFolder)); })
      << V({k1, k2}) << V({kCandidate}) << V({}) << true;
  QTest::newRow("both missing: message")
      << Setup([](FakeSysInfoPlatform&) {}) << V({k1, k2}) << V({}) << V({}) << true;
  // Unlike StringValue, this stores no trailing zero, so the text must be taken whole.
  QTest::newRow("string without its terminating zero is used whole")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, {si::kRegSz, kTool});
           f.files.insert(kTool);
         })
      << V({k1}) << V({}) << V({kTool}) << false;
  QTest::newRow("lookup 1 longer than 1024 bytes counts as missing")
      << Setup([=](FakeSysInfoPlatform& f) {
           // 1024 characters plus the zero give 1025 bytes, one over the limit, so the read
           // reports not found and lookup 2 runs.
           PathValue(f, StringValue(std::string(1024, 'x')));  // 1025 bytes with the zero
           both(f);
         })
      << V({k1, k2}) << V({kCandidate}) << V({kCandidate}) << false;
  QTest::newRow("lookup 1 of exactly 1024 bytes with the zero: 1023 characters")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, StringValue(long1023));
           f.files.insert(long1023);
         })
      << V({k1}) << V({}) << V({long1023}) << false;
  // A type that is neither string nor DWORD still counts as found but leaves the text empty, so ""
  // is launched and lookup 2 is never tried.
  QTest::newRow("lookup 1 of another type: found and empty, the launch fails")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, {2 /* REG_EXPAND_SZ */, kTool + '\0'});
           both(f);
         })
      << V({k1}) << V({}) << V({""}) << true;
  // The folder text stays empty, so the candidate becomes "" + "\\MSINFO32.EXE"; that file exists
  // here and is started.
  QTest::newRow("lookup 2 of another type: the candidate is MSINFO32.EXE in the root")
      << Setup([=](FakeSysInfoPlatform& f) {
           FolderValue(f, {3 /* REG_BINARY */, kFolder});
           f.files.insert("\\MSINFO32.EXE");
         })
      << V({k1, k2}) << V({"\\MSINFO32.EXE"}) << V({"\\MSINFO32.EXE"}) << false;
  // The DWORD becomes the text "65546", which is launched as a program name and fails.
  QTest::newRow("lookup 1 REG_DWORD 0x0001000A: its decimal text is launched, and fails")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, {si::kRegDword, kDwordBytes});
           both(f);
         })
      << V({k1}) << V({}) << V({"65546"}) << true;
  // The candidate built from "65546" is tested, is not on the file list, and so nothing is
  // launched.
  QTest::newRow("lookup 2 REG_DWORD 0x0001000A: the folder is its decimal text")
      << Setup([=](FakeSysInfoPlatform& f) { FolderValue(f, {si::kRegDword, kDwordBytes}); })
      << V({k1, k2}) << V({"65546\\MSINFO32.EXE"}) << V({}) << true;
  // An empty value has declared size 0, which makes the read throw (see
  // zeroSizeThrowsAndClosesTheKey); the launcher catches it, shows the message and stops.
  QTest::newRow("lookup 1 of size 0: message, lookup 2 not tried")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, {si::kRegSz, ""});
           both(f);
         })
      << V({k1}) << V({}) << V({}) << true;
  QTest::newRow("lookup 2 of size 0: message")
      << Setup([=](FakeSysInfoPlatform& f) {
           FolderValue(f, {si::kRegSz, ""});
           f.files.insert("\\MSINFO32.EXE");
         })
      << V({k1, k2}) << V({}) << V({}) << true;
  // The key cannot be opened, so its value is never read and lookup 2 takes over.
  QTest::newRow("lookup 1 key refused (access denied) counts as missing")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, StringValue(kTool));
           f.files.insert(kTool);
           f.keys[si::kMsinfoKey].open_result = si::kErrorAccessDenied;
           both(f);
         })
      << V({k1, k2}) << V({kCandidate}) << V({kCandidate}) << false;
  QTest::newRow("lookup 1 read fails with another result: missing")
      << Setup([=](FakeSysInfoPlatform& f) {
           // The fourth field is the read's result code; any non-zero one makes the value count as
           // missing.
           PathValue(f, {si::kRegSz, kTool + '\0', std::nullopt, si::kErrorAccessDenied});
           both(f);
         })
      << V({k1, k2}) << V({kCandidate}) << V({kCandidate}) << false;
  QTest::newRow("program path with blanks is launched as one program")
      << Setup([=](FakeSysInfoPlatform& f) {
           const std::string p = "C:\\Program Files\\Vesparo Test\\msinfo32.exe";
           PathValue(f, StringValue(p));
           f.files.insert(p);
           // This file would be started if the path were split at its first blank; Launched()
           // shows only the full path.
           f.files.insert("C:\\Program.exe");  // what the first word would have started
         })
      << V({k1}) << V({}) << V({"C:\\Program Files\\Vesparo Test\\msinfo32.exe"}) << false;
  QTest::newRow("existing program that fails to start: message")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, StringValue(kTool));
           f.files.insert(kTool);
           // The file passes as present, but the fake reports the launch as failed.
           f.failing_launches.insert(kTool);
         })
      << V({k1}) << V({}) << V({kTool}) << true;
  QTest::newRow("error raised by the launch: message")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, StringValue(kTool));
           f.files.insert(kTool);
           // throw_in names the fake call that raises; the launcher turns each such error into the
           // one message.
           f.throw_in = "launch";
         })
      << V({k1}) << V({}) << V({kTool}) << true;
  QTest::newRow("error raised by the file test: message")
      << Setup([=](FakeSysInfoPlatform& f) {
           both(f);
           // The raise happens during the candidate test, after key 2 was read, so nothing is
           // launched.
           f.throw_in = "exists";
         })
      << V({k1, k2}) << V({kCandidate}) << V({}) << true;
  QTest::newRow("error raised by a read: message, the key closed")
      << Setup([=](FakeSysInfoPlatform& f) {
           PathValue(f, StringValue(kTool));
           // The read raises while key 1 is open; the LeftOpen check in startSysInfo shows it was
           // still closed.
           f.throw_in = "read";
         })
      << V({k1}) << V({}) << V({}) << true;
}

void TestSysInfoLogic::startSysInfo() {
  QFETCH(Setup, setup);
  QFETCH(std::vector<std::string>, opened);
  QFETCH(std::vector<std::string>, tested);
  QFETCH(std::vector<std::string>, launched);
  QFETCH(bool, message);

  FakeSysInfoPlatform fake;
  setup(fake);
  // Runs the whole flow against the fake, which records each open, file test, launch and message
  // in order.
  si::StartSysInfo(fake);

  // Compared as ordered lists, so both the order of steps and their count are checked.
  QCOMPARE(fake.Opened(), opened);
  QCOMPARE(fake.Tested(), tested);
  QCOMPARE(fake.Launched(), launched);
  const std::vector<std::string> expected_messages =
      message ? V({"System Information Is Unavailable At This Time"}) : V({});
  QCOMPARE(fake.Messages(), expected_messages);
  // Every key read-only, and every key that was opened closed again.
  for (std::uint32_t access : fake.OpenAccess()) QCOMPARE(access, 0x20019u);
  QVERIFY(fake.LeftOpen().empty());
}

void TestSysInfoLogic::getKeyValue_data() {
  QTest::addColumn<FakeValue>("value");
  QTest::addColumn<bool>("found");
  QTest::addColumn<std::string>("text");

  // StringValue adds the terminating zero, which the read drops again.
  QTest::newRow("string with its zero loses it") << StringValue("abc") << true << std::string("abc");
  QTest::newRow("string without its zero is used whole")
      << FakeValue{si::kRegSz, "abc"} << true << std::string("abc");
  // Only the one final zero is removed; an inner zero stays in the text.
  QTest::newRow("only the last zero is dropped")
      << FakeValue{si::kRegSz, std::string("ab\0\0", 4)} << true << std::string("ab\0", 3);
  QTest::newRow("1024 bytes with the zero: 1023 characters")
      << StringValue(std::string(1023, 'q')) << true << std::string(1023, 'q');
  // The limit is on bytes, so a value without its zero may hold 1024 characters.
  QTest::newRow("1024 bytes without a zero: 1024 characters")
      << FakeValue{si::kRegSz, std::string(1024, 'q')} << true << std::string(1024, 'q');
  QTest::newRow("1025 bytes: not read, empty")
      << StringValue(std::string(1024, 'q')) << false << std::string();
  // The third field sets the size the fake declares, here larger than the value the read can take.
  QTest::newRow("declared size beyond the buffer: not read")
      << FakeValue{si::kRegSz, "abc", 4000} << false << std::string();
  QTest::newRow("REG_DWORD 0x0001000A") << FakeValue{si::kRegDword, kDwordBytes} << true
                                         << std::string("65546");
  // The value is read as unsigned, so the top bit gives 2147483648 rather than a negative number.
  QTest::newRow("REG_DWORD with the top bit set, unsigned")
      << FakeValue{si::kRegDword, std::string("\x00\x00\x00\x80", 4)} << true
      << std::string("2147483648");
  QTest::newRow("REG_DWORD 0") << FakeValue{si::kRegDword, std::string(4, '\0')} << true
                                << std::string("0");
  // One byte gives no hex digits, and FormatHexText turns no digits into "&h", as in
  // hexFormatting.
  QTest::newRow("REG_DWORD of one zero byte: no digits, text unchanged")
      << FakeValue{si::kRegDword, std::string(1, '\0')} << true << std::string("&h");
  QTest::newRow("another type leaves the text as it was")
      << FakeValue{7 /* REG_MULTI_SZ */, std::string("a\0b\0\0", 5)} << true
      << std::string("as on entry");
  // Result 5 stands for any non-zero read result: not found, and the text cleared.
  QTest::newRow("read result other than 0: not read, empty")
      << FakeValue{si::kRegSz, "abc", std::nullopt, 5} << false << std::string();
}

void TestSysInfoLogic::getKeyValue() {
  QFETCH(FakeValue, value);
  QFETCH(bool, found);
  QFETCH(std::string, text);

  FakeSysInfoPlatform fake;
  fake.keys["K"].values["V"] = value;
  // The text on entry: the launcher passes it empty; a non-empty one shows what "left as
  // it was" means.
  std::string keyVal = value.type == 7 ? "as on entry" : "";
  QCOMPARE(si::GetKeyValue(fake, si::kHkeyLocalMachine, "K", "V", keyVal), found);
  QCOMPARE(keyVal, text);
  // Exactly one key is opened per call, always with kKeyRead.
  QCOMPARE(fake.OpenAccess(), std::vector<std::uint32_t>{si::kKeyRead});
  QVERIFY(fake.LeftOpen().empty());
}

void TestSysInfoLogic::zeroSizeThrowsAndClosesTheKey() {
  FakeSysInfoPlatform fake;
  // Declared size 0 with a non-empty value: GetKeyValue must throw rather than read.
  fake.keys["K"].values["V"] = FakeValue{si::kRegSz, "abc", 0};
  std::string keyVal;
  QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                           si::GetKeyValue(fake, si::kHkeyLocalMachine, "K", "V", keyVal));
  QVERIFY(fake.LeftOpen().empty());
  // The close comes last even though the read threw, so the key is released on the error path.
  QCOMPARE(fake.calls.back().what, std::string("close"));

  // A key that does not open is not closed; nothing to release.
  FakeSysInfoPlatform missing;
  QVERIFY(!si::GetKeyValue(missing, si::kHkeyLocalMachine, "K", "V", keyVal));
  QVERIFY(keyVal.empty());
  // Only the failed open is recorded: no read and no close follow it.
  QCOMPARE(missing.calls.size(), std::size_t{1});
}

void TestSysInfoLogic::hexFormatting_data() {
  QTest::addColumn<std::string>("digits");
  QTest::addColumn<std::string>("text");
  // 0x01000A is 65536 + 10; text that fits in 32 bits becomes decimal.
  QTest::newRow("01000A") << std::string("01000A") << std::string("65546");
  QTest::newRow("FFFFFFFF") << std::string("FFFFFFFF") << std::string("4294967295");
  QTest::newRow("no digits") << std::string() << std::string("&h");
  // Ten digits do not fit in 32 bits, so the text keeps the "&h" prefix and the digits as given.
  QTest::newRow("more than 32 bits") << std::string("0102030405") << std::string("&h0102030405");
}

void TestSysInfoLogic::hexFormatting() {
  QFETCH(std::string, digits);
  QFETCH(std::string, text);
  QCOMPARE(si::FormatHexText(digits), text);
}

// Runs without an application object: this file only drives the fake platform, never a window.
QTEST_APPLESS_MAIN(TestSysInfoLogic)
#include "test_sysinfo_logic.moc"
