// The application object: its handler of unexpected errors (an exception from an event
// handler is shown to the user once and ends the program with exit code 1, instead of
// unwinding through the event loop), the toolkit's own texts in Danish whatever the
// language, and the opener of the links' addresses that tells the user when the desktop
// has no program for an address.
#include "tests/support/message_catcher.h"
#include "tests/support/test_main.h"
#include "ui/platform/application.h"
#include "ui/platform/controls.h"
#include "ui/platform/hyperlink_label.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr char kStartfejlFlag[] = "--koer-med-startfejl";

// Opens the widget's context menu as a right click does and returns its entries as the
// user reads them (without the mnemonic marks and shortcuts); the menu is closed again.
QStringList KontekstMenu(QWidget* w) {
  QStringList tekster;
  // A scroll bar runs its menu in a loop of its own, a text box pops it up and returns.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) tekster << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    menu->close();
  });
  const QPoint p(5, 5);
  QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
  QApplication::sendEvent(w, &e);
  QTest::qWait(20);
  return tekster;
}

// A stand-in for the desktop's xdg-open, first (and alone) on PATH: it writes the address
// it gets into a file and ends with the status the test chooses.
struct XdgOpenAttrap {
  QTemporaryDir mappe;
  QString logfil() const { return mappe.filePath(QStringLiteral("aabnet")); }
  bool lav(int status) {
    QFile f(mappe.filePath(QStringLiteral("xdg-open")));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
                .arg(logfil())
                .arg(status)
                .toUtf8());
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString aabnet() const {
    QFile f(logfil());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
  }
};

}  // namespace

class TestApplication : public QObject {
  Q_OBJECT

 private slots:
  void toolkitTextsAreDanish_data() {
    QTest::addColumn<QString>("kontrol");
    QTest::addColumn<QStringList>("tekster");
    QTest::newRow("text box") << "tekstboks" << QStringList{"Kopiér", "Markér alt"};
    QTest::newRow("scroll bar") << "rullebjaelke" << QStringList{"Rul her"};
  }
  void toolkitTextsAreDanish() {
    QFETCH(QString, kontrol);
    QFETCH(QStringList, tekster);
    // The program's own text box and scroll bar, as the windows show them.
    std::unique_ptr<QWidget> w;
    if (kontrol == QLatin1String("tekstboks")) {
      auto* boks = new vesparo::FladTekstboks(nullptr);
      boks->setText(QStringLiteral("12,345"));
      w.reset(boks);
    } else {
      w.reset(new vesparo::Rullebjaelke(nullptr));
    }
    w->resize(200, 20);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QStringList menu = KontekstMenu(w.get());
    for (const QString& t : tekster) QVERIFY2(menu.contains(t), qPrintable(menu.join(QLatin1String(" | "))));
  }

  void withoutTheTranslationTheTextsStayEnglish() {
    QTemporaryDir tom;
    QTranslator oversaetter;
    QVERIFY(!vesparo::VesparoApplication::IndlaesQtsDanskeTekster(oversaetter, tom.path()));
    QVERIFY(oversaetter.isEmpty());
    QVERIFY(vesparo::VesparoApplication::IndlaesQtsDanskeTekster(oversaetter,
                                                                  vesparo::VesparoApplication::QtsOversaettelser()));
    QCOMPARE(oversaetter.translate("QLineEdit", "Select All"), QStringLiteral("Markér alt"));
  }

