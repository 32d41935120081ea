// The leak report's page, read back from the PDF as a reader would with poppler's tools:
// every figure as the main window writes it, in its place on the page, in Danish and English
// number formats; A4 with real, embedded text and the document's title and creator; the hole
// and the scale bar at their true size on a 300 dpi raster, in the PDF and on a printer's
// page at several resolutions; and a file that cannot be written gives a message and leaves
// nothing behind.
#include "tests/support/fail.h"
#include "tests/support/full_disk.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/read_only.h"
#include "tests/support/test_main.h"
#include "tests/ui/report/report_page.h"
#include "ui/report/leak_report.h"
#include "ui/report/report_layout.h"
#include "vesparo_version.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace vesparo;

namespace {

const Separators kDa{",", "."};
const Separators kEn{".", ","};
const QDateTime kTidspunkt(QDate(2025, 3, 12), QTime(14, 5));
constexpr int kDpi = 300;

Rapport Af(std::int16_t d, std::int16_t b, std::int16_t p, const Separators& sep) {
  return Rapport{BeregnTab(d, b, p), sep, kTidspunkt};
}

// The sixteen texts of the main window's boxes in their order (TextØ, TextBar,
// TextKrPerKubik, TextAreal, then TextLSek to TextKrAr), as it shows them.
using Boksetekster = QStringList;

}  // namespace

class TestLeakReport : public QObject {
  Q_OBJECT

  QTemporaryDir mappe_;

  QString Skriv(const QString& navn, const Rapport& r) { return test::WritePdf(mappe_.filePath(navn), r); }

  QStringList Indhold(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

 private slots:
  void everyFigureIsInItsPlaceOnceAsTheWindowShowsIt_data() {
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<bool>("dansk");
    QTest::addColumn<Boksetekster>("tekster");
    QTest::newRow("start, Danish") << 50 << 50 << 1000 << true
        << Boksetekster{"5", "5", "10", "19,635", "0,417", "0,004", "25,000", "0,250", "1,500",
                        "15,000", "36,000", "360,000", "1.095,000", "10.950,001", "13.140,001",
                        "131.400,014"};
    QTest::newRow("start, English") << 50 << 50 << 1000 << false
        << Boksetekster{"5", "5", "10", "19.635", "0.417", "0.004", "25.000", "0.250", "1.500",
                        "15.000", "36.000", "360.000", "1,095.000", "10,950.001", "13,140.001",
                        "131,400.014"};
    QTest::newRow("largest, Danish") << 1000 << 100 << 5000 << true
        << Boksetekster{"100", "10", "50", "7.853,982", "235,702", "11,785", "14.142,137",
                        "707,107", "848,528", "42.426,411", "20.364,677", "1.018.233,870",
                        "619.425,604", "30.971.280,202", "7.433.107,249", "371.655.362,428"};
    QTest::newRow("smallest steps, English") << 1 << 1 << 1 << false
        << Boksetekster{"0.1", "0.1", "0.01", "0.008", "0.000", "0.000", "0.001", "0.000",
                        "0.000", "0.000", "0.002", "0.000", "0.062", "0.001", "0.743",
                        "0.007"};
  }

  // By position: each figure in its own element's rectangle, once, in the row's number
  // format; every fixed text in its rectangle; nothing where the layout puts nothing.
  void everyFigureIsInItsPlaceOnceAsTheWindowShowsIt() {
    QFETCH(int, d);
    QFETCH(int, b);
    QFETCH(int, p);
    QFETCH(bool, dansk);
    QFETCH(Boksetekster, tekster);
    const Rapport r = Af(static_cast<std::int16_t>(d), static_cast<std::int16_t>(b),
                         static_cast<std::int16_t>(p), dansk ? kDa : kEn);
    const QList<test::PdfWord> ord = test::PdfWordBoxes(Skriv(QStringLiteral("tal.pdf"), r));
    QVERIFY2(!ord.isEmpty(), "pdftotext found no text");
    QCOMPARE(test::FiguresInPlace(ord), test::FiguresExpected(tekster));
    QCOMPARE(test::FixedTextsOutOfPlace(ord).join(QLatin1Char('\n')), QString());
    QCOMPARE(test::WordsOutsideEveryElement(ord).join(QLatin1Char(' ')), QString());

    // The texts that get their values as the page is drawn: the moment of printing in the
    // system's (Danish) short formats, the program's version, and the K-factor and the head
    // per bar in the same number format as the figures.
    QCOMPARE(test::InPlace(ord, QStringLiteral("Udskrevet")),
             QStringLiteral("Udskrevet: Udskrevet 12.03.2025 kl. 14.05"));
    QCOMPARE(test::InPlace(ord, QStringLiteral("Version")),
             QStringLiteral("Version: Vesparo version ") + QString::fromLatin1(kVersion));
    const QString grundlag = test::InPlace(ord, QStringLiteral("Grundlag"));
    QVERIFY2(grundlag.contains(dansk ? QStringLiteral("svarer til 10,2 m vandsøjle")
                                     : QStringLiteral("svarer til 10.2 m vandsøjle")),
             qPrintable(grundlag));
    QVERIFY2(grundlag.contains(dansk ? QStringLiteral("Vesparo til: 0,02971487. Prisen")
                                     : QStringLiteral("Vesparo til: 0.02971487. Prisen")),
             qPrintable(grundlag));
  }

  void pageIsA4WithRealEmbeddedTextTitleAndCreator() {
    const QString pdf = Skriv(QStringLiteral("a4.pdf"), Af(50, 50, 1000, kDa));
    const QMap<QString, QString> info = test::PdfInfo(pdf);
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY2(info.value(QStringLiteral("Page size")).contains(QStringLiteral("(A4)")),
             qPrintable(info.value(QStringLiteral("Page size"))));
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Vandtab ved lækage"));
    QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("Vesparo ") + QString::fromLatin1(kVersion));

    const QList<test::PdfFont> skrifter = test::PdfFonts(pdf);
    QVERIFY(!skrifter.isEmpty());
    for (const test::PdfFont& s : skrifter) {
      QVERIFY2(s.embedded, qPrintable(s.name + " is not embedded"));
      QVERIFY2(s.name.contains(QStringLiteral("Liberation")), qPrintable(s.name));
    }
  }

