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

inline QString IniFil() {
  return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Vesparo/Vesparo.ini");
}

// The whole file with the one entry the program keeps, holding exactly these bytes.
inline QByteArray IniMedKalibrering(const QByteArray& vaerdi) {
  return "[Indstillinger]\nDiameterKalibrering=" + vaerdi + "\n";
}

// Writes the file as a user editing it by hand would.
inline void SkrivIni(const QByteArray& indhold) {
  QDir().mkpath(QFileInfo(IniFil()).path());
  QFile f(IniFil());
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(indhold);
}

// The file's bytes; empty when there is no file.
inline QByteArray LaesIni() {
  QFile f(IniFil());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The stored calibration as the next run of the program would read it: through a settings
// object of its own, not the one the program under test holds.
inline QString FriskLaesning() {
  QSettings s(IniFil(), QSettings::IniFormat);
  return s.value(QStringLiteral("Indstillinger/DiameterKalibrering")).toString();
}

}  // namespace vesparo::test
