// The program's application object. An exception that escapes an event handler would
// otherwise unwind through Qt's event loop, which is not made for it, and end the program
// without a word. Here every event goes through one handler that catches it, tells the
// user in a message box what went wrong, and ends the program cleanly: the event loop
// returns with exit code 1 and every window is destroyed in order.
//
// Every text of the program is Danish, so the toolkit's own texts (context menus of text
// boxes and scroll bars, standard buttons) are Danish too, whatever the user's language:
// Qt's Danish translation is loaded at start; without it they stay English. The application
// also installs what a screen reader needs (ui/platform/accessibility.h) and the opener of
// the links' addresses (ui/platform/link_opener.h).
#pragma once

#include "ui/platform/link_opener.h"

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <functional>

namespace vesparo {

class VesparoApplication : public QApplication {
  Q_OBJECT

 public:
  VesparoApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Runs start() (which creates and shows the first window) and then the event loop, and
  // returns the program's exit code. An exception from start() is reported like one from
  // an event handler.
  int Koer(const std::function<void()>& start);

  // The message shown for an unexpected error; what() of the exception, when there is one.
  static QString FejlTekst(const QString& hvad);

  // Loads Qt's Danish translation (qtbase_da.qm) from folder into oversaetter; false when
  // it is not there.
  static bool IndlaesQtsDanskeTekster(QTranslator& oversaetter, const QString& mappe);
  // Where Qt's translations are: compiled into the program (":/translations", the Windows
  // build, which carries qtbase_da.qm itself), else Qt's own translations folder (Debian
  // package qt6-translations-l10n).
  static QString QtsOversaettelser();

  // Makes the fonts compiled into the program (":/fonts", the Windows build's window font)
  // known to Qt. A Linux desktop has the font installed, and its build carries none.
  static void IndlaesMedfoelgendeSkrifter();

 private:
  void Rapporter(const QString& hvad);

  bool rapporterer_ = false;
  QTranslator qtTekster_;
  AdresseAabner adresseAabner_;
};

}  // namespace vesparo