  // The hole's square on a 300 dpi raster: the circle's diameter from the ink it holds (the
  // area of a disc, which also measures a hole smaller than a pixel) and from its extent
  // across and down.
  void holeIsAtItsTrueSize_data() {
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("printer");
    QTest::addColumn<int>("printerDpi");
    QTest::newRow("0 mm, PDF") << 0 << false << 0;
    QTest::newRow("0.1 mm, PDF") << 1 << false << 0;
    QTest::newRow("25.0 mm, PDF") << 250 << false << 0;
    QTest::newRow("100.0 mm, PDF") << 1000 << false << 0;
    // The printed page: the same page on a printer of its own resolution.
    for (int dpi : {300, 600, 1200}) {
      QTest::addRow("25.0 mm, printer at %d dpi", dpi) << 250 << true << dpi;
    }
    QTest::addRow("100.0 mm, printer at 600 dpi") << 1000 << true << 600;
  }

  void holeIsAtItsTrueSize() {
    QFETCH(int, d);
    QFETCH(bool, printer);
    QFETCH(int, printerDpi);
    const Rapport r = Af(static_cast<std::int16_t>(d), 50, 1000, kDa);
    QString pdf;
    if (printer) {
      pdf = mappe_.filePath(QStringLiteral("printer.pdf"));
      QPrinter p(QPrinter::HighResolution);
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      IndstilPrinter(p);
      p.setResolution(printerDpi);
      UdskrivRapport(p, r);
    } else {
      pdf = Skriv(QStringLiteral("hul.pdf"), r);
    }
    const QImage side = test::PdfAsImage(pdf, kDpi);
    QVERIFY(!side.isNull());

    using namespace rapport;
    const QRect kvadrat = test::MmRect(kHulLeft, kHulTop, kHulSide, kHulSide, kDpi);
    const double forventet = test::MmToPx(d / 10.0, kDpi);
    if (d == 0) {
      // No circle: the square holds only the text that says so, across its middle.
      QVERIFY(test::PdfText(pdf).contains(QStringLiteral("Hullets diameter er 0 mm")));
      const QRect over = test::MmRect(kHulLeft, kHulTop, kHulSide, kHulSide / 2 - 6, kDpi);
      const QRect under = test::MmRect(kHulLeft, kHulTop + kHulSide / 2 + 6, kHulSide, kHulSide / 2 - 6, kDpi);
      QCOMPARE(test::InkIn(side, over).amount, 0.0);
      QCOMPARE(test::InkIn(side, under).amount, 0.0);
      return;
    }
    const test::Ink blaek = test::InkIn(side, kvadrat);
    const double fraAreal = 2.0 * std::sqrt(blaek.amount / M_PI);
    qInfo("%.1f mm: %.2f px expected, %.2f px from the area, %d x %d px across and down (%.3f mm)",
          d / 10.0, forventet, fraAreal, blaek.width, blaek.height, fraAreal / kDpi * 25.4);
    QVERIFY2(std::abs(fraAreal - forventet) <= 1.0, qPrintable(QString::number(fraAreal)));
    if (d >= 10) {
      QVERIFY2(std::abs(blaek.width - forventet) <= 1.0, qPrintable(QString::number(blaek.width)));
      QVERIFY2(std::abs(blaek.height - forventet) <= 1.0, qPrintable(QString::number(blaek.height)));
    }
  }

