// The control kinds the windows are made of: the focus shows on a flat text box and on a
// scroll bar, the note label and the pictograms read in a light and a dark colour scheme,
// and a window is centred in a work area wherever that lies on the desktop.
#include "tests/support/colour_schemes.h"
#include "tests/support/fail.h"
#include "tests/support/test_main.h"
#include "ui/platform/controls.h"
#include "ui/platform/screen.h"

#include <QPushButton>
#include <QStyle>

using namespace vesparo;

namespace {

// The darkest and the lightest pixel of an image: a text's ink and its field.
std::pair<QColor, QColor> MoerkesteOgLyseste(const QImage& billede) {
  QColor moerk = Qt::white, lys = Qt::black;
  for (int y = 0; y < billede.height(); ++y) {
    for (int x = 0; x < billede.width(); ++x) {
      const QColor c = billede.pixelColor(x, y);
      if (c.lightness() < moerk.lightness()) moerk = c;
      if (c.lightness() > lys.lightness()) lys = c;
    }
  }
  return {moerk, lys};
}

}  // namespace

class TestControls : public QObject {
  Q_OBJECT

  // A window with the control under test and a button that can take the focus from it. A
  // window that does not become active fails the calling test at the caller's line.
  std::unique_ptr<QWidget> vindue_;
  QPushButton* andet_ = nullptr;

  template <class T>
  T* IEtVindue(T* kontrol, QRect geometri, std::source_location where = std::source_location::current()) {
    kontrol->setGeometry(geometri);
    andet_ = new QPushButton(QStringLiteral("Andet"), vindue_.get());
    andet_->setGeometry(10, 100, 80, 24);
    vindue_->resize(300, 140);
    vindue_->show();
    vindue_->activateWindow();
    if (!QTest::qWaitForWindowActive(vindue_.get()))
      test::FailHere(QStringLiteral("the window with the %1 did not become active")
                         .arg(QString::fromLatin1(kontrol->metaObject()->className())),
                     where);
    return kontrol;
  }

 private slots:
  void init() { vindue_ = std::make_unique<QWidget>(); }
  void cleanup() {
    vindue_.reset();
    QApplication::setPalette(QPalette());
    SaetArbejdsomraadeForTest(std::nullopt);
  }

  // Unfocused, the box keeps its thin line in the dark shade around the field; with the
  // focus, a frame two pixels wide in the highlight colour takes its place.
  void flatTextBoxShowsTheFocus() {
    auto* boks = IEtVindue(new FladTekstboks(vindue_.get()), QRect(10, 10, 89, 19));
    boks->setText(QStringLiteral("131.400,014"));
    const QPalette& p = boks->palette();
    andet_->setFocus();
    QImage billede = boks->grab().toImage();
    QCOMPARE(billede.pixelColor(0, 9).rgb(), p.color(QPalette::Dark).rgb());
    QCOMPARE(billede.pixelColor(1, 9).rgb(), p.color(QPalette::Base).rgb());

    boks->setFocus(Qt::TabFocusReason);
    QVERIFY(boks->hasFocus());
    // Tab leaves the text unselected, so that a screen reader reads the box, not a
    // selection in it.
    QVERIFY(!boks->hasSelectedText());
    billede = boks->grab().toImage();
    for (const QPoint& punkt : {QPoint(0, 9), QPoint(1, 9), QPoint(44, 0), QPoint(44, 18), QPoint(88, 9)}) {
      QCOMPARE(billede.pixelColor(punkt).rgb(), p.color(QPalette::Highlight).rgb());
    }
    QVERIFY(boks->isReadOnly());
  }

  void scrollBarShowsTheFocus() {
    auto* bar = IEtVindue(new Rullebjaelke(vindue_.get()), QRect(10, 10, 225, 17));
    const QRgb fremhaevet = bar->palette().color(QPalette::Highlight).rgb();
    andet_->setFocus();
    const QImage uden = bar->grab().toImage();
    bar->setFocus(Qt::TabFocusReason);
    QVERIFY(bar->hasFocus());
    const QImage med = bar->grab().toImage();
    for (const QPoint& punkt : {QPoint(1, 8), QPoint(112, 1), QPoint(112, 15), QPoint(223, 8)}) {
      QVERIFY(uden.pixelColor(punkt).rgb() != fremhaevet);
      QCOMPARE(med.pixelColor(punkt).rgb(), fremhaevet);
    }
    // Inside the frame the bar is drawn as before.
    QCOMPARE(med.copy(3, 3, 219, 11), uden.copy(3, 3, 219, 11));
  }

  // A pictogram stands out from its background at 3 : 1 or more in every scheme; one whose
  // own colours would not is drawn in the scheme's text colour, and in the standard light
  // scheme every pictogram keeps its own look.
  void pictogramReadsOnItsBackground_data() {
    QTest::addColumn<QPalette>("palet");
    QTest::addColumn<QString>("fil");
    QTest::addColumn<bool>("egneFarver");
    const QPalette lys = QApplication::style()->standardPalette();
    QTest::newRow("tick, light") << lys << ":/info/tick.ico" << true;
    QTest::newRow("tick, dark") << test::DarkPalette() << ":/info/tick.ico" << false;
    QTest::newRow("question mark, light") << lys << ":/info/question.ico" << true;
    QTest::newRow("question mark, dark") << test::DarkPalette() << ":/info/question.ico" << true;
    QTest::newRow("exclamation mark, dark") << test::DarkPalette() << ":/info/exclamation.ico" << true;
  }
  void pictogramReadsOnItsBackground() {
    QFETCH(QPalette, palet);
    QFETCH(QString, fil);
    QFETCH(bool, egneFarver);
    QApplication::setPalette(palet);
    auto* piktogram = IEtVindue(new Piktogram(fil, vindue_.get()), QRect(10, 10, 32, 32));
    const QColor baggrund = vindue_->palette().color(QPalette::Window);
    const bool originaletLaeses = PiktogramKontrast(piktogram->Original().toImage(), baggrund) >= 3.0;
    QCOMPARE(originaletLaeses, egneFarver);
    QVERIFY(PiktogramKontrast(piktogram->pixmap().toImage(), baggrund) >= 3.0);
    QCOMPARE(piktogram->pixmap().toImage() == piktogram->Original().toImage(), egneFarver);
    if (!egneFarver) {
      // Back in the light scheme, with the window still open, it has its own colours again.
      QApplication::setPalette(QApplication::style()->standardPalette());
      QTRY_COMPARE(piktogram->pixmap().toImage(), piktogram->Original().toImage());
    }
  }

