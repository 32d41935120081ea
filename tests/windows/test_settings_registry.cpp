// The Windows settings store: the calibration in the user's registry key
// HKEY_CURRENT_USER\Software\Vesparo\Indstillinger, value DiameterKalibrering. What a read
// returns for what the registry holds (a value set by hand included), what a write leaves
// there, and that the store keeps no copy: a value changed behind its back is seen by the
// next read.
#include "settings/settings_store.h"

#include "tests/support/test_main.h"
#include "tests/windows/registry.h"

#include <QtTest>

using namespace vesparo;
using namespace vesparo::test;

Q_DECLARE_METATYPE(Filtilstand)

namespace {

// How the value is set up before a read.
enum class Setup { NoKey, KeyWithoutValue, Text, TextWithoutZero, ExpandText, Dword, Binary, Huge };

void Prepare(Setup setup, const QString& text) {
  ForgetVesparoKey();
  switch (setup) {
    case Setup::NoKey: break;
    case Setup::KeyWithoutValue: {
      HKEY key = nullptr;
      QCOMPARE(RegCreateKeyExW(HKEY_CURRENT_USER, kIndstillingerKey, 0, nullptr, 0, KEY_WRITE,
                               nullptr, &key, nullptr), LSTATUS(ERROR_SUCCESS));
      RegCloseKey(key);
      break;
    }
    case Setup::Text: QVERIFY(SetRawValue(REG_SZ, TextBytes(text))); break;
    case Setup::TextWithoutZero: QVERIFY(SetRawValue(REG_SZ, TextBytes(text, false))); break;
    case Setup::ExpandText: QVERIFY(SetRawValue(REG_EXPAND_SZ, TextBytes(text))); break;
    case Setup::Dword: QVERIFY(SetRawValue(REG_DWORD, {0xE8, 0x03, 0x00, 0x00})); break;
    case Setup::Binary: QVERIFY(SetRawValue(REG_BINARY, {'1', '0', '0', '0'})); break;
    case Setup::Huge: QVERIFY(SetRawValue(REG_SZ, TextBytes(QString(40000, QLatin1Char('7'))))); break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(Setup)

class TestSettingsRegistry : public QObject {
  Q_OBJECT

 private slots:
  void init() { ForgetVesparoKey(); }
  void cleanupTestCase() { ForgetVesparoKey(); }

  void readReturnsTheStoredTextAsItIs_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Filtilstand>("state");
    QTest::addColumn<bool>("found");
    const QString std = QStringLiteral("1000");
    QTest::newRow("nothing stored") << Setup::NoKey << "" << std << Filtilstand::Ingen << false;
    QTest::newRow("key without the value")
        << Setup::KeyWithoutValue << "" << std << Filtilstand::Ingen << false;
    QTest::newRow("digits") << Setup::Text << "5669" << "5669" << Filtilstand::Laesbar << true;
    QTest::newRow("zero, not the default") << Setup::Text << "0" << "0" << Filtilstand::Laesbar << true;
    QTest::newRow("empty text unchanged") << Setup::Text << "" << "" << Filtilstand::Laesbar << true;
    QTest::newRow("blanks and a comma kept")
        << Setup::Text << " 1000,5 " << " 1000,5 " << Filtilstand::Laesbar << true;
    QTest::newRow("letters, for the reader to refuse")
        << Setup::Text << "abc" << "abc" << Filtilstand::Laesbar << true;
    QTest::newRow("Danish letters") << Setup::Text << "æøå" << "æøå" << Filtilstand::Laesbar << true;
    QTest::newRow("stored without its terminating zero")
        << Setup::TextWithoutZero << "2000" << "2000" << Filtilstand::Laesbar << true;
    QTest::newRow("expandable text") << Setup::ExpandText << "3000" << "3000" << Filtilstand::Laesbar << true;
    QTest::newRow("a number value set by hand")
        << Setup::Dword << "" << std << Filtilstand::Ulaeselig << false;
    QTest::newRow("binary data") << Setup::Binary << "" << std << Filtilstand::Ulaeselig << false;
    QTest::newRow("larger than any calibration")
        << Setup::Huge << "" << std << Filtilstand::Ulaeselig << false;
  }

  void readReturnsTheStoredTextAsItIs() {
    QFETCH(Setup, setup);
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QFETCH(Filtilstand, state);
    QFETCH(bool, found);
    Prepare(setup, stored);
    const Laesning l = LaesKalibreringMedTilstand();
    QCOMPARE(l.tekst, text);
    QCOMPARE(l.tilstand, state);
    QCOMPARE(l.gemt, found);
    QCOMPARE(LaesKalibrering(), text);
  }

  void writeStoresThePlainDigitsAsText_data() {
    QTest::addColumn<Setup>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("first calibration") << Setup::NoKey << 5669 << "5669";
    QTest::newRow("zero") << Setup::NoKey << 0 << "0";
    QTest::newRow("negative") << Setup::NoKey << -5 << "-5";
    QTest::newRow("replaces a text") << Setup::Text << 8000 << "8000";
    QTest::newRow("replaces a number value set by hand") << Setup::Dword << 1500 << "1500";
  }

  // The value is a text value (REG_SZ) holding the plain digits, and reads back the same.
  void writeStoresThePlainDigitsAsText() {
    QFETCH(Setup, before);
    QFETCH(int, position);
    QFETCH(QString, text);
    Prepare(before, QStringLiteral("1234"));
    QVERIFY(GemKalibrering(static_cast<std::int16_t>(position)));
    const RawValue v = ReadRawValue();
    QCOMPARE(v.type, DWORD(REG_SZ));
    QCOMPARE(v.text, text);
    QCOMPARE(LaesKalibrering(), text);
    QCOMPARE(TilHeltal16(LaesKalibrering()).vaerdi, std::optional<std::int16_t>(position));
  }

  // No copy is kept: a change made behind the store's back is what the next read returns.
  void everyReadAsksTheRegistry() {
    QVERIFY(GemKalibrering(1200));
    QCOMPARE(LaesKalibrering(), QStringLiteral("1200"));
    QVERIFY(SetRawValue(REG_SZ, TextBytes(QStringLiteral("3400"))));
    QCOMPARE(LaesKalibrering(), QStringLiteral("3400"));
    ForgetVesparoKey();
    QCOMPARE(LaesKalibrering(), QStringLiteral("1000"));
  }

  // The messages name the registry key and value, as a user would look them up.
  void locationNamesTheKeyAndValue() {
    QCOMPARE(KalibreringsFil(),
             QStringLiteral("HKEY_CURRENT_USER\\Software\\Vesparo\\Indstillinger, værdien "
                            "DiameterKalibrering"));
  }
};

VESPARO_TEST_MAIN(TestSettingsRegistry)
#include "test_settings_registry.moc"
