// The settings file of the test's own configuration folder (see test_main.h), read and
// written as a user or the program's next run would.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QtTest>

namespace vesparo::test {

inline QString IniFile() {
  return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Vesparo/Vesparo.ini");
}

// The whole file with the one entry the program keeps, holding exactly these bytes.
inline QByteArray IniWithCalibration(const QByteArray& vaerdi) {
  return "[Indstillinger]\nDiameterKalibrering=" + vaerdi + "\n";
}

// Writes a file as a user's editor or another program would: in place, the same inode,
// its folder made first.
inline void WriteFile(const QString& sti, const QByteArray& indhold) {
  QDir().mkpath(QFileInfo(sti).path());
  QFile f(sti);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(indhold), indhold.size());
}

// A file's bytes; empty when there is no file.
inline QByteArray ReadFile(const QString& sti) {
  QFile f(sti);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteIni(const QByteArray& indhold) { WriteFile(IniFile(), indhold); }
inline QByteArray ReadIni() { return ReadFile(IniFile()); }

// The stored calibration as the next run of the program would read it: through a settings
// object of its own, not the one the program under test holds.
inline QString FreshRead() {
  QSettings s(IniFile(), QSettings::IniFormat);
  return s.value(QStringLiteral("Indstillinger/DiameterKalibrering")).toString();
}

}  // namespace vesparo::test
