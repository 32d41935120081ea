// The table control: rows of figures under column headers, with a totals row last. The
// window's design table gives its place and size in twips and its columns (MedKolonner),
// each with its header and width in twips; the window gives it the rows through a
// TabelModel of its own.
//
// What a screen reader hears: the table by its caption; each cell by its text, with its
// column's header as the cell's column header and the row's number as its row header; the
// totals row's row header is its caption ("I alt"), so that the sums are heard as totals.
// The row headers are not drawn: the first column shows the number and the totals caption.
//
// The keyboard: Tab reaches the table once and leaves it to the next control (Ctrl+Tab is
// never needed); the arrows move through the rows and columns; F2 edits the current row's
// cell when its column can be edited, otherwise the first editable cell of the row; Enter
// "chooses" the current row (activated); Delete asks the window to remove the current row
// (SletAnmodet). Whole rows are selected, one at a time.
#pragma once

#include "ui/platform/table_column.h"

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>

#include <span>

namespace vesparo {

// A table's rows, given by the window: `Raekker()` rows of its own, then the totals row.
// The headers come from the columns; a row's header is its number counted from 1, the
// totals row's the caption given.
class TabelModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TabelModel(std::span<const Kolonne> kolonner, QString sumtekst, QObject* parent);

  // The rows of the table without the totals row.
  virtual int Raekker() const = 0;
  // The text of a cell of row `raekke` (0-based) in `kolonne`, and of the totals row.
  virtual QString Celle(int raekke, int kolonne) const = 0;
  virtual QString Sumcelle(int kolonne) const = 0;
  // The text F2 starts an edit with, and the edit's end: false leaves the cell as it was.
  virtual QString Redigeringstekst(int raekke, int kolonne) const { return Celle(raekke, kolonne); }
  virtual bool Rediger(int raekke, int kolonne, const QString& tekst) = 0;

  bool ErSumraekke(int raekke) const { return raekke == Raekker(); }
  const QString& Sumtekst() const { return sumtekst_; }
  std::span<const Kolonne> Kolonner() const { return kolonner_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 protected:
  // After the texts of every row (the totals row's too) may have changed.
  void AltAendret();

 private:
  std::span<const Kolonne> kolonner_;
  QString sumtekst_;
};

class Tabel : public QTableView {
  Q_OBJECT

 public:
  Tabel(std::span<const Kolonne> kolonner, const QString& sumtekst, QWidget* parent);

  std::span<const Kolonne> Kolonner() const { return kolonner_; }
  const QString& Sumtekst() const { return sumtekst_; }

  // Shows the model's rows with the columns' widths in twips. The model's columns must be
  // the table's.
  void SaetModel(TabelModel* model);
  TabelModel* Model() const;

  // The current row, -1 when there is none.
  int AktuelRaekke() const;
  void SaetAktuelRaekke(int raekke);

 signals:
  // Delete was pressed on a row that is not the totals row.
  void SletAnmodet(int raekke);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

 private:
  std::span<const Kolonne> kolonner_;
  QString sumtekst_;
};

}  // namespace vesparo
