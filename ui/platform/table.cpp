/*
 * Implements the table model and view. The model adds one totals row after the window's Raekker()
 * rows, serves the texts, alignment and bold totals through the roles, and allows editing only in
 * editable columns outside the totals row. The view selects single whole rows and edits only on
 * F2, where F2 on a read-only column moves to the row's first editable one. Delete becomes
 * SletAnmodet. SaetModel attaches the model and applies the column widths; the column spans are
 * not owned and must outlive both.
 */
#include "ui/platform/table.h"

#include "ui/platform/twips.h"

#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>

namespace vesparo {

TabelModel::TabelModel(std::span<const Kolonne> kolonner, QString sumtekst, QObject* parent)
    : QAbstractTableModel(parent), kolonner_(kolonner), sumtekst_(std::move(sumtekst)) {}

// Always one more row than Raekker(): with 3 rows of data, rowCount is 4 and row 3 is the totals
// row. A valid parent gets 0 because the table is flat.
int TabelModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Raekker() + 1; }

int TabelModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kolonner_.size());
}

QVariant TabelModel::data(const QModelIndex& index, int role) const {
  // A row equal to Raekker() is the totals row, so only rows beyond it are refused.
  if (!index.isValid() || index.row() > Raekker() || index.column() >= columnCount()) return {};
  const bool sum = ErSumraekke(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return sum ? Sumcelle(index.column()) : Celle(index.row(), index.column());
    case Qt::EditRole:
      return sum ? QVariant() : QVariant(Redigeringstekst(index.row(), index.column()));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(kolonner_[static_cast<std::size_t>(index.column())].justering | Qt::AlignVCenter);
    case Qt::FontRole:
      if (sum) {
        // Only the totals row is bold; for other rows the empty variant keeps the view's font.
        QFont fed;
        fed.setBold(true);
        return fed;
      }
      return {};
    default:
      return {};
  }
}

bool TabelModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Checking flags() keeps setData from writing to the totals row or a read-only column, even when
  // called directly.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  return Rediger(index.row(), index.column(), value.toString());
}

QVariant TabelModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal && section >= 0 && section < columnCount())
    return QVariant::fromValue(kolonner_[static_cast<std::size_t>(section)].justering | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= columnCount()) return {};
    return QString::fromUtf8(kolonner_[static_cast<std::size_t>(section)].titel);
  }
  if (section < 0 || section > Raekker()) return {};
  // Row 0 is headed 1, and the totals row, at section Raekker(), is headed by the caption.
  return ErSumraekke(section) ? sumtekst_ : QString::number(section + 1);
}

Qt::ItemFlags TabelModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!ErSumraekke(index.row()) && kolonner_[static_cast<std::size_t>(index.column())].redigerbar)
    f |= Qt::ItemIsEditable;
  return f;
}

void TabelModel::AltAendret() {
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  // The vertical headers are refreshed too, as they carry the row numbers and the totals caption.
  emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

Tabel::Tabel(std::span<const Kolonne> kolonner, const QString& sumtekst, QWidget* parent)
    : QTableView(parent), kolonner_(kolonner), sumtekst_(sumtekst) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Only F2 edits: a double-click chooses the row, as Enter does.
  setEditTriggers(QAbstractItemView::EditKeyPressed);
  // Tab moves on to the next control; the arrows move within the table.
  setTabKeyNavigation(false);
  setFocusPolicy(Qt::StrongFocus);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // The row headers are there for a screen reader; the first column shows the numbers.
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
}

void Tabel::SaetModel(TabelModel* model) {
  setModel(model);
  // Widths are set after setModel, since the header has sections only once a model is attached.
  for (std::size_t n = 0; n < kolonner_.size(); ++n)
    setColumnWidth(static_cast<int>(n), Px(kolonner_[n].bredde));
  // One line of text per row, whatever the style's own default.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

TabelModel* Tabel::Model() const { return static_cast<TabelModel*>(model()); }

int Tabel::AktuelRaekke() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void Tabel::SaetAktuelRaekke(int raekke) {
  if (!model() || raekke < 0 || raekke >= model()->rowCount()) return;
  // The current column is kept, so moving to another row does not jump back to the first column.
  const int kolonne = currentIndex().isValid() ? currentIndex().column() : 0;
  setCurrentIndex(model()->index(raekke, kolonne));
  scrollTo(currentIndex());
}

void Tabel::keyPressEvent(QKeyEvent* event) {
  // Delete is taken only without modifiers and outside an edit, so an open editor still gets it.
  // The key is consumed even on the totals row or with no current row.
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && state() != EditingState) {
    const int raekke = AktuelRaekke();
    if (raekke >= 0 && !Model()->ErSumraekke(raekke)) emit SletAnmodet(raekke);
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

bool Tabel::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // F2 on a column that cannot be edited edits the row's first column that can.
  if (trigger == EditKeyPressed && index.isValid() && !(index.flags() & Qt::ItemIsEditable)) {
    for (std::size_t n = 0; n < kolonner_.size(); ++n) {
      if (!kolonner_[n].redigerbar) continue;
      const QModelIndex redigerbar = index.siblingAtColumn(static_cast<int>(n));
      // If the first editable column's cell is not editable, as on the totals row, the search ends
      // and the original index goes to the base edit.
      if (!(redigerbar.flags() & Qt::ItemIsEditable)) break;
      setCurrentIndex(redigerbar);
      return QTableView::edit(redigerbar, trigger, event);
    }
  }
  return QTableView::edit(index, trigger, event);
}

}  // namespace vesparo
