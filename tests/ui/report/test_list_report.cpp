// The leak list's report, read back from the PDF as a reader would with poppler's tools: an
// empty list leaves the one-leak page as it was; a list's pages are counted right and each
// heads itself with the site, the date and "Side n af m"; the table's header stands over
// its rows on every page it goes on; every figure and total is in its column as the main
// window writes it, the totals summed before rounding; every hole is at its true size on a
// 300 dpi raster with its number beside it; a long place stays in its column; and a printer
// gets every page, or the range chosen.
#include "tests/support/pdf_reader.h"
#include "tests/support/test_main.h"
#include "tests/ui/report/list_page.h"
#include "tests/ui/report/report_page.h"
#include "ui/report/leak_report.h"
#include "ui/report/list_layout.h"
#include "ui/report/list_report.h"
#include "vesparo_version.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

using namespace vesparo;
namespace liste = vesparo::rapport::liste;

namespace {

const Separators kDa{",", "."};
const Separators kEn{".", ","};
const QDateTime kTidspunkt(QDate(2025, 3, 12), QTime(14, 5));
constexpr int kDpi = 300;
const std::string kStedsnavn = "Vestergade 12, Aarhus";

using Raekker = std::vector<Laekage>;

Laekage Laek(std::int16_t d, std::int16_t b = 50, std::int16_t p = 1000, std::string sted = "Kælder, stophane",
             Varighed v = Varighed::IDage(10)) {
  Laekage l;
  l.sted = std::move(sted);
  l.d = d;
  l.b = b;
  l.p = p;
  l.varighed = v;
  return l;
}

Raekker Ens(int n, std::int16_t d) { return Raekker(static_cast<std::size_t>(n), Laek(d)); }

Rapport MedListe(Raekker raekker, const Separators& sep = kDa, std::string stedsnavn = kStedsnavn) {
  Rapport r{BeregnTab(50, 50, 1000), sep, kTidspunkt};
  r.liste.stedsnavn = std::move(stedsnavn);
  r.liste.raekker = std::move(raekker);
  return r;
}

QString Side(const QString& sider, int n) { return QStringLiteral("Side %1 af %2").arg(n).arg(sider); }

}  // namespace

Q_DECLARE_METATYPE(Raekker)

class TestListReport : public QObject {
  Q_OBJECT

  QTemporaryDir mappe_;

  QString Skriv(const QString& navn, const Rapport& r) { return test::WritePdf(mappe_.filePath(navn), r); }

  static int Sider(const QString& pdf) { return test::PdfInfo(pdf).value(QStringLiteral("Pages")).toInt(); }

 private slots:
  // A list without rows, even one with a site's name, prints the one-leak page exactly: the
  // same words in the same places and the same picture.
  void anEmptyListGivesTheOneLeakPageUnchanged() {
    Rapport enLaekage{BeregnTab(250, 77, 1234), kDa, kTidspunkt};
    Rapport tomListe = enLaekage;
    tomListe.liste.stedsnavn = kStedsnavn;
    QCOMPARE(AntalSider(tomListe), 1);
    const QString foer = Skriv(QStringLiteral("en.pdf"), enLaekage);
    const QString efter = Skriv(QStringLiteral("tom.pdf"), tomListe);
    QCOMPARE(Sider(efter), 1);
    QCOMPARE(test::PdfText(efter), test::PdfText(foer));
    const QList<test::PdfWord> ord = test::PdfWordBoxes(efter);
    QVERIFY(!ord.isEmpty());
    QCOMPARE(test::InPlace(ord, QStringLiteral("Side")), QStringLiteral("Side: Side 1 af 1"));
    QCOMPARE(test::InPlace(ord, QStringLiteral("TextKrAr")), test::InPlace(test::PdfWordBoxes(foer), QStringLiteral("TextKrAr")));
    QCOMPARE(test::PdfAsImage(efter, 100), test::PdfAsImage(foer, 100));
  }

