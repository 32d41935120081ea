// Catches the program's modal message boxes while a test drives the real windows: each box
// that opens is recorded (title, text, icon, buttons) and closed as a user would: with the
// answer the test chose when the box offers it (Yes to a question), else with OK, else with
// its close box.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

namespace vesparo::test {

struct CaughtMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  Qt::WindowModality modality;
};

class MessageCatcher : public QObject {
  Q_OBJECT

 public:
  explicit MessageCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);
  ~MessageCatcher() override;

  const QVector<CaughtMessage>& messages() const { return messages_; }
  int count() const { return static_cast<int>(messages_.size()); }
  void clear() { messages_.clear(); }

 private:
  void poll();

  QMessageBox::StandardButton answer_;
  QTimer timer_;
  QVector<CaughtMessage> messages_;
};

}  // namespace vesparo::test
