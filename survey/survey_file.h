// The leak list on disk and out of the program: the survey file (its own versioned JSON
// text, extension ".laekliste"), the list the program keeps by itself in the user's data
// folder, and the CSV export for spreadsheets.
//
// The survey file, version 1 (UTF-8 JSON, one object):
//   {"format": "vesparo-laekliste", "version": 1, "revision": 7,
//    "stedsnavn": "Nørregade 12",
//    "raekker": [{"id": "9f3c…" (16 hex digits), "sted": "Kælder, stophane",
//                 "diameter": 35, "tryk": 40, "pris": 4250,
//                 "varighed": null | {"dage": 30} | {"start": "2026-11-02"}}, …]}
// Positions are the scroll bars' own integers (0.1 mm, 0.1 bar, øre per m³); "dage" 0 to
// kMaksDage, "start" a real date not after today nor more than kMaksDage days back; "sted"
// and "stedsnavn" at most 200 characters; ids unique and not zero. "revision" counts the
// writes of the kept list (0 in a saved file; at most 2^53). The writer puts the keys in
// this order, one row per line, and escapes '"', '\', control characters and U+FEFF. A
// reader accepts a byte order mark and blanks around the object, and refuses, with a Danish
// message that says what is wrong ("linje 3, tegn 5: der mangler et komma", "række 2:
// \"tryk\" skal være et helt tal fra 0 til 100, men er -1"), anything else: not JSON, cut
// short, another "format", a newer "version", a missing or unknown key, a value of the
// wrong type or outside the limits, more rows than kMaksRaekker, a file over 32 MB;
// nothing of such a file is used.
#pragma once

#include "model/number_text.h"
#include "model/survey.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace vesparo {

inline constexpr int kListeFormatVersion = 1;
// The file dialogs' filter, "Vesparo-lækliste (*.laekliste)", and the extension.
QString ListeFilter();
inline constexpr const char* kListeEndelse = ".laekliste";

// What LaekagensFejl found wrong with a leak, as a Danish phrase that fits after "række 3: " or
// "Lækagen kan ikke føjes til listen: " ("startdatoen ligger efter i dag"); empty for Ingen.
QString LaekageFejlTekst(LaekageFejl fejl);

// The text of a list, and a list from a text. The message names what is wrong ("linje 3: …",
// "versionen 2 er nyere end denne Vesparo kan læse"), not the file: the caller adds that.
QByteArray ListeSomTekst(const Laekliste& liste, std::uint64_t revision = 0);
struct LaesteListe {
  std::optional<Laekliste> liste;
  std::uint64_t revision = 0;
  QString fejl;  // empty when liste holds the list
};
LaesteListe ListeFraTekst(const QByteArray& tekst, std::chrono::year_month_day idag);

// "Gem liste som…" and "Åbn liste…": an empty text on success, otherwise the Danish message
// that names the file and what is wrong. Saving replaces the file atomically or not at all;
// opening a bad file leaves `ud` as it was.
QString GemListe(const QString& sti, const Laekliste& liste);
QString AabnListe(const QString& sti, std::chrono::year_month_day idag, Laekliste& ud);
// "Åbn liste…" of a file the user has handed over whole (in a web browser, an upload): the
// same checks and messages as AabnListe, the file named by `navn`.
QString AabnListeTekst(const QString& navn, const QByteArray& tekst, std::chrono::year_month_day idag,
                       Laekliste& ud);

// The CSV for spreadsheets: UTF-8 with a byte order mark, a header row, one row per leak, the
// totals row last. With a decimal comma the fields are separated by semicolons (Danish
// spreadsheets), with a decimal point by commas. Figures without group separators.
QByteArray ListeSomCsv(const Laekliste& liste, std::chrono::year_month_day idag,
                       const Separators& sep);
QString EksporterCsv(const QString& sti, const Laekliste& liste,
                     std::chrono::year_month_day idag, const Separators& sep);

// The list the program keeps by itself: every change is written at once, atomically, to
// "laekliste.laekliste" in the user's data folder (QStandardPaths::AppDataLocation), so that
// it is there after a crash, a kill or a restart. Two copies of the program that change one
// kept list both keep their rows: a change is merged with what the other copy wrote since
// this one last read, under a lock file, row by row (by id).
class GemtListe {
 public:
  // The kept list's file; `sti` empty means the user's data folder, which Qt names after the
  // application's name (QCoreApplication::applicationName, the program file's name unless
  // main() sets it).
  explicit GemtListe(QString sti = {});

  // Reads the file. A missing file is an empty list. A file that cannot be read or is
  // damaged is left exactly as it is, the list starts empty, nothing is written over the
  // file until the user changes the list, and the message says so (empty otherwise).
  QString Indlaes(std::chrono::year_month_day idag);

  const Laekliste& Liste() const { return liste_; }

  // One change of the user's (add, edit, remove, undo, a new site name, a list opened):
  // applied to the list at once, then written. A write that fails (a read-only folder, a full
  // disk, the lock held by another copy for over twelve seconds) keeps the change in memory and
  // returns the Danish message; empty on success, except once after a damaged kept file was
  // moved aside ("laekliste.laekliste.beskadiget-<date>"), which the message says. A leak or
  // text outside the model's limits (a start date after today, a place over 200 characters)
  // is refused with a message and changes nothing. After any call Liste() may also hold rows
  // another copy added, and lack rows it removed: show it afresh.
  QString Tilfoej(Laekage l);  // gives the leak an id
  QString SaetSted(std::size_t raekke, std::string sted);
  QString Fjern(std::size_t raekke);
  QString FortrydFjern();  // the last removal comes back at its place
  bool KanFortryde() const;
  QString SaetVarighed(std::size_t raekke, Varighed varighed);
  // The rows in a new order: orden[i] is the row that comes i'th (the sort by cost per
  // year). Anything but an order of every row once changes nothing.
  QString Omordn(const std::vector<std::size_t>& orden);
  QString SaetStedsnavn(std::string navn);
  QString Erstat(Laekliste ny);  // "Åbn liste…"

  QString Sti() const { return sti_; }

 private:
  QString Skriv();
  std::uint64_t NytId() const;
  QString sti_;
  Laekliste liste_;
  Laekliste grundlag_;  // the list as the file held it when this copy last read or wrote it
  std::uint64_t revision_ = 0;  // that file's revision
  QByteArray kendtTekst_;       // and its text, so that an unchanged file is not parsed again
  std::chrono::year_month_day idag_{};  // the day of Indlaes; the calendar's own if later
  std::optional<std::pair<std::size_t, Laekage>> fjernet_;
};

// Today on the user's calendar, for the figures "so far".
std::chrono::year_month_day IDag();

}  // namespace vesparo
