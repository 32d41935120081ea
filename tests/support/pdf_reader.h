// Reads a PDF back as a reader of it would, with poppler's tools (Debian poppler-utils, in
// the test set of scripts/bootstrap): its text as pdftotext extracts it, its document
// information and fonts as pdfinfo and pdffonts list them, and the page rasterised by
// pdftoppm. Nothing here knows how the program wrote the file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>

namespace vesparo::test {

// The output of one of poppler's tools; empty with a warning when the tool is missing or
// fails, so that the comparison that follows names what was expected.
inline QString RunPoppler(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) {
    qWarning("%s is missing: scripts/bootstrap test installs poppler-utils", qPrintable(tool));
    return {};
  }
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    qWarning("%s failed: %s", qPrintable(tool), p.readAllStandardError().constData());
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text, laid out as on the page.
inline QString PdfText(const QString& pdf) {
  return RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The same text split into the words a search would find.
inline QStringList PdfWords(const QString& pdf) {
  return PdfText(pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// A word as pdftotext -bbox finds it: its text and its box in points (1/72 inch) from the
// page's top-left corner.
struct PdfWord {
  QString text;
  QRectF box;
};

// Every word of a page (the first unless told, counting from 1) with its box, in
// pdftotext's reading order.
inline QList<PdfWord> PdfWordBoxes(const QString& pdf, int page = 1) {
  QList<PdfWord> words;
  const QString html = RunPoppler(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                   QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">(.*?)</word>)re"));
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString text = m.captured(5);
    // The five entities of XML; &amp; last, so that "&amp;lt;" stays "&lt;".
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
    words.push_back({text, QRectF(topLeft, bottomRight)});
  }
  return words;
}

// The words whose box lies in `area` (points): its middle inside, and its whole box within
// `slack` points of the area's edges. In reading order.
inline QStringList WordsIn(const QList<PdfWord>& words, const QRectF& area, double slack = 1.0) {
  QStringList in;
  const QRectF loose = area.adjusted(-slack, -slack, slack, slack);
  for (const PdfWord& w : words) {
    if (area.contains(w.box.center()) && loose.contains(w.box)) in << w.text;
  }
  return in;
}

// Millimetres on the page to points.
inline double MmToPt(double mm) { return mm / 25.4 * 72.0; }
inline QRectF MmRectPt(double left, double top, double width, double height) {
  return QRectF(MmToPt(left), MmToPt(top), MmToPt(width), MmToPt(height));
}

// pdfinfo's "Key: value" lines as a map.
inline QMap<QString, QString> PdfInfo(const QString& pdf) {
  QMap<QString, QString> info;
  const QString text = RunPoppler(QStringLiteral("pdfinfo"), {pdf});
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon > 0) info.insert(line.left(colon), line.mid(colon + 1).trimmed());
  }
  return info;
}

// A font as pdffonts lists it: its name, and whether it is embedded.
struct PdfFont {
  QString name;
  bool embedded;
};
inline QList<PdfFont> PdfFonts(const QString& pdf) {
  QList<PdfFont> fonts;
  const QStringList lines =
      RunPoppler(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Two header lines; then "name type encoding emb sub uni object ID", the name first.
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 7) continue;
    fonts.push_back({fields.first(), fields[fields.size() - 5] == QLatin1String("yes")});
  }
  return fonts;
}

// A page (the first unless told, counting from 1) in shades of grey at dpi dots per inch.
inline QImage PdfAsImage(const QString& pdf, int dpi, int page = 1) {
  QTemporaryDir folder;
  const QString stem = folder.filePath(QStringLiteral("page"));
  RunPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                       QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                       QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
  return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// What is drawn in a part of a raster page: how much ink (a fully black pixel counts one, a
// grey one its share), and the extent across and down of the pixels at least half dark.
struct Ink {
  double amount = 0;
  int width = 0;
  int height = 0;
};

inline Ink InkIn(const QImage& page, const QRect& area) {
  Ink b;
  int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
  const QRect r = area.intersected(page.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const uchar* line = page.constScanLine(y);
    for (int x = r.left(); x <= r.right(); ++x) {
      b.amount += (255 - line[x]) / 255.0;
      if (line[x] < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right >= 0) {
    b.width = right - left + 1;
    b.height = bottom - top + 1;
  }
  return b;
}

// Millimetres on the page to pixels of a raster at dpi.
inline double MmToPx(double mm, int dpi) { return mm / 25.4 * dpi; }
inline QRect MmRect(double left, double top, double width, double height, int dpi) {
  const int l = static_cast<int>(std::floor(MmToPx(left, dpi)));
  const int t = static_cast<int>(std::floor(MmToPx(top, dpi)));
  return QRect(QPoint(l, t), QPoint(static_cast<int>(std::ceil(MmToPx(left + width, dpi))),
                                    static_cast<int>(std::ceil(MmToPx(top + height, dpi)))));
}

}  // namespace vesparo::test
