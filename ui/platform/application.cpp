#include "ui/platform/application.h"

#include "ui/platform/accessibility.h"
#ifdef Q_OS_WASM
#include "ui/platform/browser.h"
#endif
#include "ui/platform/fonts.h"
#include "ui/platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QWidget>

namespace vesparo {

VesparoApplication::VesparoApplication(int& argc, char** argv) : QApplication(argc, argv) {
  IndlaesMedfoelgendeSkrifter();
  // The installed desktop entry's name (packaging/), so that a Wayland desktop puts the
  // entry's name and icon on the program's windows.
  setDesktopFileName(QStringLiteral("com.example.Vesparo"));
  // The windows' font for the whole program, its menus and message boxes too. Qt lays out
  // text with the application's font before a control takes its window's font (a text box
  // does so while it is being created), so with another application font the first window
  // would load and match two fonts where it shows one.
  setFont(VinduesSkrift());
  if (IndlaesQtsDanskeTekster(qtTekster_, QtsOversaettelser())) installTranslator(&qtTekster_);
  InstallerTilgaengelighed();
  adresseAabner_.Registrer();
}

bool VesparoApplication::IndlaesQtsDanskeTekster(QTranslator& oversaetter, const QString& mappe) {
  return oversaetter.load(QStringLiteral("qtbase_da"), mappe);
}

QString VesparoApplication::QtsOversaettelser() {
  const QString indbygget = QStringLiteral(":/translations");
  if (QFile::exists(indbygget + QStringLiteral("/qtbase_da.qm"))) return indbygget;
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void VesparoApplication::IndlaesMedfoelgendeSkrifter() {
  const QDir mappe(QStringLiteral(":/fonts"));
  for (const QString& navn : mappe.entryList(QDir::Files))
    QFontDatabase::addApplicationFont(mappe.filePath(navn));
}

QString VesparoApplication::FejlTekst(const QString& hvad) {
  QString tekst = QStringLiteral("Der opstod en uventet fejl, og Vesparo må lukke.");
  if (!hvad.isEmpty()) tekst += QStringLiteral("\n\nFejlen: ") + hvad;
  tekst += QStringLiteral("\n\nDin gemte kalibrering er ikke berørt.");
  return tekst;
}

void VesparoApplication::Rapporter(const QString& hvad) {
  // One report per run: the program is on its way out, and an error while the box is open
  // must not open a second one.
  if (!rapporterer_) {
    rapporterer_ = true;
    VisBesked(nullptr, FejlTekst(hvad), QString(), BeskedIkon::Udraabstegn);
  }
  exit(1);
}

bool VesparoApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    Rapporter(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    Rapporter(QString());
  }
  return false;
}

int VesparoApplication::Koer(const std::function<void()>& start) {
  try {
    start();
  } catch (const std::exception& e) {
    Rapporter(QString::fromLocal8Bit(e.what()));
    return 1;
  } catch (...) {
    Rapporter(QString());
    return 1;
  }
#ifdef Q_OS_WASM
  BrugBrowserensSkaermlaeser();
#endif
  return exec();
}

}  // namespace vesparo
