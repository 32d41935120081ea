// The leak list's report pages read back by position: the words pdftotext finds in a column
// of the table (ui/report/list_layout.h, millimetres turned into points) on the line of a
// row, which is found by its number in the Nr column or by "I alt" in the place column.
#pragma once

#include "tests/support/pdf_reader.h"
#include "ui/report/list_layout.h"

#include <QLatin1Char>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

namespace vesparo::test {

using rapport::liste::Kolonne;
using rapport::liste::KolonneFor;

inline QRectF ColumnRangePt(const Kolonne& k, double topPt, double heightPt) {
  return QRectF(MmToPt(k.left), topPt, MmToPt(k.width), heightPt);
}

// The box of the word `text` whose middle lies in column k (the first from the top), or
// nothing.
inline std::optional<QRectF> WordInColumn(const QList<PdfWord>& words, const QString& text, const Kolonne& k) {
  for (const PdfWord& w : words) {
    const double x = w.box.center().x();
    if (w.text == text && x >= MmToPt(k.left) && x <= MmToPt(k.left + k.width)) return w.box;
  }
  return std::nullopt;
}

// The line of row `nr` (counted from 1, as the Nr column prints it), or of the totals row.
inline std::optional<QRectF> RowLine(const QList<PdfWord>& words, int nr) {
  return WordInColumn(words, QString::number(nr), KolonneFor("Nr"));
}
inline std::optional<QRectF> TotalsLine(const QList<PdfWord>& words) {
  return WordInColumn(words, QStringLiteral("I"), KolonneFor("Sted"));
}

// The words of column `navn` on a line, joined by blanks, from `extraBelowPt` points below
// it too (a place's further lines).
inline QString Cell(const QList<PdfWord>& words, const QRectF& line, const char* navn, double extraBelowPt = 0) {
  const QRectF area = ColumnRangePt(KolonneFor(navn), line.top() - 1.0, line.height() + 2.0 + extraBelowPt);
  return WordsIn(words, area).join(QLatin1Char(' '));
}

// "KrAar: 131.400,014": a column's name and its cell on a line, for comparisons that name
// the column that is wrong.
inline QString NamedCell(const QList<PdfWord>& words, const QRectF& line, const char* navn) {
  return QString::fromUtf8(navn) + QStringLiteral(": ") + Cell(words, line, navn);
}

// The numbers in the Nr column of a page, from the top.
inline QStringList RowNumbers(const QList<PdfWord>& words) {
  QList<PdfWord> in;
  const Kolonne& nr = KolonneFor("Nr");
  for (const PdfWord& w : words) {
    const double x = w.box.center().x();
    bool ok = false;
    w.text.toInt(&ok);
    if (ok && x >= MmToPt(nr.left) && x <= MmToPt(nr.left + nr.width)) in << w;
  }
  std::sort(in.begin(), in.end(), [](const PdfWord& a, const PdfWord& b) { return a.box.top() < b.box.top(); });
  QStringList numbers;
  for (const PdfWord& w : in) numbers << w.text;
  return numbers;
}

}  // namespace vesparo::test
