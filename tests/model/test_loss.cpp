// The loss model compared bit for bit with known results: the three decimals of the yearly
// figures show the last bits of the doubles, so no tolerance is allowed anywhere here.
#include <QtTest>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "model/loss.h"
#include "model/number_text.h"

using vesparo::BeregnTab;
using vesparo::CirkelDiameter;
using vesparo::TabResultat;

// Lets QTest::addColumn and QFETCH carry std::int16_t cells, so each row's positions reach
// BeregnTab as the 16-bit values the program passes and are not widened to int on the way.
Q_DECLARE_METATYPE(std::int16_t)

namespace {

// Pairs a field's name, as the keys of a row's expected map spell it, with a pointer to the
// matching double of TabResultat, so a row can check any subset of fields by name.
struct Field {
  const char* name;
  double TabResultat::*member;
};

// Searched by name, so the order of the entries does not matter. A key that is not listed here
// stops the whole run in FieldOf, so a misspelt key in a row cannot pass unchecked.
constexpr Field kFields[] = {
    {"Diameter", &TabResultat::Diameter},
    {"Bar", &TabResultat::Bar},
    {"KrPerKubik", &TabResultat::KrPerKubik},
    {"Areal", &TabResultat::Areal},
    {"Trykhoejde", &TabResultat::Trykhoejde},
    {"ArealCm2", &TabResultat::ArealCm2},
    {"LSek", &TabResultat::LSek},
    {"KrSek", &TabResultat::KrSek},
    {"LMin", &TabResultat::LMin},
    {"KrMin", &TabResultat::KrMin},
    {"MH", &TabResultat::MH},
    {"KrH", &TabResultat::KrH},
    {"MD", &TabResultat::MD},
    {"KrD", &TabResultat::KrD},
    {"MM", &TabResultat::MM},
    {"KrMd", &TabResultat::KrMd},
    {"MAr", &TabResultat::MAr},
    {"KrAr", &TabResultat::KrAr},
};

// Scans kFields linearly and reads the member through its pointer; qFatal ends the run on an
// unknown name instead of returning a value.
double FieldOf(const TabResultat& r, const QString& name) {
  for (const Field& f : kFields) {
    if (name == QLatin1String(f.name)) return r.*(f.member);
  }
  qFatal("unknown field %s", qPrintable(name));
}

// Seventeen significant digits tell any two doubles apart, and the 64-bit pattern, padded to 16
// hex digits, also shows a difference in the last bit or in the sign of zero, which the decimal
// text can hide.
QString Bits(double v) {
  return QStringLiteral("%1 (0x%2)")
      .arg(v, 0, 'g', 17)
      .arg(std::bit_cast<std::uint64_t>(v), 16, 16, QLatin1Char('0'));
}

// Rows where a whole group must be exactly zero fill it from these lists; kCosts + kVolumes joins
// them into the twelve per-time fields.
const QStringList kCosts = {"KrSek", "KrMin", "KrH", "KrD", "KrMd", "KrAr"};
const QStringList kVolumes = {"LSek", "LMin", "MH", "MD", "MM", "MAr"};

// The start-up volumes, which a price of 0 leaves as they are.
QVariantMap StartVolumes() {
  // The same figures as the start-up row below, so the free-water row expects exactly the start-up
  // volumes.
  return {{"LSek", 0.41666670953430573}, {"LMin", 25.000002572058342}, {"MH", 1.5000001543235006},
          {"MD", 36.000003703764015},    {"MM", 1095.0001126561554},   {"MAr", 13140.001351873865}};
}

}  // namespace

class TestLoss : public QObject {
  Q_OBJECT