  void everyPageHeadsWithTheSiteTheDateAndItsNumberOfAll_data() {
    QTest::addColumn<Raekker>("raekker");
    QTest::addColumn<int>("sider");
    // One small leak: its row, its hole and the notes fit the first page.
    QTest::newRow("one leak") << Ens(1, 50) << 1;
    // A page's free area holds two holes of 100 mm and not three, and under the table of 25
    // rows there is no room for the first. So the table is page 1, the holes two a page on
    // pages 2 to 14, the 25th alone on 14 with the method beneath it.
    QTest::newRow("25 holes of 100 mm") << Ens(25, 1000) << 14;
    // 60 rows: the table runs onto page 2, with room beneath it for the first hole; holes 2
    // to 59 go two a page on pages 3 to 31, and the 60th alone on page 32.
    QTest::newRow("60 holes of 100 mm") << Ens(60, 1000) << 32;
  }

  // The count of pages agrees between the report, the PDF and every page's "Side n af m";
  // each page has the site's name, the moment of printing and the version in their places.
  void everyPageHeadsWithTheSiteTheDateAndItsNumberOfAll() {
    QFETCH(Raekker, raekker);
    QFETCH(int, sider);
    const Rapport r = MedListe(raekker);
    QCOMPARE(AntalSider(r), sider);
    const QString pdf = Skriv(QStringLiteral("sider.pdf"), r);
    QCOMPARE(Sider(pdf), sider);
    const QString m = QString::number(sider);
    for (int n = 1; n <= sider; ++n) {
      const QList<test::PdfWord> ord = test::PdfWordBoxes(pdf, n);
      QCOMPARE(test::InPlace(ord, liste::kSide), QStringLiteral("Side: ") + Side(m, n));
      QCOMPARE(test::InPlace(ord, liste::kStedsnavn), QStringLiteral("Stedsnavn: Vestergade 12, Aarhus"));
      QCOMPARE(test::InPlace(ord, QStringLiteral("Udskrevet")),
               QStringLiteral("Udskrevet: Udskrevet 12.03.2025 kl. 14.05"));
      QCOMPARE(test::InPlace(ord, QStringLiteral("Version")),
               QStringLiteral("Version: Vesparo version ") + QString::fromLatin1(kVersion));
    }
  }

  void tableHeaderIsRepeatedWhereTheTableGoesOn_data() {
    QTest::addColumn<int>("antal");
    QTest::newRow("60 rows") << 60;
    // As many rows as fill the first page's table to its foot, leaving no room for the
    // totals beneath the last: the last row moves to the next page with them.
    constexpr double raekke = liste::kLinje + liste::kRaekkeLuft;
    const int fulde = static_cast<int>((liste::kBund - liste::kFoersteTop - liste::kHovedHoejde) / raekke);
    const double fod = liste::kFoersteTop + liste::kHovedHoejde + fulde * raekke;
    QVERIFY(fod + liste::kStregTyk + raekke > liste::kBund);
    QTest::addRow("%d rows, the first page full", fulde) << fulde;
  }

