// The leak list window, "Lækliste": the leaks of one site in a table, one row per leak with
// its place, its three inputs, its figures per minute and per year, how long it has run and
// what it has lost so far, and the totals row last. Modeless and owned by the main window,
// which keeps the list (LaeklisteModel over its GemtListe); closing the window loses
// nothing, since every change is kept at once.
//
// The keyboard: the table has the focus when the window opens, and Tab goes on through the
// buttons. The arrows move through the rows. F2 edits the place; on the duration's column F2
// edits the duration (a number of days or a start date dd-mm-åååa). Enter or a double-click
// chooses the row: the main window's scroll bars go to its leak, so that the hole is drawn
// and its figures shown. Only choosing moves them: arrowing through the rows to read them
// leaves the main window as it is. Delete removes the current row after a question; "Fortryd
// fjern" brings the last removed row back at its place.
#pragma once

#include <QWidget>

class QFileDialog;
class QInputDialog;
class QLabel;
class QPushButton;

namespace vesparo {

class Kontroller;
class LaeklisteModel;
class Tabel;

class frmLaekliste : public QWidget {
  Q_OBJECT
  Q_CLASSINFO("ProgrammetsVindue", "ja")  // described as the program's (accessibility.h)

 public:
  frmLaekliste(QWidget* owner, LaeklisteModel* model);

  Tabel* grdLaekager() const { return tabel_; }

  // The file dialogs and the question for the site's name, open until the user answers
  // (tests drive them).
  QFileDialog* GemSom();
  QFileDialog* Aabn();
  QFileDialog* Eksporter();
  QInputDialog* SpoergOmStedsnavn();
  // Removes the current row once the user has said yes.
  void FjernAktuel();

 private:
  void HentKontroller(const Kontroller& k);
  void Forbind();
  void Opdater();
  void VisBeskedSenere(const QString& tekst);
  QFileDialog* NyFildialog(const QString& titel, bool gem, const QString& filter, const QString& endelse);

  LaeklisteModel* model_;
  Tabel* tabel_ = nullptr;
  QLabel* stedsnavn_ = nullptr;
  struct {
    QPushButton* sorter = nullptr;      // cmdSorter
    QPushButton* fjern = nullptr;       // cmdFjern
    QPushButton* fortryd = nullptr;     // cmdFortryd
    QPushButton* gemSom = nullptr;      // cmdGemSom
    QPushButton* aabn = nullptr;        // cmdAabn
    QPushButton* eksporter = nullptr;   // cmdEksporter
    QPushButton* stedsnavn = nullptr;   // cmdStedsnavn
    QPushButton* luk = nullptr;         // cmdLuk
  } knapper_;
};

// Shows the list window of `model`, owned by `ejer`: created when not open, otherwise
// brought to the front. Returns the window.
frmLaekliste* VisLaekliste(QWidget* ejer, LaeklisteModel* model);

// The question before a row is removed: "Fjern lækage nr. 2 (Kælder, stophane) fra
// listen?"; the title of the file dialogs.
QString FjernSpoergsmaal(int nummer, const QString& sted);

}  // namespace vesparo
