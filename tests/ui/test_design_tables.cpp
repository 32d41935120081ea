// Every window's design tables: each container and each control another table names is a
// control of the window, and the window built from its table holds every control of it,
// named as the table names it, inside the container the table gives. The compiler already
// refuses a table with a wrong name; this test shows which name, and that the checks that
// guard the build find each kind of mistake.
#include "tests/support/main_window.h"
#include "tests/support/test_main.h"
#include "ui/calibration/dialog_kalibrering.h"
#include "ui/calibration/dialog_kalibrering_layout.h"
#include "ui/info/frm_grundlag.h"
#include "ui/info/frm_grundlag_layout.h"
#include "ui/info/frm_om.h"
#include "ui/info/frm_om_layout.h"
#include "ui/info/frm_saadan.h"
#include "ui/info/frm_saadan_layout.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/main/main_window_layout.h"
#include "ui/platform/window_design.h"

#include <functional>
#include <memory>

using namespace vesparo;

namespace {

// A window built from its table and the widget its controls placed on kVindue lie in.
struct Bygget {
  std::unique_ptr<QWidget> vindue;
  QWidget* klient;
};

struct Designtabel {
  const char* vindue;
  std::span<const Kontrol> kontroller;
  std::function<Bygget(QWidget* ejer)> byg;
};

const Designtabel kTabeller[] = {
    {"frmVesparoMain", hovedvindue::kKontroller,
     [](QWidget*) {
       auto* w = new frmVesparoMain;
       return Bygget{std::unique_ptr<QWidget>(w), w->centralWidget()};
     }},
    {"DialogKalibrering", kalibrering::kKontroller,
     [](QWidget* ejer) {
       auto* w = new DialogKalibrering(ejer);
       return Bygget{std::unique_ptr<QWidget>(w), w->Klientflade()};
     }},
    {"frmSaadan", saadan::kKontroller,
     [](QWidget* ejer) {
       auto* w = new frmSaadan(ejer);
       return Bygget{std::unique_ptr<QWidget>(w), w};
     }},
    {"frmGrundlag", grundlag::kKontroller,
     [](QWidget* ejer) {
       auto* w = new frmGrundlag(ejer);
       return Bygget{std::unique_ptr<QWidget>(w), w};
     }},
    {"frmOm", om::kKontroller,
     [](QWidget* ejer) {
       auto* w = new frmOm(ejer);
       return Bygget{std::unique_ptr<QWidget>(w), w};
     }},
};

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

  const test::ScreenStandIn skaerm_;  // the windows are built on the tests' stand-in screen

 private slots:

  void everyNameATableUsesIsAControl() {
    for (const Designtabel& t : kTabeller) {
      const std::string_view ukendt = UkendtContainer(t.kontroller);
      QVERIFY2(ukendt.empty(), qPrintable(QStringLiteral("%1: no container %2").arg(t.vindue, Tekst(ukendt))));
    }
    const std::string_view navne[] = {
        UkendtNavn(hovedvindue::kKontroller, hovedvindue::kSkydere, &Skyder::navn),
        UkendtNavn(hovedvindue::kKontroller, hovedvindue::kSkyderNavne, &Navngivning::kontrol),
        UkendtNavn(hovedvindue::kKontroller, hovedvindue::kSkyderNavne, &Navngivning::navnFra),
        UkendtNavn(hovedvindue::kKontroller, hovedvindue::kFelter, &hovedvindue::Felt::boks),
        UkendtNavn(hovedvindue::kKontroller, hovedvindue::kFelter, &hovedvindue::Felt::navnFra),
        UkendtNavn(kalibrering::kKontroller, kalibrering::kSkydere, &Skyder::navn),
    };
    for (std::string_view ukendt : navne) QVERIFY2(ukendt.empty(), qPrintable(Tekst(ukendt)));
  }

  void everyControlIsBuiltInItsContainer() {
    QWidget ejer;
    for (const Designtabel& t : kTabeller) {
      const Bygget b = t.byg(&ejer);
      for (const Kontrol& k : t.kontroller) {
        const QString navn = QStringLiteral("%1 %2").arg(t.vindue, Objektnavn(k));
        const auto fundne = b.vindue->findChildren<QWidget*>(Objektnavn(k));
        QVERIFY2(fundne.size() == 1, qPrintable(navn));
        const QWidget* i = fundne.first()->parentWidget();
        if (*k.i == '\0') {
          QVERIFY2(i == b.klient, qPrintable(navn));
        } else {
          QVERIFY2(i->objectName() == QString::fromUtf8(k.i), qPrintable(navn));
        }
        QVERIFY2(fundne.first()->window() == b.vindue.get(), qPrintable(navn));
      }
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