  // The rows run over two pages: each page's rows stand under the header row (every
  // column's name over its unit), the rows each once and in order, and "I alt" after the
  // last row on its page, never on a page of its own.
  void tableHeaderIsRepeatedWhereTheTableGoesOn() {
    QFETCH(int, antal);
    const Rapport r = MedListe(Ens(antal, 1000));
    const QString pdf = Skriv(QStringLiteral("hoved.pdf"), r);
    QStringList alle;
    int tabelsider = 0;
    for (int n = 1; n <= Sider(pdf); ++n) {
      const QList<test::PdfWord> ord = test::PdfWordBoxes(pdf, n);
      const QStringList numre = test::RowNumbers(ord);
      if (numre.isEmpty()) continue;
      ++tabelsider;
      alle << numre;
      const QRectF foerste = *test::RowLine(ord, numre.first().toInt());
      // The header row: between the top of the page's free area and the first row.
      const double top = test::MmToPt(n == 1 ? liste::kFoersteTop : liste::kTop);
      for (const liste::Kolonne& k : liste::kKolonner) {
        const QRectF hoved = test::ColumnRangePt(k, top, foerste.top() - top);
        const QString forventet = (QString::fromUtf8(k.overskrift) + QLatin1Char(' ') + QString::fromUtf8(k.enhed)).trimmed();
        QCOMPARE(QString::fromUtf8(k.navn) + QStringLiteral(": ") + test::WordsIn(ord, hoved).join(QLatin1Char(' ')),
                 QString::fromUtf8(k.navn) + QStringLiteral(": ") + forventet);
      }
      const std::optional<QRectF> iAlt = test::TotalsLine(ord);
      QCOMPARE(iAlt.has_value(), numre.last() == QString::number(antal));
      if (iAlt) {
        QVERIFY(iAlt->top() > test::RowLine(ord, antal)->bottom());
        QCOMPARE(test::Cell(ord, *iAlt, "Sted"), QStringLiteral("I alt"));
      }
    }
    QCOMPARE(tabelsider, 2);
    QStringList forventet;
    for (int i = 1; i <= antal; ++i) forventet << QString::number(i);
    QCOMPARE(alle, forventet);
  }

  void figuresAndTotalsAreInTheirColumnsAsTheWindowWritesThem_data() {
    QTest::addColumn<bool>("dansk");
    QTest::addColumn<QStringList>("raekke");
    QTest::addColumn<QStringList>("iAlt");
    // 25 leaks at the start values for 10 days each. One row: 131 400,013 518 7… kr. a
    // year, shown 131.400,014. The totals are 25 times the unrounded figures, rounded
    // once: 3.285.000,338, where 25 rounded rows would add up to 3.285.000,350.
    QTest::newRow("Danish") << true
        << QStringList{"Nr: 1", "Sted: Kælder, stophane", "Diameter: 5", "Tryk: 5", "Pris: 10",
                       "LMin: 25,000", "MAar: 13.140,001", "KrAar: 131.400,014", "Dage: 10",
                       "MIndtil: 360,000", "KrIndtil: 3.600,000"}
        << QStringList{"Nr: ", "Sted: I alt", "Diameter: ", "Tryk: ", "Pris: ", "LMin: 625,000",
                       "MAar: 328.500,034", "KrAar: 3.285.000,338", "Dage: ", "MIndtil: 9.000,001",
                       "KrIndtil: 90.000,009"};
    QTest::newRow("English") << false
        << QStringList{"Nr: 1", "Sted: Kælder, stophane", "Diameter: 5", "Tryk: 5", "Pris: 10",
                       "LMin: 25.000", "MAar: 13,140.001", "KrAar: 131,400.014", "Dage: 10",
                       "MIndtil: 360.000", "KrIndtil: 3,600.000"}
        << QStringList{"Nr: ", "Sted: I alt", "Diameter: ", "Tryk: ", "Pris: ", "LMin: 625.000",
                       "MAar: 328,500.034", "KrAar: 3,285,000.338", "Dage: ", "MIndtil: 9,000.001",
                       "KrIndtil: 90,000.009"};
  }

  // By position: the first row's and the totals row's cells, column by column, exact.
  void figuresAndTotalsAreInTheirColumnsAsTheWindowWritesThem() {
    QFETCH(bool, dansk);
    QFETCH(QStringList, raekke);
    QFETCH(QStringList, iAlt);
    const QString pdf = Skriv(QStringLiteral("tal.pdf"), MedListe(Ens(25, 50), dansk ? kDa : kEn));
    const QList<test::PdfWord> ord = test::PdfWordBoxes(pdf);
    const std::optional<QRectF> foerste = test::RowLine(ord, 1);
    const std::optional<QRectF> total = test::TotalsLine(ord);
    QVERIFY(foerste && total);
    QStringList fundet, fundetIAlt;
    for (const liste::Kolonne& k : liste::kKolonner) {
      fundet << test::NamedCell(ord, *foerste, k.navn);
      fundetIAlt << test::NamedCell(ord, *total, k.navn);
    }
    QCOMPARE(fundet, raekke);
    QCOMPARE(fundetIAlt, iAlt);
  }

