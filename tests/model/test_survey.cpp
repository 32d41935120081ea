// The leak list's figures: the days a leak has run, what it has lost so far, the checks of a
// leak against the limits, the totals and the order by cost. The expected texts were worked
// out by hand (in 50-digit decimals) from the orifice formula; the figures must also equal
// the main window's record bit for bit, since both are shown side by side.
#include "model/loss.h"
#include "model/number_text.h"
#include "model/survey.h"

#include <QDate>
#include <QtTest>

#include <chrono>
#include <string>

using namespace vesparo;

// Registers LaekageFejl with Qt's meta-type system so it can be a QTest data column and be fetched
// with QFETCH in the limit tests.
Q_DECLARE_METATYPE(vesparo::LaekageFejl)
using std::chrono::year_month_day;

namespace {

// Converts a QDate to a std::chrono date field by field, casting month and day to unsigned; it is
// only called on valid dates, because the null QDate rows never reach it.
year_month_day Ymd(const QDate& d) {
  return year_month_day{std::chrono::year{d.year()}, std::chrono::month{static_cast<unsigned>(d.month())},
                        std::chrono::day{static_cast<unsigned>(d.day())}};
}

// "none", "days" (with n) or "start" (with the date).
Varighed MakeDuration(const QString& kind, int days, const QDate& start) {
  // A given count of days is passed through unchecked, so negative or oversized counts reach
  // LaekagensFejl, as the limit rows need.
  if (kind == "days") return Varighed::IDage(days);
  // Only here is the start date converted, so rows that pass a null QDate with another kind never
  // call Ymd on it.
  if (kind == "start") return Varighed::Fra(Ymd(start));
  // Any other kind, including "none", gives an unknown duration.
  return Varighed::Ukendt();
}

// The default Varighed{} is treated as an unknown duration by these tests: the leak built without
// one is left out of medVarighed and of the so-far totals.
Laekage Leak(std::int16_t d, std::int16_t b, std::int16_t p, Varighed v = {}) {
  Laekage l;
  l.d = d;
  l.b = b;
  l.p = p;
  l.varighed = v;
  return l;
}

// Formats to three decimals with the separators the expected texts use, a dot between thousands
// and a comma before the decimals, as in "5.758,860".
QString Three(double x) { return QString::fromStdString(TreDecimaler(x, DanskeSeparatorer())); }

}  // namespace

class TestSurvey : public QObject {
  Q_OBJECT

 private slots:
  // ---- days