 private slots:
  // Each row lists only the fields it checks; fields left out are not compared. The positions
  // scale by 10, 10 and 100: 50, 50 and 1000 give Diameter 5, Bar 5 and KrPerKubik 10, the head is
  // b × 102 (50 → 5100), and each cost is its volume times KrPerKubik, for example
  // 13140.001351873865 m³ × 10 = 131400.01351873865 kr.
  void beregnTab_data() {
    QTest::addColumn<std::int16_t>("d");
    QTest::addColumn<std::int16_t>("b");
    QTest::addColumn<std::int16_t>("p");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("start-up 5 mm, 5 bar, 10 kr")
        << std::int16_t{50} << std::int16_t{50} << std::int16_t{1000}
        << QVariantMap{{"Diameter", 5.0},
                       {"Bar", 5.0},
                       {"KrPerKubik", 10.0},
                       {"Areal", 19.634954084936208},
                       {"Trykhoejde", 5100.0},
                       {"ArealCm2", 0.19634954084936207},
                       {"LSek", 0.41666670953430573},
                       {"KrSek", 0.004166667095343058},
                       {"LMin", 25.000002572058342},
                       {"KrMin", 0.2500000257205835},
                       {"MH", 1.5000001543235006},
                       {"KrH", 15.000001543235006},
                       {"MD", 36.000003703764015},
                       {"KrD", 360.00003703764014},
                       {"MM", 1095.0001126561554},
                       {"KrMd", 10950.001126561554},
                       {"MAr", 13140.001351873865},
                       {"KrAr", 131400.01351873865}};

    QTest::newRow("largest positions")
        << std::int16_t{1000} << std::int16_t{100} << std::int16_t{5000}
        << QVariantMap{{"Diameter", 100.0},        {"Bar", 10.0},
                       {"KrPerKubik", 50.0},       {"Areal", 7853.981633974483},
                       {"Trykhoejde", 10200.0},    {"LSek", 235.7022846451145},
                       {"MAr", 7433107.248568331}, {"KrAr", 371655362.42841655}};

    QTest::newRow("one step each") << std::int16_t{1} << std::int16_t{1} << std::int16_t{1}
                                   << QVariantMap{{"Diameter", 0.1},
                                                  {"Bar", 0.1},
                                                  {"KrPerKubik", 0.01},
                                                  {"Trykhoejde", 102.0},
                                                  {"LSek", 0.00002357022846451145}};

    {
      // Every volume and cost must come out as +0.0; since the comparison is bit for bit, a -0.0
      // would fail the row.
      QVariantMap e{{"Diameter", 0.0}, {"Bar", 5.0},      {"KrPerKubik", 10.0},
                    {"Areal", 0.0},    {"ArealCm2", 0.0}, {"Trykhoejde", 5100.0}};
      for (const QString& f : kCosts + kVolumes) e.insert(f, 0.0);
      QTest::newRow("no hole") << std::int16_t{0} << std::int16_t{50} << std::int16_t{1000} << e;
    }
    {
      // The area still follows the diameter alone, while every flow and cost drops to zero with
      // the pressure.
      QVariantMap e{{"Bar", 0.0}, {"Trykhoejde", 0.0}, {"Areal", 19.634954084936208}};
      for (const QString& f : kCosts + kVolumes) e.insert(f, 0.0);
      QTest::newRow("no pressure")
          << std::int16_t{50} << std::int16_t{0} << std::int16_t{1000} << e;
    }
    {
      QVariantMap e = StartVolumes();
      e.insert("KrPerKubik", 0.0);
      for (const QString& f : kCosts) e.insert(f, 0.0);
      QTest::newRow("free water") << std::int16_t{50} << std::int16_t{50} << std::int16_t{0} << e;
    }

    // The largest pressure position whose 16-bit head b × 102 still fits (32742).
    QTest::newRow("pressure 321") << std::int16_t{50} << std::int16_t{321} << std::int16_t{1000}
                                  << QVariantMap{{"Trykhoejde", 32742.0},
                                                 {"LSek", 1.0557383968934797}};
  }

