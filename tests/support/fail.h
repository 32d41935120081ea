// How a helper of the tests fails loudly instead of warning and going on.
//
// - FailHere: a fixture or helper that finds its window not shown, or a name unknown, fails
//   the running test function at the caller's line, with the name. The function goes on to
//   its next check (so a helper never needs to return null); outside a test function (a
//   benchmark, the screenshots) nothing would report a failure, so the program ends there.
// - VESPARO_FIND: a child by its object name in a test function, or the function fails
//   there, naming the child, its type and where it was looked for.
// - VESPARO_SKIP_OR_FAIL_IN_CI: a check that needs something of the machine (a capability,
//   a user, a tool) skips with its reason on a developer's machine; in CI (the environment
//   variable CI set and not empty) a missing thing fails, naming what to install or enable,
//   so that a green CI run never hides a check that did not run.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtTest>

#include <source_location>
#include <type_traits>

namespace vesparo::test {

inline bool InCi() { return !qEnvironmentVariableIsEmpty("CI"); }

inline void FailHere(const QString& message, std::source_location where = std::source_location::current()) {
  if (QTest::currentTestFunction()) {
    QTest::qFail(qPrintable(message), where.file_name(), static_cast<int>(where.line()));
  } else {
    qFatal("%s:%u: %s", where.file_name(), static_cast<unsigned>(where.line()), qPrintable(message));
  }
}

// What a test names when a child is missing: "no QScrollBar named "HScrollØ" in frmVesparoMain".
template <class T>
QString MissingChild(const QObject* parent, const QString& name) {
  const QString where = !parent ? QStringLiteral("(no parent at all)")
                                : parent->objectName().isEmpty()
                                      ? QString::fromLatin1(parent->metaObject()->className())
                                      : parent->objectName();
  return QStringLiteral("no %1 named \"%2\" in %3")
      .arg(QString::fromLatin1(std::remove_pointer_t<T>::staticMetaObject.className()), name, where);
}

}  // namespace vesparo::test

// Sets `pointer` (a T*) to the child of `parent` named `name`; without one, the test
// function (returning void) fails at this line, naming it.
#define VESPARO_FIND(pointer, parent, name)                                                       \
  do {                                                                                            \
    const QString vesparoNavn_ = (name);                                                          \
    pointer = (parent) ? (parent)->findChild<std::remove_reference_t<decltype(pointer)>>( \
                             vesparoNavn_)                                                        \
                       : nullptr;                                                                 \
    QVERIFY2(pointer, qPrintable(vesparo::test::MissingChild<std::remove_pointer_t<               \
                                     std::remove_reference_t<decltype(pointer)>>>(parent,        \
                                                                                  vesparoNavn_))); \
  } while (false)

// Skips with `reason` outside CI; in CI fails with the reason and `remedy` (what to install
// or enable so that the check runs).
#define VESPARO_SKIP_OR_FAIL_IN_CI(reason, remedy)                                                  \
  do {                                                                                             \
    if (vesparo::test::InCi()) {                                                                   \
      QFAIL(qPrintable(QStringLiteral("%1; CI must run this check: %2")                           \
                           .arg(QString::fromUtf8(reason), QString::fromUtf8(remedy))));          \
    }                                                                                              \
    QSKIP(qPrintable(QString::fromUtf8(reason)));                                                  \
  } while (false)
