// Opens the addresses of the program's links (web and mail) with the desktop's handler, and
// tells the user when the desktop has none: a click on a mail link where no mail program is
// set up must not simply do nothing.
//
// The desktop's own opener, xdg-open, decides which program handles an address and ends
// with a failure status when it finds none (3: no method available; 4: the desktop's tool,
// e.g. gio, found no handler). It is started as a child process that we watch; it may keep
// running as long as the program it started does (a browser or a mail program started
// without a desktop environment), which is a success. Without xdg-open, Qt's own search for
// a browser decides. Either way a failure shows one message that names the address.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace vesparo {

class AdresseAabner : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~AdresseAabner() override;

  // The schemes the links use. Registers this opener with QDesktopServices for them, so
  // that QDesktopServices::openUrl reaches it (a test may register its own catcher later).
  void Registrer();

  // The message shown when no program could open the address.
  static QString IngenProgramTekst(const QUrl& adresse);

 public slots:
  void Aabn(const QUrl& adresse);

 private:
  void Fejl(const QUrl& adresse);

  bool registreret_ = false;
};

}  // namespace vesparo
