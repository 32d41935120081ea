// The hyperlink label: caption and hot caption, pointing hand, a click or Enter or Space
// that hands the address to the desktop's handler, and the focus frame.
#include "tests/support/test_main.h"
#include "tests/support/url_catcher.h"
#include "ui/platform/hyperlink_label.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QUrl>

using vesparo::HyperlinkLabel;

using vesparo::test::UrlCatcher;

// The catcher is shared by every test; its handlers are set once per run, and init empties its
// list so that each test sees only the addresses it opened itself.
class TestHyperlinkLabel : public QObject {
  Q_OBJECT

  UrlCatcher opfanger_;

 private slots:
  // With these handlers, an address the desktop is asked to open goes to the catcher's Open slot,
  // so no browser or mail program starts; this must happen before the first test clicks.
  void initTestCase() {
    // The desktop's handlers stand in for the browser and the mail program.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opfanger_, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &opfanger_, "Open");
  }
  // The handlers are removed before the test object, and the catcher with it, is destroyed.
  void cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
  }
  void init() { opfanger_.opened.clear(); }

  void clickOpensTheUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("web") << "https://www.example.com";
    QTest::newRow("mail") << "mailto:info@example.com";
  }
  void clickOpensTheUrl() {
    QFETCH(QString, url);
    HyperlinkLabel link;
    link.SaetCaption(QStringLiteral("tekst"));
    link.SaetUrl(url);
    link.resize(120, 15);
    link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&link));
    // (10, 7) lies inside the 120 × 15 label, so press and release fall on the link.
    QTest::mouseClick(&link, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
    // Exactly one address, equal to the row's: a second open or a changed address fails.
    QCOMPARE(opfanger_.opened, QList<QUrl>{QUrl(url)});
  }

  void releaseOutsideOrOtherButtonOpensNothing() {
    HyperlinkLabel link;
    link.SaetUrl(QStringLiteral("https://www.example.com"));
    link.resize(120, 15);
    link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&link));
    // The press is on the link, but the release at x = 200 lies beyond its 120 pixels, so this is
    // no click; the right-button click that follows is inside but with the wrong button.
    QTest::mousePress(&link, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
    QTest::mouseRelease(&link, Qt::LeftButton, Qt::NoModifier, QPoint(200, 7));
    QTest::mouseClick(&link, Qt::RightButton, Qt::NoModifier, QPoint(10, 7));
    QVERIFY(opfanger_.opened.isEmpty());
  }

  void hotCaptionAndFontWhileThePointerIsOver() {
    HyperlinkLabel link;
    QFont normal = link.font();
    normal.setPixelSize(10);
    QFont hot = normal;
    hot.setBold(true);
    link.setFont(normal);
    link.SaetFontHot(hot);
    link.SaetCaption(QStringLiteral("info@example.com"));
    link.SaetCaptionHot(QStringLiteral("skriv til os"));
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link.VistTekst(), QStringLiteral("info@example.com"));
    // The enter event is sent straight to the label, so the result does not depend on where the
    // real pointer is on the screen.
    QEnterEvent ind(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&link, &ind);
    QVERIFY(link.ErHot());
    QCOMPARE(link.VistTekst(), QStringLiteral("skriv til os"));
    QEvent ud(QEvent::Leave);
    QApplication::sendEvent(&link, &ud);
    QVERIFY(!link.ErHot());
    QCOMPARE(link.VistTekst(), QStringLiteral("info@example.com"));
  }

  // A keyboard user reaches the link with Tab and opens it with Enter or Space; other keys
  // open nothing.
  void keysOpenTheUrl_data() {
    QTest::addColumn<int>("tast");
    QTest::addColumn<bool>("aabner");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
    QTest::newRow("Down") << int(Qt::Key_Down) << false;
  }
  void keysOpenTheUrl() {
    QFETCH(int, tast);
    QFETCH(bool, aabner);
    HyperlinkLabel link;
    link.SaetUrl(QStringLiteral("https://www.example.com"));
    // StrongFocus lets both Tab and a click give the link the focus.
    QCOMPARE(link.focusPolicy(), Qt::StrongFocus);
    // The label is never shown; keyClick delivers the key to it directly.
    QTest::keyClick(&link, Qt::Key(tast));
    QCOMPARE(opfanger_.opened.size(), aabner ? 1 : 0);
  }

  // With the focus, a frame in the highlight colour runs round the link, as round the text
  // boxes; without it, the link looks as it always did.
  void theFocusShowsAsAFrame() {
    QWidget vindue;
    auto* link = new HyperlinkLabel(&vindue);
    link->SaetCaption(QStringLiteral("info@example.com"));
    link->setGeometry(10, 10, 106, 15);
    auto* andet = new HyperlinkLabel(&vindue);
    andet->setGeometry(10, 40, 106, 15);
    vindue.resize(140, 70);
    vindue.show();
    vindue.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&vindue));
    const QRgb fremhaevet = link->palette().color(QPalette::Highlight).rgb();
    // The other link takes the focus first, so that the first image shows the link unfocused.
    andet->setFocus();
    const QImage uden = link->grab().toImage();
    link->setFocus(Qt::TabFocusReason);
    QVERIFY(link->hasFocus());
    const QImage med = link->grab().toImage();
    // These points are the middles of the four edges of the 106 × 15 link: x = 53 is half its
    // width, y = 7 about half its height.
    for (const QPoint& punkt : {QPoint(0, 7), QPoint(53, 0), QPoint(53, 14), QPoint(105, 7)}) {
      QVERIFY(uden.pixelColor(punkt).rgb() != fremhaevet);
      QCOMPARE(med.pixelColor(punkt).rgb(), fremhaevet);
    }
  }
};

VESPARO_TEST_MAIN(TestHyperlinkLabel)
#include "test_hyperlink_label.moc"
