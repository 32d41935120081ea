/*
 * Polls the top-level widgets every 5 ms while the catcher lives, records each visible message box
 * once, and clicks the chosen answer, else OK, else closes the box.
 */
#include "message_catcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace vesparo::test {

MessageCatcher::MessageCatcher(QMessageBox::StandardButton answer) : answer_(answer) {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &MessageCatcher::poll);
  timer_.start();
}

MessageCatcher::~MessageCatcher() { timer_.stop(); }

void MessageCatcher::poll() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    // The property marks a box already recorded, so one still visible on the next tick is neither
    // counted twice nor clicked again.
    if (!box || !box->isVisible() || box->property("vesparoCaught").toBool()) continue;
    box->setProperty("vesparoCaught", true);
    messages_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->windowModality()});
    if (QAbstractButton* answer = box->button(answer_)) {
      answer->click();
    } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->close();
    }
  }
}

}  // namespace vesparo::test
