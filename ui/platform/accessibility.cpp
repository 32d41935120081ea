#include "ui/platform/accessibility.h"

#include "ui/platform/hyperlink_label.h"
#include "ui/platform/status_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

namespace vesparo {

namespace {

// One panel of the status bar. A panel is no widget of its own, so it gets an interface of
// its own, made once by the bar's interface and kept as long as that one lives.
class PanelTilgaengelig : public QAccessibleInterface {
 public:
  PanelTilgaengelig(StatusBar* bar, int nummer) : bar_(bar), nummer_(nummer) {}

  bool isValid() const override { return bar_ && nummer_ >= 1 && nummer_ <= bar_->AntalPaneler(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }

  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  // The panel's name is what it shows: its text, or the date or the time as the bar
  // shows it at this moment.
  QString text(QAccessible::Text t) const override {
    if (!bar_ || t != QAccessible::Name) return {};
    return bar_->PanelTekst(nummer_);
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!bar_) return {};
    const QRect r = bar_->PanelBoks(nummer_);
    return QRect(bar_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    if (!bar_ || !bar_->isVisible() || bar_->PanelBoks(nummer_).isEmpty()) s.invisible = true;
    return s;
  }

 private:
  QPointer<StatusBar> bar_;
  int nummer_;
};

class StatusBarTilgaengelig : public QAccessibleWidget {
 public:
  explicit StatusBarTilgaengelig(StatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
  ~StatusBarTilgaengelig() override {
    for (QAccessible::Id id : std::as_const(paneler_)) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return bar()->AntalPaneler(); }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    auto it = paneler_.constFind(index);
    if (it == paneler_.constEnd()) {
      // Registered with the accessibility framework, which hands the same interface (and
      // the same object on the bus) to every reader until the bar goes.
      it = paneler_.insert(index, QAccessible::registerAccessibleInterface(new PanelTilgaengelig(bar(), index + 1)));
    }
    return QAccessible::accessibleInterface(it.value());
  }

  int indexOfChild(const QAccessibleInterface* c) const override {
    if (!c) return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(c));
    for (auto it = paneler_.constBegin(); it != paneler_.constEnd(); ++it)
      if (it.value() == id) return it.key();
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint p = bar()->mapFromGlobal(QPoint(x, y));
    for (int n = 1; n <= bar()->AntalPaneler(); ++n)
      if (bar()->PanelBoks(n).contains(p)) return child(n - 1);
    return nullptr;
  }

 private:
  StatusBar* bar() const { return static_cast<StatusBar*>(widget()); }

  mutable QHash<int, QAccessible::Id> paneler_;
};

class LinkTilgaengelig : public QAccessibleWidget {
 public:
  explicit LinkTilgaengelig(HyperlinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  // Named by its caption; the address it opens is its description.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && link()->accessibleName().isEmpty()) return link()->caption();
    if (t == QAccessible::Description && link()->accessibleDescription().isEmpty()) return link()->url();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
  }

  // Its one action does what a click does; it still takes no keyboard focus.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& navn) override {
    if (navn == pressAction()) link()->Aabn();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  HyperlinkLabel* link() const { return static_cast<HyperlinkLabel*>(widget()); }
};

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt) {
  // Asked for each class of the object from the most derived one up; answer only for the
  // object's own class, so that Qt's descriptions of the base classes stay as they are.
  if (!objekt || !objekt->isWidgetType() || klasse != QLatin1String(objekt->metaObject()->className()))
    return nullptr;
  if (auto* bar = qobject_cast<StatusBar*>(objekt)) return new StatusBarTilgaengelig(bar);
  if (auto* link = qobject_cast<HyperlinkLabel*>(objekt)) return new LinkTilgaengelig(link);

  // The program's own windows. A plain widget window would otherwise be an anonymous
  // client area ("filler") to a screen reader.
  auto* w = static_cast<QWidget*>(objekt);
  if (!w->isWindow() || !klasse.startsWith(QLatin1String("vesparo::")) || qobject_cast<QMainWindow*>(w))
    return nullptr;
  const Qt::WindowType type = w->windowType();
  const bool dialog = qobject_cast<QDialog*>(w) || type == Qt::Dialog || type == Qt::Sheet;
  return new QAccessibleWidget(w, dialog ? QAccessible::Dialog : QAccessible::Window);
}

}  // namespace

void InstallerTilgaengelighed() { QAccessible::installFactory(&Fabrik); }

}  // namespace vesparo
