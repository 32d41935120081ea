// The leak report's page read back by position: the words pdftotext finds inside each
// element's rectangle of the layout (ui/report/report_layout.h, millimetres turned into
// points). A figure counts only in its own rectangle, once, and nothing else may share it.
#pragma once

#include "tests/support/pdf_reader.h"
#include "ui/report/leak_report.h"
#include "ui/report/report_layout.h"

#include <QFile>

#include <QLatin1Char>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace vesparo::test {

// The report as a PDF file at sti, as the tests read it back; empty when it cannot be written.
inline QString WritePdf(const QString& sti, const Rapport& r) {
  QFile f(sti);
  if (!f.open(QIODevice::WriteOnly) || f.write(RapportSomPdf(r)) < 0) return {};
  return sti;
}

inline QRectF ElementRectPt(const rapport::Element& e) { return MmRectPt(e.left, e.top, e.width, e.height); }

inline const rapport::Element* ReportElement(const QString& name) {
  for (const rapport::Element& e : rapport::kElementer) {
    if (name == QString::fromUtf8(e.navn)) return &e;
  }
  return nullptr;
}

// "TextMM: 36,000": an element's name and the words in its rectangle, as one line.
inline QString InPlace(const QList<PdfWord>& words, const rapport::Element& e) {
  return QString::fromUtf8(e.navn) + QStringLiteral(": ") + WordsIn(words, ElementRectPt(e)).join(QLatin1Char(' '));
}
inline QString InPlace(const QList<PdfWord>& words, const QString& name) {
  const rapport::Element* e = ReportElement(name);
  return e ? InPlace(words, *e) : name + QStringLiteral(": no such element in the layout");
}

// The sixteen figures as found on the page, in the order of the main window's boxes
// (TextØ, TextBar, TextKrPerKubik, TextAreal, then TextLSek to TextKrAr).
inline QStringList FiguresInPlace(const QList<PdfWord>& words) {
  QStringList found;
  for (const hovedvindue::Felt& f : hovedvindue::kFelter) found << InPlace(words, QString::fromUtf8(f.boks));
  return found;
}

// The same lines for the texts a test expects, in that order.
inline QStringList FiguresExpected(const QStringList& texts) {
  QStringList expected;
  qsizetype i = 0;
  for (const hovedvindue::Felt& f : hovedvindue::kFelter) {
    expected << QString::fromUtf8(f.boks) + QStringLiteral(": ") + texts.value(i++);
  }
  return expected;
}

// The texts of the layout that get no value when the page is drawn (labels, units, headings,
// the paragraphs), each with what its rectangle holds when that is not exactly the text.
inline QStringList FixedTextsOutOfPlace(const QList<PdfWord>& words) {
  QStringList wrong;
  for (const rapport::Element& e : rapport::kElementer) {
    if (e.art != rapport::Elementart::Tekst && e.art != rapport::Elementart::Afsnit) continue;
    const QString text = QString::fromUtf8(e.tekst);
    if (text.contains(QLatin1Char('%'))) continue;
    const QString expected = QString::fromUtf8(e.navn) + QStringLiteral(": ") + text.simplified();
    const QString found = InPlace(words, e);
    if (found != expected) wrong << found + QStringLiteral("  (expected \"") + expected + QStringLiteral("\")");
  }
  return wrong;
}

// The words that lie in no rectangle of a text or a figure: drawn where the layout puts
// no text (the hole's square, the logo, the rules count as no place for words).
inline QStringList WordsOutsideEveryElement(const QList<PdfWord>& words) {
  QStringList stray;
  for (const PdfWord& w : words) {
    bool placed = false;
    for (const rapport::Element& e : rapport::kElementer) {
      const bool text = e.art == rapport::Elementart::Tekst || e.art == rapport::Elementart::Afsnit ||
                        e.art == rapport::Elementart::Tal || e.art == rapport::Elementart::IntetHul;
      placed = placed || (text && ElementRectPt(e).contains(w.box.center()));
    }
    if (!placed) stray << w.text;
  }
  return stray;
}

}  // namespace vesparo::test
