// What the leak list's tests share: dates, a leak in one line, a spreadsheet's reading of a
// CSV file, and a folder's entries.
#pragma once

#include "model/survey.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <string>

namespace vesparo::test {

inline std::chrono::year_month_day Ymd(int y, unsigned m, unsigned d) {
  return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

inline std::chrono::year_month_day Ymd(const QDate& d) {
  return Ymd(d.year(), static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
}

// The day the file tests calculate on.
inline std::chrono::year_month_day TestDay() { return Ymd(2024, 3, 1); }

inline Laekage Leak(const std::string& place, std::int16_t d, std::int16_t b, std::int16_t p,
                    Varighed v = {}, std::uint64_t id = 0) {
  Laekage l;
  l.id = id;
  l.sted = place;
  l.d = d;
  l.b = b;
  l.p = p;
  l.varighed = v;
  return l;
}

// A list with every kind of duration and places that need escaping in JSON and quoting in
// CSV.
inline Laekliste SampleList() {
  Laekliste l;
  l.stedsnavn = "Nørregade 12, \"bagbygningen\"";
  l.raekker = {
      Leak("Kælder; stophane", 35, 40, 4250, Varighed::IDage(30), 0x9f3c000000000001),
      Leak("Køkken \"vask\"", 1, 1, 100, Varighed::Ukendt(), 2),
      Leak("Bad,\r\nbruser\\ \t💧", 1, 1, 100, Varighed::Fra(Ymd(2024, 2, 1)), 0xffffffffffffffff),
      Leak(std::string("nul\0byte", 8), 1000, 100, 5000, Varighed::IDage(0), 0x10),
      Leak("", 0, 0, 0, Varighed::Fra(Ymd(2024, 3, 1)), 0x20),
      Leak("\xEF\xBB\xBFVaskerum", 10, 10, 10, Varighed::IDage(1), 0x30),  // a byte order mark first
  };
  return l;
}

// The files and folders in a folder, hidden ones included.
inline QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

inline QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A CSV text read as a spreadsheet reads it (RFC 4180): fields split at `separator` outside
// quotation marks, a doubled quotation mark inside them one mark, rows ended by CRLF or LF
// outside quotation marks. The byte order mark is not part of the text here.
inline QList<QStringList> ReadCsv(const QString& text, QChar separator) {
  QList<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
    } else if (c == '"' && field.isEmpty()) {
      quoted = true;
    } else if (c == separator) {
      row << field;
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      continue;
    } else if (c == '\n') {
      row << field;
      rows << row;
      row.clear();
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.isEmpty() || !row.isEmpty()) {
    row << field;
    rows << row;
  }
  return rows;
}

}  // namespace vesparo::test
