// Every label, text box and link reads in the user's colour scheme, light or dark: the window is
// grabbed as the user sees it, and inside each control the contrast between its field (the
// colour most of its pixels have) and its text (the pixel that stands out most from the
// field) is measured as WCAG defines it. At least 4.5:1 is required. Every pictogram stands
// out from its window's background at 3:1 or more, the least for a graphic that carries
// meaning. Every window of the registry (tests/support/window_registry.h), and in each every
// control with a text: one that is hidden or lies outside the window cannot be read either.
#include "tests/support/colour_schemes.h"
#include "tests/support/main_window.h"
#include "tests/support/test_main.h"
#include "tests/support/window_registry.h"
#include "tests/support/windows.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/application.h"
#include "ui/platform/controls.h"
#include "ui/platform/hyperlink_label.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

using namespace vesparo;

namespace {

struct Maaling {
  QRgb felt = 0;
  QRgb tekst = 0;
  double kontrast = 1;
};

Maaling Maal(const QImage& billede, const QRect& r) {
  QHash<QRgb, int> antal;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++antal[billede.pixel(x, y) | 0xff000000u];
  Maaling m;
  int flest = -1;
  for (auto it = antal.constBegin(); it != antal.constEnd(); ++it)
    if (it.value() > flest) flest = it.value(), m.felt = it.key();
  for (auto it = antal.constBegin(); it != antal.constEnd(); ++it) {
    const double k = Kontrast(QColor(it.key()), QColor(m.felt));
    if (k > m.kontrast) m.kontrast = k, m.tekst = it.key();
  }
  return m;
}

QString Hex(QRgb c) { return QColor(c).name(); }

}  // namespace

class TestContrast : public QObject {
  Q_OBJECT

  std::optional<test::StartedMainWindow> startet_;
  frmVesparoMain* hoved_ = nullptr;

  // A row for each window of the registry that `which` accepts, in the standard light
  // scheme and in a dark scheme.
  static void LightAndDarkRows(const std::function<bool(const test::ProgramWindow&)>& which = {}) {
    QTest::addColumn<QPalette>("palet");
    QTest::addColumn<QString>("vindue");
    const QPalette lys = QApplication::style()->standardPalette();
    for (const test::ProgramWindow& v : test::ProgramWindows()) {
      if (which && !which(v)) continue;
      QTest::addRow("light %s", v.row) << lys << QString::fromUtf8(v.objectName);
      QTest::addRow("dark %s", v.row) << test::DarkPalette() << QString::fromUtf8(v.objectName);
    }
  }

  // The main window started in the scheme, and the window by that name opened from it as
  // its menu opens it; null when it does not show.
  QWidget* ShowInScheme(const QPalette& palet, const QString& vindue) {
    QApplication::setPalette(palet);
    startet_.emplace(test::Shown::Maximised);
    hoved_ = startet_->get();
    const test::ProgramWindow* t = test::FindProgramWindow(vindue);
    return t ? test::ShowWindow(*t, hoved_) : nullptr;
  }

  // The controls whose texts must read: every label, text box and link that has a text.
  // Qt's own dialogs (no design table) keep hidden labels of their own; there only those
  // that show count.
  static QList<QWidget*> Tekstkontroller(QWidget* w, const test::ProgramWindow& t) {
    QList<QWidget*> kontroller;
    for (QLabel* l : w->findChildren<QLabel*>())
      if (!l->text().isEmpty()) kontroller << l;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
      if (!e->text().isEmpty()) kontroller << e;
    for (HyperlinkLabel* l : w->findChildren<HyperlinkLabel*>())
      if (!l->caption().isEmpty()) kontroller << l;
    if (t.design.empty()) kontroller.removeIf([w](QWidget* k) { return !k->isVisibleTo(w); });
    return kontroller;
  }

 private slots:
  void cleanup() {
    test::CloseOtherWindows(hoved_);
    startet_.reset();
    hoved_ = nullptr;
    test::RunDeferredDeletes();
  }

