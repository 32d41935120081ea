// main() for the test programs: offscreen, Danish regional settings, and a configuration
// folder and a data folder of the test's own, so that no test ever touches the user's real
// settings or files.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace vesparo::test {

// Call before the QApplication exists. Keeps the temporary folders alive for the run and
// returns the configuration folder.
inline QTemporaryDir& PrepareTestEnvironment() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt takes the system locale from these variables; a Danish system is the norm here.
  if (qEnvironmentVariableIsEmpty("VESPARO_TEST_KEEP_LOCALE")) {
    qputenv("LC_ALL", "da_DK.UTF-8");
    qputenv("LANG", "da_DK.UTF-8");
  }
  static QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  static QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  return config;
}

}  // namespace vesparo::test

// With AppClass as the application object: the program's own (VesparoApplication) where a
// test needs what it installs, such as the Danish toolkit texts or the screen reader's view.
#define VESPARO_TEST_MAIN_WITH(AppClass, TestClass)  \
  int main(int argc, char** argv) {                  \
    vesparo::test::PrepareTestEnvironment();         \
    AppClass app(argc, argv);                        \
    TestClass tc;                                    \
    QTEST_SET_MAIN_SOURCE_PATH                       \
    return QTest::qExec(&tc, argc, argv);            \
  }

#define VESPARO_TEST_MAIN(TestClass) VESPARO_TEST_MAIN_WITH(QApplication, TestClass)
