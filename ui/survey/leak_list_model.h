// The leak list as the list window's table shows it: one row per leak of the kept list
// (GemtListe, which the main window owns and loads), its figures computed once per change
// with the model's own calculation (Beregn, Summer), and the totals row last. Every change
// the user makes goes through here: the kept list writes it at once, and the table learns
// exactly which rows changed, so that adding one row to a long list redraws only that row
// and the totals.
//
// Every figure is written as the main window writes it: the three inputs as plain number
// text, the rates and the sums with three decimals, in the user's separators at the moment
// the cell is drawn (ui/platform/regional_settings.h).
#pragma once

#include "model/survey.h"
#include "ui/platform/table.h"

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace vesparo {

class GemtListe;

class LaeklisteModel : public TabelModel {
  Q_OBJECT

 public:
  LaeklisteModel(GemtListe& gemt, QObject* parent);

  const Laekliste& Liste() const;
  const LaekageTal& Tal(int raekke) const { return tal_[static_cast<std::size_t>(raekke)]; }
  const Totaler& Sum() const { return sum_; }
  std::chrono::year_month_day IDag() const { return idag_; }

  // The user's changes. Each is applied and written at once; a write that fails keeps the
  // change and tells why through Besked.
  void Tilfoej(const Laekage& l);
  void Fjern(int raekke);
  void FortrydFjern();
  bool KanFortryde() const;
  void SorterEfterAarspris();
  void SaetStedsnavn(const QString& navn);
  void Erstat(Laekliste ny);

  // Choosing a row: its leak's three positions go to whoever shows them (Valgt).
  void Vaelg(int raekke);

  // Reads the kept list again after it changed elsewhere (loaded at start), today's date
  // included.
  void Genindlaes();
  // Brings the rows in line with the kept list after a change made on it directly: an
  // added, inserted or removed row as just that, changed rows in place, anything else as a
  // new set of rows. Every change above ends with it.
  void Synkroniser();

  // The duration's text as the cell shows it and as F2 starts editing it, and the duration
  // an edit's text means: empty is unknown, a whole number is days, dd-mm-åååå a start
  // date. A text that is neither gives the Danish message that says so.
  static QString VarighedTekst(const Varighed& v);
  static QString VarighedRedigeringstekst(const Varighed& v);
  struct LaestVarighed {
    std::optional<Varighed> varighed;
    QString fejl;
  };
  static LaestVarighed LaesVarighed(const QString& tekst);
  // What is wrong with a leak an edit would give, in Danish; empty when Kontroller accepts it.
  static QString FejlTekst(LaekageFejl fejl, const Laekage& l, std::chrono::year_month_day idag);

  int Raekker() const override { return static_cast<int>(raekker_.size()); }
  QString Celle(int raekke, int kolonne) const override;
  QString Sumcelle(int kolonne) const override;
  QString Redigeringstekst(int raekke, int kolonne) const override;
  bool Rediger(int raekke, int kolonne, const QString& tekst) override;

 signals:
  // A change that was refused, or a write that failed: the Danish message to show.
  void Besked(const QString& tekst);
  // The list changed in any way (rows, the site's name, what can be undone).
  void ListeAendret();
  // A row was chosen; its three positions (0.1 mm, 0.1 bar, øre per m³).
  void Valgt(std::int16_t d, std::int16_t b, std::int16_t p);

 private:
  void Udfoer(const QString& fejl);
  void SaetVarighed(int raekke, const Varighed& v);

  GemtListe& gemt_;
  std::chrono::year_month_day idag_;
  std::vector<Laekage> raekker_;
  std::vector<LaekageTal> tal_;
  Totaler sum_;
};

}  // namespace vesparo
