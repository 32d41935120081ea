// Choosing a command in a window's own menu bar with the mouse, as a user does.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace vesparo::test {

// Clicks the menu-bar entry whose action has the object name `navn`.
inline void ClickMenuBarEntry(QWidget* vindue, const char* navn) {
  auto* menu = vindue->findChild<QMenuBar*>();
  QAction* a = vindue->findChild<QAction*>(QString::fromUtf8(navn));
  QVERIFY(menu && a);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
}

}  // namespace vesparo::test