  // The note's field and text are a pair of the scheme: white and black in the standard
  // light scheme, and still far apart in a dark one.
  void noteLabelReadsInEveryScheme_data() {
    QTest::addColumn<bool>("moerk");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void noteLabelReadsInEveryScheme() {
    QFETCH(bool, moerk);
    if (moerk) QApplication::setPalette(test::DarkPalette());
    auto* note = IEtVindue(new NoteEtiket(QStringLiteral("Lækagehullets størrelse skal kalibreres."),
                                          vindue_.get()),
                           QRect(10, 10, 169, 33));
    const QPalette& p = vindue_->palette();
    const QImage billede = note->grab().toImage();
    QCOMPARE(billede.pixelColor(note->width() - 3, note->height() - 3).rgb(), p.color(QPalette::Base).rgb());
    const auto [blaek, felt] = MoerkesteOgLyseste(billede.copy(2, 2, note->width() - 4, note->height() - 4));
    const QColor tekst = moerk ? felt : blaek;
    const QColor bag = moerk ? blaek : felt;
    QCOMPARE(tekst.rgb(), p.color(QPalette::Text).rgb());
    QCOMPARE(bag.rgb(), p.color(QPalette::Base).rgb());
    QVERIFY2(Kontrast(tekst, bag) >= 4.5, qPrintable(QString::number(Kontrast(tekst, bag))));
    if (!moerk) {
      QCOMPARE(bag.rgb(), QColor(Qt::white).rgb());
      QCOMPARE(tekst.rgb(), QColor(Qt::black).rgb());
    }
  }

  // A design's fixed black text stays black on a light window and gives way to the
  // scheme's text colour where black would not read.
  void fixedTextColourGivesWayWhereItWouldNotRead_data() {
    QTest::addColumn<QColor>("baggrund");
    QTest::addColumn<QColor>("forventet");
    const QColor sort(Qt::black), systemets(0xee, 0xee, 0xee);
    QTest::newRow("light grey window") << QColor(0xef, 0xef, 0xef) << sort;
    QTest::newRow("white") << QColor(Qt::white) << sort;
    QTest::newRow("dark grey window") << QColor(0x35, 0x35, 0x35) << systemets;
    QTest::newRow("mid grey, just under 4.5 : 1") << QColor(0x70, 0x70, 0x70) << systemets;
  }
  void fixedTextColourGivesWayWhereItWouldNotRead() {
    QFETCH(QColor, baggrund);
    QFETCH(QColor, forventet);
    QCOMPARE(LaesbarTekstfarve(Qt::black, baggrund, QColor(0xee, 0xee, 0xee)), forventet);
  }

  void contrastRatio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("forhold");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
    QTest::newRow("grey 767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
  }
  void contrastRatio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, forhold);
    QVERIFY2(qAbs(Kontrast(a, b) - forhold) < 0.01, qPrintable(QString::number(Kontrast(a, b))));
    QCOMPARE(Kontrast(a, b), Kontrast(b, a));
  }

  // Centred in the work area, its origin included: a primary screen right of or above
  // another one starts away from 0,0.
  void centredInTheWorkArea_data() {
    QTest::addColumn<QRect>("omraade");
    QTest::addColumn<QSize>("ydre");
    QTest::addColumn<QPoint>("hjoerne");
    QTest::newRow("at the origin") << QRect(0, 0, 1024, 768) << QSize(638, 250) << QPoint(193, 259);
    QTest::newRow("right of another screen") << QRect(1280, 0, 1024, 768) << QSize(638, 250) << QPoint(1473, 259);
    QTest::newRow("below a top panel") << QRect(0, 32, 1920, 1048) << QSize(520, 500) << QPoint(700, 306);
    QTest::newRow("a third screen, down and right") << QRect(2560, 1440, 1280, 1024) << QSize(388, 385)
                                                    << QPoint(3006, 1759);
  }
  void centredInTheWorkArea() {
    QFETCH(QRect, omraade);
    QFETCH(QSize, ydre);
    QFETCH(QPoint, hjoerne);
    QCOMPARE(CentreretPosition(omraade, ydre), hjoerne);

    // The window helper uses it with the work area of the window's screen.
    SaetArbejdsomraadeForTest(omraade);
    vindue_->resize(ydre);
    CentrerVedFoersteVisning(vindue_.get());
    vindue_->show();
    QVERIFY(QTest::qWaitForWindowExposed(vindue_.get()));
    const QPoint d = vindue_->frameGeometry().center() - omraade.center();
    QVERIFY2(qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2 off").arg(d.x()).arg(d.y())));
  }
};

VESPARO_TEST_MAIN(TestControls)
#include "test_controls.moc"