  void scaleBarIsTenMillimetres() {
    const QImage side = test::PdfAsImage(Skriv(QStringLiteral("skala.pdf"), Af(250, 50, 1000, kDa)), kDpi);
    QVERIFY(!side.isNull());
    const rapport::Element& bar = *std::find_if(
        std::begin(rapport::kElementer), std::end(rapport::kElementer),
        [](const rapport::Element& e) { return e.art == rapport::Elementart::Maalestok; });
    // The bar's middle row, from a little before it to a little after it.
    const double midte = bar.top + bar.height / 2;
    const QRect raekke = test::MmRect(bar.left - 2, midte, bar.width + 4, 0.01, kDpi);
    const test::Ink blaek = test::InkIn(side, QRect(raekke.left(), raekke.top(), raekke.width(), 1));
    const double forventet = test::MmToPx(10.0, kDpi);
    qInfo("scale bar: %.2f px expected, %.2f px of ink, %d px at least half dark (%.3f mm)",
          forventet, blaek.amount, blaek.width, blaek.amount / kDpi * 25.4);
    QVERIFY2(std::abs(blaek.amount - forventet) <= 1.0, qPrintable(QString::number(blaek.amount)));
    QVERIFY2(std::abs(blaek.width - forventet) <= 1.0, qPrintable(QString::number(blaek.width)));
  }

  void savingReplacesAFileWhole() {
    const QString sti = mappe_.filePath(QStringLiteral("gemt.pdf"));
    QCOMPARE(GemRapport(sti, Af(50, 50, 1000, kDa)), QString());
    QCOMPARE(GemRapport(sti, Af(1000, 100, 5000, kDa)), QString());
    QFile f(sti);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    QVERIFY(data.startsWith("%PDF-"));
    QVERIFY(data.trimmed().endsWith("%%EOF"));
    QCOMPARE(test::InPlace(test::PdfWordBoxes(sti), QStringLiteral("TextKrAr")),
             QStringLiteral("TextKrAr: 371.655.362,428"));
    QCOMPARE(Indhold(mappe_.path()).filter(QStringLiteral(".tmp")), QStringList());
  }

  void aFileThatCannotBeWrittenGivesAMessageAndLeavesNothing_data() {
    QTest::addColumn<QString>("hvordan");
    QTest::addColumn<QString>("grund");
    QTest::newRow("read-only folder") << "skrivebeskyttet" << "skrivebeskyttet";
    QTest::newRow("read-only file") << "skrivebeskyttet fil" << "skrivebeskyttet";
    QTest::newRow("a folder by that name") << "mappe" << "mappe med det navn";
    QTest::newRow("no such folder") << "ingen mappe" << "Mappen findes ikke";
    QTest::newRow("full disk") << "fuld" << "ikke plads nok";
  }

  void aFileThatCannotBeWrittenGivesAMessageAndLeavesNothing() {
    QFETCH(QString, hvordan);
    QFETCH(QString, grund);
    QTemporaryDir folder;
    QString sti = folder.filePath(QStringLiteral("Vandtab 2025-03-12.pdf"));
    const QByteArray gammelt = "et ældre dokument";
    if (hvordan == "skrivebeskyttet fil" || hvordan == "fuld") {
      QFile f(sti);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(gammelt);
    }
    if (hvordan == "mappe") QVERIFY(QDir().mkdir(sti));
    if (hvordan == "ingen mappe") sti = folder.filePath(QStringLiteral("findes ikke/Vandtab.pdf"));
    const bool skrivebeskyttet = hvordan.startsWith(QStringLiteral("skrivebeskyttet"));
    const QString maal = hvordan == "skrivebeskyttet" ? folder.path() : sti;
    if (skrivebeskyttet && !test::MakeReadOnly(maal, hvordan == "skrivebeskyttet"))
      VESPARO_SKIP_OR_FAIL_IN_CI("nothing can be made read-only here", test::kToMakeReadOnly);
    const auto tilbage = qScopeGuard([&] {
      if (skrivebeskyttet) test::MakeWritable(maal, hvordan == "skrivebeskyttet");
    });
    const QStringList foer = Indhold(folder.path());

    QString besked;
    if (hvordan == "fuld") {
      const test::FullDisk fuld(4096);
      QVERIFY(fuld.ok());
      besked = GemRapport(sti, Af(50, 50, 1000, kDa));
    } else {
      besked = GemRapport(sti, Af(50, 50, 1000, kDa));
    }

    QVERIFY2(besked.contains(QStringLiteral("kunne ikke gemmes")), qPrintable(besked));
    QVERIFY2(besked.contains(sti), qPrintable(besked));
    QVERIFY2(besked.contains(grund), qPrintable(besked));
    QCOMPARE(Indhold(folder.path()), foer);
    if (hvordan == "skrivebeskyttet fil" || hvordan == "fuld") {
      QFile f(sti);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), gammelt);
    }
  }
};

VESPARO_TEST_MAIN(TestLeakReport)
#include "test_leak_report.moc"