  // The largest positions for the longest duration a row may have, 36 525 days (20 364,677
  // 393 3… m³ and 1 018 233,869 666 8… kr. a day), twice: every figure and total, set
  // smaller where it must be, stands whole in its own column.
  void theWidestFiguresStayInTheirColumns() {
    const Raekker raekker(2, Laek(kMaksDiameter, kMaksTryk, kMaksPris, "Hovedledning", Varighed::IDage(kMaksDage)));
    const QList<test::PdfWord> ord = test::PdfWordBoxes(Skriv(QStringLiteral("bred.pdf"), MedListe(raekker)));
    const QRectF foerste = *test::RowLine(ord, 1);
    const QRectF total = *test::TotalsLine(ord);
    QStringList fundet;
    for (const char* navn : {"LMin", "MAar", "KrAar", "Dage", "MIndtil", "KrIndtil"}) {
      fundet << test::NamedCell(ord, foerste, navn) << test::NamedCell(ord, total, navn);
    }
    QCOMPARE(fundet, (QStringList{"LMin: 14.142,137", "LMin: 28.284,274", "MAar: 7.433.107,249",
                                  "MAar: 14.866.214,497", "KrAar: 371.655.362,428", "KrAar: 743.310.724,857",
                                  "Dage: 36525", "Dage: ", "MIndtil: 743.819.841,792",
                                  "MIndtil: 1.487.639.683,583", "KrIndtil: 37.190.992.089,583",
                                  "KrIndtil: 74.381.984.179,167"}));
  }

  // A row without a known duration leaves its days and "so far" empty; the totals so far
  // are the known rows', and a note beneath the table says how many they are.
  void totalsSoFarCountOnlyRowsOfKnownDuration() {
    Raekker raekker = Ens(3, 50);
    raekker[1].varighed = Varighed::Ukendt();
    // Counted from 1 March 2025 to the day of printing, 12 March: 11 days.
    raekker[2].varighed = Varighed::Fra(std::chrono::year_month_day{std::chrono::year{2025}, std::chrono::March,
                                                                     std::chrono::day{1}});
    const QString pdf = Skriv(QStringLiteral("delvis.pdf"), MedListe(raekker));
    const QList<test::PdfWord> ord = test::PdfWordBoxes(pdf);
    const QRectF anden = *test::RowLine(ord, 2);
    QCOMPARE(test::NamedCell(ord, anden, "Dage") + QLatin1Char('|') + test::NamedCell(ord, anden, "MIndtil") +
                 QLatin1Char('|') + test::NamedCell(ord, anden, "KrIndtil"),
             QStringLiteral("Dage: |MIndtil: |KrIndtil: "));
    const QRectF tredje = *test::RowLine(ord, 3);
    QCOMPARE(test::NamedCell(ord, tredje, "Dage"), QStringLiteral("Dage: 11"));
    QCOMPARE(test::NamedCell(ord, tredje, "KrIndtil"), QStringLiteral("KrIndtil: 3.960,000"));
    // 10 + 11 days at 36,000 003 7… m³ and 360,000 037 0… kr. a day.
    const QRectF total = *test::TotalsLine(ord);
    QCOMPARE(test::NamedCell(ord, total, "MIndtil"), QStringLiteral("MIndtil: 756,000"));
    QCOMPARE(test::NamedCell(ord, total, "KrIndtil"), QStringLiteral("KrIndtil: 7.560,001"));
    QVERIFY2(test::PdfText(pdf).contains(QStringLiteral("varighed er kendt: 2 af 3.")), qPrintable(test::PdfText(pdf)));
  }

