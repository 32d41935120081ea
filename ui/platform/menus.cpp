#include "ui/platform/menus.h"

#include <QMenu>
#include <QMenuBar>

namespace vesparo {

void Menubygger::Menu(int niveau, const char* navn, const char* tekst) {
  const QString titel = QString::fromUtf8(tekst);
  QMenu* menu = niveau == 1 ? bar_->addMenu(titel) : aaben_[niveau - 1]->addMenu(titel);
  menu->setObjectName(QString::fromUtf8(navn));
  aaben_[niveau] = menu;
}

QAction* Menubygger::Kommando(int niveau, const char* navn, const char* tekst, const char* genvej) {
  const QString titel = QString::fromUtf8(tekst);
  QAction* kommando = niveau == 1 ? bar_->addAction(titel) : aaben_[niveau - 1]->addAction(titel);
  kommando->setObjectName(QString::fromUtf8(navn));
  if (genvej) kommando->setShortcut(QKeySequence(QString::fromLatin1(genvej)));
  return kommando;
}

void Menubygger::Skillelinje(int niveau) { aaben_[niveau - 1]->addSeparator(); }

}  // namespace vesparo