  void daysCountTheCalendarDaysFromTheStart_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    // Each pair counts whole calendar days from start to today; the same date gives 0.
    QTest::newRow("started today") << QDate(2025, 6, 3) << QDate(2025, 6, 3) << 0;
    QTest::newRow("February of a leap year") << QDate(2024, 2, 1) << QDate(2024, 3, 1) << 29;
    QTest::newRow("February of a common year") << QDate(2023, 2, 1) << QDate(2023, 3, 1) << 28;
    QTest::newRow("over the 29th") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << 2;
    // 29 February 2024 to 28 February 2025 crosses no other 29 February, so it is 365 days, not
    // 366.
    QTest::newRow("from the 29th") << QDate(2024, 2, 29) << QDate(2025, 2, 28) << 365;
    QTest::newRow("a leap year whole") << QDate(2024, 1, 1) << QDate(2025, 1, 1) << 366;
    QTest::newRow("1900 is no leap year") << QDate(1900, 2, 28) << QDate(1900, 3, 1) << 1;
    QTest::newRow("2000 is one") << QDate(2000, 2, 28) << QDate(2000, 3, 1) << 2;
    QTest::newRow("over a year's end") << QDate(2025, 12, 31) << QDate(2026, 1, 1) << 1;
  }

  void daysCountTheCalendarDaysFromTheStart() {
    QFETCH(QDate, start);
    QFETCH(QDate, today);
    QFETCH(int, days);
    const Varighed v = Varighed::Fra(Ymd(start));
    // The leak must pass every limit check first, so the day count is asserted only for accepted
    // input.
    QCOMPARE(LaekagensFejl(Leak(35, 40, 4250, v), Ymd(today)), LaekageFejl::Ingen);
    QCOMPARE(Dage(v, Ymd(today)), std::optional<std::int32_t>(days));
  }

  void daysAreGivenOrUnknown() {
    QCOMPARE(Dage(Varighed::IDage(17), Ymd(QDate(2025, 1, 1))), std::optional<std::int32_t>(17));
    QCOMPARE(Dage(Varighed::Ukendt(), Ymd(QDate(2025, 1, 1))), std::nullopt);
  }

  // ---- one row's figures

  void rowFiguresAreTheDailyFiguresTimesTheDays_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("expectedDays");  // -1: unknown
    QTest::addColumn<QString>("m3SoFar");   // empty: none
    QTest::addColumn<QString>("krSoFar");
    const QDate today(2024, 3, 1);
    // 3.5 mm at 4.0 bar and 42.50 kr./m³: 15.7776972724846679 m³ and 670.552134080598386 kr.
    // a day.
    QTest::newRow("duration unknown") << "none" << 0 << QDate() << today << -1 << "" << "";
    // A known duration of zero days still gives figures, "0,000", unlike an unknown one, which
    // gives none.
    QTest::newRow("zero days") << "days" << 0 << QDate() << today << 0 << "0,000" << "0,000";
    QTest::newRow("30 days") << "days" << 30 << QDate() << today << 30 << "473,331" << "20.116,564";
    QTest::newRow("since 1 February of a leap year")
        << "start" << 0 << QDate(2024, 2, 1) << today << 29 << "457,553" << "19.446,012";
    QTest::newRow("since today") << "start" << 0 << today << today << 0 << "0,000" << "0,000";
  }

  void rowFiguresAreTheDailyFiguresTimesTheDays() {
    QFETCH(QString, kind);
    QFETCH(int, days);
    QFETCH(QDate, start);
    QFETCH(QDate, today);
    QFETCH(int, expectedDays);
    QFETCH(QString, m3SoFar);
    QFETCH(QString, krSoFar);
    const Laekage l = Leak(35, 40, 4250, MakeDuration(kind, days, start));
    const LaekageTal t = Beregn(l, Ymd(today));

    // The row's figures are compared with BeregnTab called on the same three values.
    const TabResultat window = BeregnTab(35, 40, 4250);
    QCOMPARE(t.tab.LMin, window.LMin);
    QCOMPARE(t.tab.MAr, window.MAr);
    QCOMPARE(t.tab.KrAr, window.KrAr);
    // These three texts do not depend on the duration, so every data row checks them again.
    QCOMPARE(Three(t.tab.LMin), QString("10,957"));
    QCOMPARE(Three(t.tab.MAr), QString("5.758,860"));
    QCOMPARE(Three(t.tab.KrAr), QString("244.751,529"));

    if (expectedDays < 0) {
      QCOMPARE(t.dage, std::nullopt);
      // With no day count, both so-far values must be empty, not zero.
      QVERIFY(!t.m3Indtil && !t.krIndtil);
      return;
    }
    QCOMPARE(t.dage, std::optional<std::int32_t>(expectedDays));
    QVERIFY(t.m3Indtil && t.krIndtil);
    // Per day times days, in that order, exactly.
    QCOMPARE(*t.m3Indtil, window.MD * expectedDays);
    // Day figure times day count, as in the row test: 670.552134080598386 × 30 = 20116.564...,
    // giving "20.116,564" for the 30-day row.
    QCOMPARE(*t.krIndtil, window.KrD * expectedDays);
    QCOMPARE(Three(*t.m3Indtil), m3SoFar);
    QCOMPARE(Three(*t.krIndtil), krSoFar);
  }

  // Per day times days, in that order, for positions across the whole range: another order
  // (per minute × 1440 × days, per year ÷ 365 × days) gives the same digits for some leaks
  // and differs in the last bits for others, which the totals would carry.
  void soFarIsThePerDayFigureTimesTheDaysAcrossTheRange() {
    const year_month_day today = Ymd(QDate(2024, 3, 1));
    int rows = 0;
    // Every d, b and p here stays at or below 5000, so the casts to std::int16_t below keep the
    // values unchanged.
    for (int d = 0; d <= 1000; d += 37)
      for (int b = 0; b <= 100; b += 9)
        for (int p = 0; p <= 5000; p += 613)
          for (int days : {1, 7, 29, 365, 36525}) {
            const auto l = Leak(static_cast<std::int16_t>(d), static_cast<std::int16_t>(b),
                                static_cast<std::int16_t>(p), Varighed::IDage(days));
            const LaekageTal t = Beregn(l, today);
            const TabResultat w = BeregnTab(l.d, l.b, l.p);
            // A plain != compares the doubles exactly, so a difference in the last bit fails, and
            // the message names the leak and the day count; the dereferences rely on each duration
            // here being a known count of days.
            if (*t.m3Indtil != w.MD * days || *t.krIndtil != w.KrD * days)
              QFAIL(qPrintable(QString("d=%1 b=%2 p=%3 days=%4").arg(d).arg(b).arg(p).arg(days)));
            ++rows;
          }
    // d takes 28 values (0 to 999 in steps of 37), b takes 12 (0 to 99 in steps of 9), p takes 9
    // (0 to 4904 in steps of 613) and there are 5 day counts: 15120 rows, so no loop was skipped.
    QCOMPARE(rows, 28 * 12 * 9 * 5);
  }

  // ---- the limits

  void kontrollerRefusesWhatIsOutsideTheLimits_data() {
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<QByteArray>("place");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<LaekageFejl>("expected");
    // A valid place text, used so that each row fails on one field only.
    const QByteArray ok("Kælder, stophane");
    auto row = [&](const char* name, int d, int b, int p, const QByteArray& place, const char* kind,
                   int days, QDate start, LaekageFejl e) {
      QTest::newRow(name) << d << b << p << place << QString(kind) << days << start << e;
    };
    using F = LaekageFejl;
    const QDate none;
    // The top of each limit is itself accepted: d 1000, b 100, p 5000 and 36525 days.
    row("every limit's top", 1000, 100, 5000, ok, "days", 36525, none, F::Ingen);
    // Zero in each field and an empty place are accepted too.
    row("every limit's bottom", 0, 0, 0, QByteArray(), "days", 0, none, F::Ingen);
    row("diameter below", -1, 40, 4250, ok, "none", 0, none, F::Diameter);
    row("diameter above", 1001, 40, 4250, ok, "none", 0, none, F::Diameter);
    row("pressure below", 35, -1, 4250, ok, "none", 0, none, F::Tryk);
    row("pressure above", 35, 101, 4250, ok, "none", 0, none, F::Tryk);
    row("price above", 35, 40, 5001, ok, "none", 0, none, F::Pris);
    // p at the std::int16_t minimum, -32768, is refused.
    row("price below", 35, 40, -32768, ok, "none", 0, none, F::Pris);
    // 200 characters that take two bytes each in UTF-8 make 400 bytes and are accepted, so the
    // place limit counts characters, not bytes.
    row("place of 200 two-byte characters", 35, 40, 4250, QString(200, QChar(0xE6)).toUtf8(), "none", 0,
        none, F::Ingen);
    // One character over 200 is refused, even at one byte each.
    row("place of 201 characters", 35, 40, 4250, QByteArray(201, 'a'), "none", 0, none, F::Sted);
    row("place of 200 four-byte characters", 35, 40, 4250, QByteArray("\xF0\x9F\x92\xA7").repeated(200),
        "none", 0, none, F::Ingen);
    row("place not UTF-8", 35, 40, 4250, QByteArray("K\xE6lder"), "none", 0, none, F::Sted);
    row("place with an overlong form", 35, 40, 4250, QByteArray("\xC0\xAF"), "none", 0, none, F::Sted);
    row("place with a surrogate", 35, 40, 4250, QByteArray("\xED\xA0\x80"), "none", 0, none, F::Sted);
    row("place cut in a character", 35, 40, 4250, QByteArray("K\xC3"), "none", 0, none, F::Sted);
    row("place beyond U+10FFFF", 35, 40, 4250, QByteArray("\xF4\x90\x80\x80"), "none", 0, none, F::Sted);
    row("negative days", 35, 40, 4250, ok, "days", -1, none, F::Dage);
    row("over a hundred years of days", 35, 40, 4250, ok, "days", 36526, none, F::Dage);
    row("started today", 35, 40, 4250, ok, "start", 0, QDate(2024, 3, 1), F::Ingen);
    row("starts tomorrow", 35, 40, 4250, ok, "start", 0, QDate(2024, 3, 2), F::DatoIFremtiden);
    row("starts next year", 35, 40, 4250, ok, "start", 0, QDate(2025, 1, 1), F::DatoIFremtiden);
    // From 29 February 1924 to 1 March 2024 is 36526 days, one more than the 36525 accepted above,
    // so a start date this old fails on the day count.
    row("started over a hundred years ago", 35, 40, 4250, ok, "start", 0, QDate(1924, 2, 29), F::Dage);
  }

  void kontrollerRefusesWhatIsOutsideTheLimits() {
    QFETCH(int, d);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(QByteArray, place);
    QFETCH(QString, kind);
    QFETCH(int, days);
    QFETCH(QDate, start);
    QFETCH(LaekageFejl, expected);
    Laekage l = Leak(static_cast<std::int16_t>(d), static_cast<std::int16_t>(b), static_cast<std::int16_t>(p),
                     MakeDuration(kind, days, start));
    // The place is stored as raw bytes, so malformed UTF-8 reaches the check unchanged.
    l.sted = place.toStdString();
    // The check date is fixed at 1 March 2024; "started today" and "starts tomorrow" are measured
    // against it.
    QCOMPARE(LaekagensFejl(l, Ymd(QDate(2024, 3, 1))), expected);
  }

  void kontrollerRefusesAnImpossibleStartDate() {
    // year_month_day holds 29 February 2023 although no such day exists, and the check must refuse
    // it.
    Laekage l = Leak(35, 40, 4250, Varighed::Fra(year_month_day{std::chrono::year{2023}, std::chrono::February,
                                                                std::chrono::day{29}}));
    QCOMPARE(LaekagensFejl(l, Ymd(QDate(2024, 3, 1))), LaekageFejl::UgyldigDato);
    // The start field is set directly to a month 13 date, which must also be refused.
    l.varighed.start = year_month_day{std::chrono::year{2024}, std::chrono::month{13}, std::chrono::day{1}};
    QCOMPARE(LaekagensFejl(l, Ymd(QDate(2024, 3, 1))), LaekageFejl::UgyldigDato);
  }

  // ---- totals

  // Three leaks of 0,743 kr. a year each, rounded; unrounded each is 0.7433107..., and the
  // three together 2.2299322..., which rounds to 2,230. Summing the row texts would give
  // 2,229.
  void totalsAreSummedUnroundedAndRoundedOnce() {
    const year_month_day today = Ymd(QDate(2024, 3, 1));
    std::vector<LaekageTal> rows;
    // With 365 days the so-far cost equals one year's cost, so both totals below show the same
    // rounding effect.
    for (int i = 0; i < 3; ++i) rows.push_back(Beregn(Leak(1, 1, 100, Varighed::IDage(365)), today));
    QCOMPARE(Three(rows[0].tab.KrAr), QString("0,743"));
    const Totaler s = Summer(rows);
    QCOMPARE(Three(s.krAar), QString("2,230"));
    QCOMPARE(s.krAar, rows[0].tab.KrAr + rows[1].tab.KrAr + rows[2].tab.KrAr);
    QCOMPARE(Three(*rows[0].krIndtil), QString("0,743"));
    QCOMPARE(Three(s.krIndtil), QString("2,230"));
  }

  // In row order, left to right, and "so far" only over the rows whose duration is known.
  void totalsAddTheRowsInOrderAndSoFarOnlyWhereKnown() {
    const year_month_day today = Ymd(QDate(2024, 3, 1));
    const std::vector<LaekageTal> rows = {
        Beregn(Leak(35, 40, 4250, Varighed::IDage(30)), today),
        Beregn(Leak(1000, 100, 5000), today),
        Beregn(Leak(7, 13, 999, Varighed::Fra(Ymd(QDate(2024, 2, 1)))), today),
        Beregn(Leak(0, 100, 5000, Varighed::IDage(0)), today),
    };
    const Totaler s = Summer(rows);
    QCOMPARE(s.raekker, std::size_t{4});
    QCOMPARE(s.medVarighed, std::size_t{3});
    // The expected sums are built left to right from 0.0, in row order, so the totals must add in
    // that order for the values to agree.
    QCOMPARE(s.lMin, ((0.0 + rows[0].tab.LMin) + rows[1].tab.LMin) + rows[2].tab.LMin + rows[3].tab.LMin);
    QCOMPARE(s.m3Aar, ((0.0 + rows[0].tab.MAr) + rows[1].tab.MAr) + rows[2].tab.MAr + rows[3].tab.MAr);
    QCOMPARE(s.krAar, ((0.0 + rows[0].tab.KrAr) + rows[1].tab.KrAr) + rows[2].tab.KrAr + rows[3].tab.KrAr);
    // Row 1 has no duration and is skipped; row 3 counts although it has zero days.
    QCOMPARE(s.m3Indtil, (0.0 + *rows[0].m3Indtil) + *rows[2].m3Indtil + *rows[3].m3Indtil);
    QCOMPARE(s.krIndtil, (0.0 + *rows[0].krIndtil) + *rows[2].krIndtil + *rows[3].krIndtil);
  }

  void totalsOfNoRowsAreZero() {
    // An empty list gives zero counts and zero sums, not empty values.
    const Totaler s = Summer({});
    QCOMPARE(s.raekker, std::size_t{0});
    QCOMPARE(s.medVarighed, std::size_t{0});
    QCOMPARE(Three(s.krAar), QString("0,000"));
    QCOMPARE(Three(s.krIndtil), QString("0,000"));
  }

  // ---- order

  void sortPutsTheCostliestFirstAndKeepsTheOrderOfEqualRows() {
    const year_month_day today = Ymd(QDate(2024, 3, 1));
    const std::vector<LaekageTal> rows = {
        Beregn(Leak(10, 40, 4250), today),   // 0: small
        Beregn(Leak(50, 40, 4250), today),   // 1: big
        Beregn(Leak(10, 40, 4250), today),   // 2: small, as 0
        Beregn(Leak(50, 40, 4250), today),   // 3: big, as 1
        Beregn(Leak(0, 40, 4250), today),    // 4: nothing
        Beregn(Leak(10, 40, 4250), today),   // 5: small, as 0
        Beregn(Leak(1000, 100, 5000), today),  // 6: the largest
    };
    // Row 6 first, then the big rows 1 and 3, the small rows 0, 2 and 5, and last row 4, which
    // costs nothing; equal rows keep their input order, so the sort must be stable.
    const std::vector<std::size_t> expected{6, 1, 3, 0, 2, 5, 4};
    QCOMPARE(EfterAarsprisFaldende(rows), expected);
    // An empty list gives an empty order.
    QCOMPARE(EfterAarsprisFaldende({}), std::vector<std::size_t>{});
  }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSurvey)
#include "test_survey.moc"
