// Every label, text box and link reads in the user's colour scheme, light or dark: the window is
// grabbed as the user sees it, and inside each control the contrast between its field (the
// colour most of its pixels have) and its text (the pixel that stands out most from the
// field) is measured as WCAG defines it. At least 4.5:1 is required. Every pictogram stands
// out from its window's background at 3:1 or more, the least for a graphic that carries
// meaning.
#include "tests/support/colour_schemes.h"
#include "tests/support/main_window.h"
#include "tests/support/test_main.h"
#include "tests/support/windows.h"
#include "ui/info/frm_om.h"
#include "ui/info/info_windows.h"
#include "ui/main/frm_vesparo_main.h"
#include "ui/platform/application.h"
#include "ui/platform/controls.h"
#include "ui/platform/hyperlink_label.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

#include <initializer_list>
#include <optional>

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

  // A row for each window in the standard light scheme and one in a dark scheme.
  static void LightAndDarkRows(std::initializer_list<const char*> vinduer) {
    QTest::addColumn<QPalette>("palet");
    QTest::addColumn<QString>("vindue");
    const QPalette lys = QApplication::style()->standardPalette();
    for (const char* v : vinduer) {
      QTest::addRow("light %s", v) << lys << QString::fromLatin1(v);
      QTest::addRow("dark %s", v) << test::DarkPalette() << QString::fromLatin1(v);
    }
  }

  // The main window started in the scheme, and the window by that name opened from it as
  // its menu opens it; null when it does not show.
  QWidget* ShowInScheme(const QPalette& palet, const QString& vindue) {
    QApplication::setPalette(palet);
    startet_.emplace(test::Shown::Maximised);
    hoved_ = startet_->get();
    QWidget* w = hoved_;
    if (vindue == QLatin1String("frmSaadan")) w = VisSaadan(hoved_);
    if (vindue == QLatin1String("frmGrundlag")) w = VisGrundlag(hoved_);
    if (vindue == QLatin1String("frmOm")) {
      // Shown without the modal loop the menu runs it in; the same window.
      w = new frmOm(hoved_);
      w->setAttribute(Qt::WA_DeleteOnClose);
      w->show();
    }
    return QTest::qWaitForWindowExposed(w) && w->objectName() == vindue ? w : nullptr;
  }

 private slots:
  void cleanup() {
    test::CloseOtherWindows(hoved_);
    startet_.reset();
    hoved_ = nullptr;
    test::RunDeferredDeletes();
  }

  void everyTextReads_data() {
    // The calibration dialog holds neither a label nor a text box.
    LightAndDarkRows({"frmVesparoMain", "frmSaadan", "frmGrundlag", "frmOm"});
  }
  void everyTextReads() {
    QFETCH(QPalette, palet);
    QFETCH(QString, vindue);
    QWidget* w = ShowInScheme(palet, vindue);
    QVERIFY2(w, qPrintable(vindue));
    const QImage billede = w->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QStringList ulaeselige;
    int maalt = 0;
    QList<QWidget*> kontroller;
    for (QLabel* l : w->findChildren<QLabel*>())
      if (!l->text().isEmpty()) kontroller << l;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
      if (!e->text().isEmpty()) kontroller << e;
    for (HyperlinkLabel* l : w->findChildren<HyperlinkLabel*>())
      if (!l->caption().isEmpty()) kontroller << l;
    for (QWidget* k : kontroller) {
      if (!k->isVisibleTo(w)) continue;
      // The text area without the control's frame and the focus frame around it; only the
      // part inside the window is seen.
      const QRect indre = QRect(k->mapTo(w, k->contentsRect().topLeft()), k->contentsRect().size())
                              .adjusted(2, 2, -2, -2)
                              .intersected(billede.rect());
      if (indre.width() < 3 || indre.height() < 3) continue;
      ++maalt;
      const Maaling m = Maal(billede, indre);
      if (m.kontrast < 4.5) {
        ulaeselige << QStringLiteral("%1 %2:1 (%3 on %4)")
                          .arg(k->objectName())
                          .arg(m.kontrast, 0, 'f', 2)
                          .arg(Hex(m.tekst), Hex(m.felt));
      }
    }
    QVERIFY(maalt > 0);
    QVERIFY2(ulaeselige.isEmpty(), qPrintable(ulaeselige.join(QLatin1String("; "))));
  }

  // Every pictogram stands out from the background it is drawn on at 3 : 1 or more, as the
  // window shows it.
  void everyPictogramReads_data() { LightAndDarkRows({"frmSaadan", "frmGrundlag"}); }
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
