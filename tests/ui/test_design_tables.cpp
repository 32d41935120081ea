// Every window's design tables against the windows built from them: the window holds each
// control of its table once, named as the table names it, inside the container the table
// gives. The compiler already refuses a table with a wrong name (VESPARO_KENDTE_NAVNE in
// each layout header); the last test shows that the checks behind it find each kind of
// mistake. The windows are the registry's (tests/support/window_registry.h), opened as
// their menu entries open them; Qt's own dialogs have no table and none of the program's
// controls.
#include "tests/support/main_window.h"
#include "tests/support/test_main.h"
#include "tests/support/window_registry.h"
#include "tests/support/windows.h"
#include "ui/platform/circle_shape.h"
#include "ui/platform/controls.h"
#include "ui/platform/hyperlink_label.h"
#include "ui/platform/status_bar.h"
#include "ui/platform/window_design.h"

#include <optional>

using namespace vesparo;

namespace {

QString Tekst(std::string_view navn) { return QString::fromUtf8(navn.data(), qsizetype(navn.size())); }

// A right table, and tables with one mistake of each kind the checks must find.
constexpr Kontrol kRigtig[] = {
    {"FrameØ", Art::Ramme, kVindue, "", 0, 0, 100, 100},
    {"HScrollØ", Art::Rullebjaelke, "FrameØ", "", 0, 0, 10, 10},
};
constexpr Kontrol kStavefejl[] = {
    {"FrameØ", Art::Ramme, kVindue, "", 0, 0, 100, 100},
    {"TextØ", Art::Tekstboks, "FrameOe", "", 0, 0, 10, 10},
};
constexpr Kontrol kForTidlig[] = {
    {"TextØ", Art::Tekstboks, "FrameØ", "", 0, 0, 10, 10},
    {"FrameØ", Art::Ramme, kVindue, "", 0, 0, 100, 100},
};
constexpr Kontrol kIMedlem[] = {
    Kontrol{"Frame1", Art::Ramme, kVindue, "", 0, 0, 100, 100}.MedIndeks(0),
    {"Text1", Art::Tekstboks, "Frame1", "", 0, 0, 10, 10},
};
constexpr Skyder kSkyderMedStavefejl[] = {{"HScrollØ", 0, 10, 1, 1}, {"HScrolØ", 0, 10, 1, 1}};

}  // namespace

class TestDesignTables : public QObject {
  Q_OBJECT

  std::optional<test::StartedMainWindow> startet_;  // the owner of the other windows

 private slots:

  void cleanup() {
    if (startet_) test::CloseOtherWindows(startet_->get());
    startet_.reset();
    test::RunDeferredDeletes();
  }

  void everyControlIsBuiltInItsContainer_data() { test::AddWindowRows(); }
  void everyControlIsBuiltInItsContainer() {
    QFETCH(QString, vindue);
    const test::ProgramWindow* t = test::FindProgramWindow(vindue);
    QVERIFY2(t, qPrintable(vindue));
    startet_.emplace();
    QWidget* w = test::ShowWindow(*t, startet_->get());
    QVERIFY2(w, qPrintable(vindue));
    if (t->design.empty()) {
      // Built by Qt: none of the controls a design table creates.
      QStringList kontroller;
      for (QWidget* k : w->findChildren<QWidget*>()) {
        if (qobject_cast<FladTekstboks*>(k) || qobject_cast<Rullebjaelke*>(k) || qobject_cast<Ramme*>(k) ||
            qobject_cast<Etiket*>(k) || qobject_cast<LinjeKontrol*>(k) || qobject_cast<Piktogram*>(k) ||
            qobject_cast<CirkelShape*>(k) || qobject_cast<HyperlinkLabel*>(k) || qobject_cast<StatusBar*>(k))
          kontroller << k->objectName();
      }
      QCOMPARE(kontroller, QStringList());
      return;
    }
    const QWidget* klient = t->clientArea(w);
    QVERIFY(klient);
    for (const Kontrol& k : t->design) {
      const QString navn = Objektnavn(k);
      const auto fundne = w->findChildren<QWidget*>(navn);
      QVERIFY2(fundne.size() == 1, qPrintable(navn));
      const QWidget* i = fundne.first()->parentWidget();
      if (*k.i == '\0') {
        QVERIFY2(i == klient, qPrintable(navn));
      } else {
        QVERIFY2(i->objectName() == QString::fromUtf8(k.i), qPrintable(navn));
      }
      QVERIFY2(fundne.first()->window() == w, qPrintable(navn));
    }
  }

  void theChecksFindEachKindOfMistake_data() {
    QTest::addColumn<QString>("fundet");
    QTest::addColumn<QString>("forventet");
    QTest::newRow("misspelt container") << Tekst(UkendtContainer(kStavefejl)) << "FrameOe";
    QTest::newRow("container created after") << Tekst(UkendtContainer(kForTidlig)) << "FrameØ";
    QTest::newRow("indexed member as container") << Tekst(UkendtContainer(kIMedlem)) << "Frame1";
    QTest::newRow("misspelt slider")
        << Tekst(UkendtNavn(kRigtig, kSkyderMedStavefejl, &Skyder::navn)) << "HScrolØ";
    QTest::newRow("a right table") << Tekst(UkendtContainer(kRigtig)) << "";
  }
  void theChecksFindEachKindOfMistake() {
    QFETCH(QString, fundet);
    QFETCH(QString, forventet);
    QCOMPARE(fundet, forventet);
  }
};

VESPARO_TEST_MAIN(TestDesignTables)
#include "test_design_tables.moc"