  // Every hole of a 25-leak list, on the page the layout puts it, measured on a 300 dpi
  // raster: its diameter from the ink of its square (the area of a disc) and from its
  // extent across and down, against d mm = d / 25.4 × 300 pixels; beside it, at its right
  // and level with its middle, "Nr. n" and its diameter.
  void everyHoleIsAtItsTrueSizeWithItsNumberBeside() {
    const std::int16_t diametre[] = {1000, 250, 50, 10, 1, 0, 333, 75, 1000, 5, 120, 20, 2,
                                     600,  44,  150, 8, 3, 90, 1000, 15, 500, 60, 7, 250};
    Raekker raekker;
    for (std::int16_t d : diametre) raekker.push_back(Laek(d));
    const Rapport r = MedListe(raekker);
    const std::vector<rapport::ListeSide> sider = rapport::ListensSider(r);
    const QString pdf = Skriv(QStringLiteral("huller.pdf"), r);
    QCOMPARE(Sider(pdf), static_cast<int>(sider.size()));
    QList<int> maalt;
    for (std::size_t s = 0; s < sider.size(); ++s) {
      const int side = static_cast<int>(s) + 1;
      QImage billede;
      QList<test::PdfWord> ord;
      for (const rapport::Stykke& hul : sider[s].stykker) {
        if (hul.navn != "Hul") continue;
        if (billede.isNull()) {
          billede = test::PdfAsImage(pdf, kDpi, side);
          ord = test::PdfWordBoxes(pdf, side);
        }
        const double d = diametre[hul.raekke] / 10.0;
        const double forventet = test::MmToPx(d, kDpi);
        // The hole's square and half a millimetre around it: the disc alone, nothing else inked.
        const QRect kvadrat = test::MmRect(hul.mm.left() - 0.5, hul.mm.top() - 0.5, d + 1, d + 1, kDpi);
        const test::Ink blaek = test::InkIn(billede, kvadrat);
        const double fraAreal = 2.0 * std::sqrt(blaek.amount / M_PI);
        const QString hvad = QStringLiteral("hole %1 (%2 mm) on page %3: %4 px expected, %5 px from the area, %6 x %7 px")
                                 .arg(hul.raekke + 1).arg(d).arg(side).arg(forventet, 0, 'f', 2)
                                 .arg(fraAreal, 0, 'f', 2).arg(blaek.width).arg(blaek.height);
        qInfo("%s", qPrintable(hvad));
        QVERIFY2(std::abs(fraAreal - forventet) <= 1.5, qPrintable(hvad));
        if (d >= 1.0) {
          QVERIFY2(std::abs(blaek.width - forventet) <= 1.5, qPrintable(hvad));
          QVERIFY2(std::abs(blaek.height - forventet) <= 1.5, qPrintable(hvad));
        }
        // "Nr. n" and "d mm" in the 20 mm at the disc's right, level with its middle.
        const QRectF ved = test::MmRectPt(hul.mm.right() + 0.5, hul.mm.center().y() - 5.0, 20.0, 10.0);
        QCOMPARE(test::WordsIn(ord, ved).join(QLatin1Char(' ')),
                 QStringLiteral("Nr. %1 %2 mm").arg(hul.raekke + 1).arg(QString::number(d).replace('.', ',')));
        maalt << hul.raekke;
      }
    }
    // Every hole but the one of 0 mm, once.
    std::sort(maalt.begin(), maalt.end());
    QList<int> forventet;
    for (int i = 0; i < 25; ++i) {
      if (diametre[i] > 0) forventet << i;
    }
    QCOMPARE(maalt, forventet);
  }

  void aLongPlaceStaysInItsColumn_data() {
    QTest::addColumn<QString>("sted");
    QTest::newRow("words") << QStringLiteral(
        "Kælder under trappen til baggården, ved den gamle stophane bag varmtvandsbeholderen, hvor "
        "røret går gennem muren til naboens kælder og videre ud under fortovet mod vandværkets stikledning");
    QTest::newRow("one long word") << QString(120, QLatin1Char('W'));
  }

