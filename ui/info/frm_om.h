// The About window: the program's title and version, what it is for, the copyright notice,
// and the button that starts the system-information tool. Modal and owned by the main
// window; OK (Enter, Esc) or the close box closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vesparo {

class Kontroller;

// The About window's fixed texts. The warning beneath the rule is empty in the window's
// design; the label carries instead what the LGPL asks of a program that shows its own
// copyright while it runs: that it is built with Qt, Qt's copyright and licence, and where
// the licence texts are (Licenser.txt and the folder "licenser" beside Vesparo.exe on
// Windows, Debian's common licences on Linux).
inline constexpr const char* kOmQtNotits =
#if defined(Q_OS_WASM)
    "Bygget med Qt © The Qt Company Ltd. og andre, under GNU LGPL version 3. Se "
    "licenser.txt ved programmet på denne side.";
#elif defined(_WIN32)
    "Bygget med Qt © The Qt Company Ltd. og andre, under GNU LGPL version 3. Se "
    "Licenser.txt ved programmet.";
#else
    "Bygget med Qt © The Qt Company Ltd. og andre, under GNU LGPL version 3. Se "
    "/usr/share/common-licenses.";
#endif
// In a web browser, in the place of the system-information button, which a web page cannot
// offer: it would have to start a program on the user's computer.
inline constexpr const char* kIngenSysInfoIBrowser = "Systeminfo kan ikke vises i en browser.";
inline constexpr const char* kOmOphavsret = "Copyright © 2026 QN VAND ApS";
inline constexpr const char* kOmBeskrivelse1 =
    "Vesparo er et hjælpeværktøj til at beregne lækagetabet fra vandrør, dels i vandmængde, "
    "dels i Kr.";
inline constexpr const char* kOmBeskrivelse2 =
    "Parametre: Lækagehulsdiameter, tryk og vandpris, der indstilles individuelt på "
    "scrollbarer.";

class frmOm : public QDialog {
  Q_OBJECT
  Q_CLASSINFO("ProgrammetsVindue", "ja")  // described as the program's (accessibility.h)

 public:
  // Client area 5736 x 5400 twips, centred on the screen, application modal.
  explicit frmOm(QWidget* owner);

  QPushButton* cmdOK() const { return knapper_.ok; }
  QPushButton* cmdSysInfo() const { return knapper_.sysInfo; }

 private:
  void HentKontroller(const Kontroller& k);
  void Indlaes();
  void NavngivTitlen();

  struct {
    QPushButton* ok = nullptr;       // cmdOK
    QPushButton* sysInfo = nullptr;  // cmdSysInfo
  } knapper_;
  // The labels whose texts the load step sets.
  struct {
    QLabel* description = nullptr;  // lblDescription
    QLabel* disclaimer = nullptr;   // lblDisclaimer
    QLabel* title = nullptr;        // lblTitle
    QLabel* version = nullptr;      // lblVersion
    QLabel* label1 = nullptr;       // Label1, the copyright notice
  } etiketter_;
};

}  // namespace vesparo