  void everyTextReads_data() { LightAndDarkRows(); }
  void everyTextReads() {
    QFETCH(QPalette, palet);
    QFETCH(QString, vindue);
    QWidget* w = ShowInScheme(palet, vindue);
    QVERIFY2(w, qPrintable(vindue));
    const QImage billede = w->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QStringList ulaeselige;
    QStringList ikkeMaalt;  // a text hidden or outside the window cannot be read either
    QStringList maalte;
    for (QWidget* k : Tekstkontroller(w, *test::FindProgramWindow(vindue))) {
      // The text area without the control's frame and the focus frame around it; only the
      // part inside the window is seen.
      const QRect indre = QRect(k->mapTo(w, k->contentsRect().topLeft()), k->contentsRect().size())
                              .adjusted(2, 2, -2, -2)
                              .intersected(billede.rect());
      if (!k->isVisibleTo(w) || indre.width() < 3 || indre.height() < 3) {
        ikkeMaalt << k->objectName();
        continue;
      }
      maalte << k->objectName();
      const Maaling m = Maal(billede, indre);
      if (m.kontrast < 4.5) {
        ulaeselige << QStringLiteral("%1 %2:1 (%3 on %4)")
                          .arg(k->objectName())
                          .arg(m.kontrast, 0, 'f', 2)
                          .arg(Hex(m.tekst), Hex(m.felt));
      }
    }
    QVERIFY2(ikkeMaalt.isEmpty(), qPrintable(ikkeMaalt.join(QLatin1String(", "))));
    // Each text the design table gives a control is among those measured.
    QStringList fraTabellen;
    for (const Kontrol& k : test::FindProgramWindow(vindue)->design) {
      const bool tekst = k.art == Art::Etiket || k.art == Art::NoteEtiket || k.art == Art::Tekstboks || k.art == Art::Link;
      if (tekst && *k.tekst && !maalte.contains(Objektnavn(k))) fraTabellen << Objektnavn(k);
    }
    QVERIFY2(fraTabellen.isEmpty(), qPrintable(fraTabellen.join(QLatin1String(", "))));
    QVERIFY2(ulaeselige.isEmpty(), qPrintable(ulaeselige.join(QLatin1String("; "))));
  }

  // Every pictogram stands out from the background it is drawn on at 3 : 1 or more, as the
  // window shows it: in each window whose design table holds one (an image of an icon).
  void everyPictogramReads_data() {
    LightAndDarkRows([](const test::ProgramWindow& t) {
      return std::any_of(t.design.begin(), t.design.end(), [](const Kontrol& k) {
        return k.art == Art::Billede && std::string_view(k.billede).ends_with(".ico");
      });
    });
  }
  void everyPictogramReads() {
    QFETCH(QPalette, palet);
    QFETCH(QString, vindue);
    QWidget* w = ShowInScheme(palet, vindue);
    QVERIFY2(w, qPrintable(vindue));
    const QImage billede = w->grab().toImage();
    const QList<Piktogram*> piktogrammer = w->findChildren<Piktogram*>();
    QVERIFY(!piktogrammer.isEmpty());
    QStringList ulaeselige;
    for (Piktogram* p : piktogrammer) {
      const QRect felt = QRect(p->mapTo(w, QPoint(0, 0)), p->size()).intersected(billede.rect());
      const QColor baggrund = w->palette().color(w->backgroundRole());
      const double kontrast = PiktogramKontrast(billede.copy(felt), baggrund);
      if (kontrast < 3.0) ulaeselige << QStringLiteral("%1 %2:1").arg(p->objectName()).arg(kontrast, 0, 'f', 2);
    }
    QVERIFY2(ulaeselige.isEmpty(), qPrintable(ulaeselige.join(QLatin1String("; "))));
  }
};

VESPARO_TEST_MAIN_WITH(vesparo::VesparoApplication, TestContrast)
#include "test_contrast.moc"