  void aLinkTellsWhenNoProgramCanOpenIt_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("status");  // of xdg-open; -1: there is no xdg-open at all
    QTest::addColumn<QString>("besked");
    QTest::newRow("web page opened") << "https://www.example.com" << 0 << QString();
    QTest::newRow("mail program opened") << "mailto:info@example.com" << 0 << QString();
    QTest::newRow("no mail program (no method available)")
        << "mailto:info@example.com" << 3
        << "Der er intet mailprogram på denne computer, som kan skrive til adressen:\ninfo@example.com";
    QTest::newRow("the desktop's tool found no browser")
        << "https://www.example.com" << 4
        << "Der er ingen webbrowser på denne computer, som kan åbne adressen:\nhttps://www.example.com";
    QTest::newRow("no xdg-open and no browser")
        << "https://www.example.com" << -1
        << "Der er ingen webbrowser på denne computer, som kan åbne adressen:\nhttps://www.example.com";
  }
  void aLinkTellsWhenNoProgramCanOpenIt() {
    QFETCH(QString, url);
    QFETCH(int, status);
    QFETCH(QString, besked);
    XdgOpenAttrap attrap;
    QVERIFY(attrap.mappe.isValid());
    if (status >= 0) QVERIFY(attrap.lav(status));
    // Nothing but the stand-in can be found: no real browser or mail program is started.
    const QByteArray sti = qgetenv("PATH");
    const auto tilbage = qScopeGuard([&] { qputenv("PATH", sti); });
    qputenv("PATH", attrap.mappe.path().toLocal8Bit());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    vesparo::test::MessageCatcher catcher;

    vesparo::HyperlinkLabel link;
    link.SaetCaption(QStringLiteral("adresse"));
    link.SaetUrl(url);
    link.resize(120, 15);
    link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&link));
    QTest::mouseClick(&link, Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));

    if (status >= 0) QTRY_COMPARE(attrap.aabnet(), QUrl(url).toString(QUrl::FullyEncoded));
    if (besked.isEmpty()) {
      QTest::qWait(300);  // time for xdg-open's status to arrive
      QCOMPARE(catcher.count(), 0);
    } else {
      QTRY_COMPARE(catcher.count(), 1);
      QCOMPARE(catcher.messages().first().text, besked);
      QCOMPARE(catcher.messages().first().title, QStringLiteral("Vesparo"));
    }
  }

  // Last: after an error the application is on its way out, and no modal loop runs any more.
  void anExceptionInAHandlerIsReportedAndEndsTheLoop() {
    vesparo::test::MessageCatcher catcher;
    QObject modtager;
    QTimer::singleShot(0, &modtager, [] { throw std::runtime_error("regnefejl i testen"); });
    // A second event after the error must not be handled any more.
    bool senere = false;
    QTimer::singleShot(200, &modtager, [&] { senere = true; });
    QCOMPARE(QApplication::exec(), 1);
    QCOMPARE(catcher.count(), 1);
    const auto& m = catcher.messages().first();
    QVERIFY(m.text.startsWith(QStringLiteral("Der opstod en uventet fejl, og Vesparo må lukke.")));
    QVERIFY(m.text.contains(QStringLiteral("regnefejl i testen")));
    QCOMPARE(m.title, QStringLiteral("Vesparo"));
    QCOMPARE(m.icon, QMessageBox::Warning);
    QVERIFY(!senere);
  }

  // The application reports one error per run, and the function before this one has used
  // that report up; so the start is tried in a run of this program of its own, whose
  // application has reported nothing yet, whatever ran here before.
  void anExceptionWhileStartingIsReportedToo() {
    QProcess barn;
    barn.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStartfejlFlag)});
    QVERIFY(barn.waitForFinished(60000));
    const QByteArray fejl = barn.readAllStandardError();
    QVERIFY2(barn.exitStatus() == QProcess::NormalExit && barn.exitCode() == 0, fejl.constData());
    const QJsonObject svar = QJsonDocument::fromJson(barn.readAllStandardOutput()).object();
    QCOMPARE(svar.value(QStringLiteral("kode")).toInt(-1), 1);
    // The box was shown, once, and closed inside Koer: the start never reached the loop.
    const QJsonArray beskeder = svar.value(QStringLiteral("beskeder")).toArray();
    QCOMPARE(beskeder.size(), 1);
    const QJsonObject m = beskeder.first().toObject();
    const QString tekst = m.value(QStringLiteral("tekst")).toString();
    QVERIFY2(tekst.startsWith(QStringLiteral("Der opstod en uventet fejl, og Vesparo må lukke.")), qPrintable(tekst));
    QVERIFY2(tekst.contains(QStringLiteral("start mislykkedes")), qPrintable(tekst));
    QCOMPARE(m.value(QStringLiteral("titel")).toString(), QStringLiteral("Vesparo"));
    QCOMPARE(m.value(QStringLiteral("ikon")).toInt(), int(QMessageBox::Warning));
  }
};

// The run of its own that anExceptionWhileStartingIsReportedToo starts: Koer with a start
// that throws, and on standard output what it returned and the message boxes it showed.
int KoerMedStartfejl(vesparo::VesparoApplication& app) {
  vesparo::test::MessageCatcher catcher;
  const int kode = app.Koer([] { throw std::logic_error("start mislykkedes"); });
  QJsonArray beskeder;
  for (const auto& m : catcher.messages()) {
    beskeder.append(QJsonObject{{QStringLiteral("titel"), m.title},
                                {QStringLiteral("tekst"), m.text},
                                {QStringLiteral("ikon"), int(m.icon)}});
  }
  const QJsonObject svar{{QStringLiteral("kode"), kode}, {QStringLiteral("beskeder"), beskeder}};
  std::fputs(QJsonDocument(svar).toJson(QJsonDocument::Compact).constData(), stdout);
  return 0;
}

int main(int argc, char** argv) {
  const bool startfejl = argc > 1 && qstrcmp(argv[1], kStartfejlFlag) == 0;
  vesparo::test::PrepareTestEnvironment();
  vesparo::VesparoApplication app(argc, argv);
  if (startfejl) return KoerMedStartfejl(app);
  TestApplication tc;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&tc, argc, argv);
}

#include "test_application.moc"
