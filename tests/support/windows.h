// Small helpers for tests that open and close the program's windows.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QWidget>

namespace vesparo::test {

// A closed window is destroyed by a deferred delete; run those now.
inline void RunDeferredDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Closes every open window but `beholdes` (a test's main window, which it deletes itself).
inline void CloseOtherWindows(const QWidget* beholdes) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != beholdes && w->isVisible()) w->close();
}

// An open window by its object name; null when none is open.
inline QWidget* OpenWindow(const QString& navn) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == navn) return w;
  return nullptr;
}

// How many windows of class W are open.
template <class W>
int WindowCount() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<W*>(w) && w->isVisible()) ++n;
  }
  return n;
}

}  // namespace vesparo::test