  // QMap iterates in key order, so on several mismatches the first one in that order is reported,
  // and QFAIL ends the row there.
  void beregnTab() {
    QFETCH(std::int16_t, d);
    QFETCH(std::int16_t, b);
    QFETCH(std::int16_t, p);
    QFETCH(QVariantMap, expected);

    const TabResultat r = BeregnTab(d, b, p);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
      const double want = it.value().toDouble();
      const double got = FieldOf(r, it.key());
      // Bit for bit: also +0 against -0.
      if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(want)) {
        QFAIL(
            qPrintable(QStringLiteral("%1: got %2, want %3").arg(it.key(), Bits(got), Bits(want))));
      }
    }
  }

  // The same positions always give the same record.
  void beregnTabIsPure() {
    // A call with other positions between the two equal calls would reveal any state carried from
    // one call to the next; memcmp compares every byte of the two records, which also tells -0
    // from +0 and NaN patterns apart.
    const TabResultat a = BeregnTab(333, 77, 4321);
    (void)BeregnTab(1000, 100, 5000);
    const TabResultat b = BeregnTab(333, 77, 4321);
    QVERIFY(std::memcmp(&a, &b, sizeof a) == 0);
  }

  // Worked: 322 × 102 = 32844 is above 32767 and -400 × 102 = -40800 is below -32768, so both
  // overflow; -321 × 102 = -32742 fits in 16 bits, but a negative head has no square root.
  void errors_data() {
    QTest::addColumn<std::int16_t>("b");
    QTest::addColumn<QString>("error");
    QTest::newRow("322 overflows b × 102") << std::int16_t{322} << "overflow";
    QTest::newRow("32767 overflows") << std::int16_t{32767} << "overflow";
    QTest::newRow("-400 overflows downwards") << std::int16_t{-400} << "overflow";
    QTest::newRow("-1 has no square root") << std::int16_t{-1} << "domain";
    QTest::newRow("-321 fits, but no square root") << std::int16_t{-321} << "domain";
  }

  // The diameter and price stay at their start-up positions so that only b decides which exception
  // is thrown; any error text other than "overflow" expects std::domain_error.
  void errors() {
    QFETCH(std::int16_t, b);
    QFETCH(QString, error);
    if (error == "overflow") {
      QVERIFY_THROWS_EXCEPTION(std::overflow_error, BeregnTab(50, b, 1000));
    } else {
      QVERIFY_THROWS_EXCEPTION(std::domain_error, BeregnTab(50, b, 1000));
    }
  }

  // K is the single 0.02971487f widened to double, not the double nearest 0.02971487; the
  // difference reaches the third decimal of the yearly cost on the start-up screen. The
  // start-up row of beregnTab holds the yearly cost of this K to the last bit; with the
  // nearer double it would be 131400.0164580889, and read so.
  void kFactorIsTheWidenedSingle() {
    // Comparing the 64-bit patterns rather than the doubles, because QCOMPARE on floating-point
    // values uses a fuzzy comparison that would accept the nearer double as well.
    QCOMPARE(std::bit_cast<std::uint64_t>(vesparo::kK),
             std::bit_cast<std::uint64_t>(0.02971486933529376983642578125));
    const auto& da = vesparo::DanskeSeparatorer();
    QCOMPARE(QString::fromStdString(vesparo::TreDecimaler(BeregnTab(50, 50, 1000).KrAr, da)), "131.400,014");
    QCOMPARE(QString::fromStdString(vesparo::TreDecimaler(131400.0164580889, da)), "131.400,016");
  }

  // The rows fit d × c / 1000: 50 at 1000 gives 50, 1000 at 8000 gives 8000. A calibration of 0
  // must give 0 for every diameter, up to the largest 16-bit position.
  void cirkelDiameter_data() {
    QTest::addColumn<std::int16_t>("d");
    QTest::addColumn<double>("c");
    QTest::addColumn<float>("expected");
    QTest::newRow("start-up, not calibrated") << std::int16_t{50} << 1000.0 << 50.0f;
    QTest::newRow("100 mm is the reference circle") << std::int16_t{1000} << 5669.0 << 5669.0f;
    QTest::newRow("c 0, d 0") << std::int16_t{0} << 0.0 << 0.0f;
    QTest::newRow("c 0, d 1") << std::int16_t{1} << 0.0 << 0.0f;
    QTest::newRow("c 0, d 1000") << std::int16_t{1000} << 0.0 << 0.0f;
    QTest::newRow("c 0, d 32767") << std::int16_t{32767} << 0.0 << 0.0f;
    // 333 × 1.234 = 410.922, taken to single precision.
    QTest::newRow("333 at 1234") << std::int16_t{333} << 1234.0 << 410.9219970703125f;
    QTest::newRow("largest calibration") << std::int16_t{1000} << 8000.0 << 8000.0f;
  }

  // The float is compared as its 32-bit pattern for the same reason as above: QCOMPARE on floats
  // would forgive a last-bit difference.
  void cirkelDiameter() {
    QFETCH(std::int16_t, d);
    QFETCH(double, c);
    QFETCH(float, expected);
    const float got = CirkelDiameter(d, c);
    QCOMPARE(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected));
  }
};

// Runs without a QApplication, since the model and its texts need no GUI objects.
QTEST_APPLESS_MAIN(TestLoss)
#include "test_loss.moc"