  // The place wraps to at most three lines inside its column and ends elided; the diameter
  // beside it is exactly its figure.
  void aLongPlaceStaysInItsColumn() {
    QFETCH(QString, sted);
    Raekker raekker{Laek(50, 50, 1000, sted.toStdString()), Laek(50)};
    const QString pdf = Skriv(QStringLiteral("sted.pdf"), MedListe(raekker));
    const QList<test::PdfWord> ord = test::PdfWordBoxes(pdf);
    const QRectF foerste = *test::RowLine(ord, 1);
    const QRectF anden = *test::RowLine(ord, 2);
    const liste::Kolonne& k = liste::KolonneFor("Sted");
    QStringList fundet;
    for (const test::PdfWord& w : ord) {
      if (w.box.center().y() < foerste.top() || w.box.center().y() > anden.top()) continue;
      if (w.box.right() <= test::MmToPt(k.left) || w.box.left() >= test::MmToPt(k.left + k.width)) continue;
      QVERIFY2(w.box.left() >= test::MmToPt(k.left) - 0.5 && w.box.right() <= test::MmToPt(k.left + k.width) + 0.5,
               qPrintable(w.text + QStringLiteral(" crosses the place column's edge")));
      fundet << w.text;
    }
    QString tekst = fundet.join(QString());
    QVERIFY2(tekst.endsWith(QChar(0x2026)), qPrintable(tekst));
    tekst.chop(1);
    QVERIFY2(tekst.size() > 20 && QString(sted).remove(QLatin1Char(' ')).startsWith(tekst), qPrintable(tekst));
    // At most three lines of 3.5 mm.
    QVERIFY2(anden.top() - foerste.top() <= test::MmToPt(3 * liste::kLinje + liste::kRaekkeLuft) + 0.5,
             qPrintable(QString::number(anden.top() - foerste.top())));
    QCOMPARE(test::NamedCell(ord, foerste, "Diameter"), QStringLiteral("Diameter: 5"));
    // A site's name too long for its line is elided before the page's number.
    const QString langt = Skriv(QStringLiteral("stedsnavn.pdf"), MedListe(raekker, kDa, sted.toStdString()));
    const QList<test::PdfWord> hoved = test::PdfWordBoxes(langt);
    QVERIFY2(test::InPlace(hoved, liste::kStedsnavn).endsWith(QChar(0x2026)), qPrintable(test::InPlace(hoved, liste::kStedsnavn)));
    QCOMPARE(test::InPlace(hoved, liste::kSide), QStringLiteral("Side: Side 1 af 1"));
  }

  // The print dialog's page range: all pages by default, pages 2 to 3 when chosen.
  void printerPrintsEveryPageOrTheRangeChosen() {
    const Rapport r = MedListe(Ens(25, 1000));
    const QString alle = mappe_.filePath(QStringLiteral("alle.pdf"));
    const QString udvalg = mappe_.filePath(QStringLiteral("udvalg.pdf"));
    for (const QString& sti : {alle, udvalg}) {
      QPrinter p(QPrinter::HighResolution);
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(sti);
      IndstilPrinter(p);
      p.setResolution(600);
      if (sti == udvalg) {
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(2, 3);
      }
      UdskrivRapport(p, r);
    }
    QCOMPARE(Sider(alle), 14);
    QCOMPARE(Sider(udvalg), 2);
    QCOMPARE(test::InPlace(test::PdfWordBoxes(udvalg, 1), liste::kSide), QStringLiteral("Side: Side 2 af 14"));
    QCOMPARE(test::InPlace(test::PdfWordBoxes(udvalg, 2), liste::kSide), QStringLiteral("Side: Side 3 af 14"));
  }
};

VESPARO_TEST_MAIN(TestListReport)
#include "test_list_report.moc"
