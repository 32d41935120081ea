#include "ui/platform/accessibility.h"

#include "ui/platform/controls.h"
#include "ui/platform/hyperlink_label.h"
#include "ui/platform/status_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

// A flat text box: a text whose value is the box's text, read whole. Qt's own description of
// a line edit reports an empty run of text attributes at every offset, and a screen reader
// that reads a text run by run (Orca does) then cuts the value short; here the one run of
// attributes covers the whole text, which the box shows in one font and one colour.
class TekstboksTilgaengelig : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TekstboksTilgaengelig(FladTekstboks* boks) : QAccessibleWidget(boks, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return boks()->text();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = boks()->isReadOnly();
    s.editable = !boks()->isReadOnly();
    s.selectableText = true;
    return s;
  }

  // The text, its caret and its one selection.
  QString text(int start, int slut) const override { return boks()->text().mid(start, slut - start); }
  int characterCount() const override { return static_cast<int>(boks()->text().size()); }
  int cursorPosition() const override { return boks()->cursorPosition(); }
  void setCursorPosition(int position) override { boks()->setCursorPosition(position); }
  int selectionCount() const override { return boks()->hasSelectedText() ? 1 : 0; }
  void selection(int nummer, int* start, int* slut) const override {
    *start = *slut = 0;
    if (nummer != 0 || !boks()->hasSelectedText()) return;
    *start = boks()->selectionStart();
    *slut = boks()->selectionEnd();
  }
  void addSelection(int start, int slut) override { setSelection(0, start, slut); }
  void removeSelection(int nummer) override {
    if (nummer == 0) boks()->deselect();
  }
  void setSelection(int nummer, int start, int slut) override {
    if (nummer == 0) boks()->setSelection(start, slut - start);
  }

  QString attributes(int offset, int* start, int* slut) const override {
    const int antal = characterCount();
    if (offset < 0 || offset > antal) {
      *start = *slut = -1;
      return {};
    }
    *start = 0;
    *slut = antal;
    return {};
  }

  // Where each character stands, laid out as QLineEdit lays out a text that fits: in the
  // style's field for the text, inside a margin of two pixels at the sides and one above
  // and below, aligned as the box aligns it.
  QRect characterRect(int offset) const override {
    const QString tekst = boks()->text();
    if (offset < 0 || offset >= tekst.size()) return {};
    const QFontMetrics fm(boks()->font());
    QStyleOptionFrame felt;
    felt.initFrom(boks());
    felt.lineWidth = boks()->hasFrame() ? boks()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &felt, boks()) : 0;
    const QRect linje = boks()->style()
                            ->subElementRect(QStyle::SE_LineEditContents, &felt, boks())
                            .marginsRemoved(boks()->textMargins())
                            .adjusted(2, 1, -2, -1);
    const int venstreUdhaeng = std::max(0, -fm.minLeftBearing());
    const int brugt = fm.horizontalAdvance(tekst) + 1 + std::max(0, -fm.minRightBearing());
    const Qt::Alignment justering = QStyle::visualAlignment(boks()->layoutDirection(), boks()->alignment());
    int forskydning = 0;
    if (justering & Qt::AlignRight) forskydning = brugt - linje.width() + 1;
    if (justering & Qt::AlignHCenter) forskydning = (brugt - linje.width()) / 2;
    const int x = linje.left() - forskydning + venstreUdhaeng;
    const int fra = x + fm.horizontalAdvance(tekst.left(offset));
    const int til = x + fm.horizontalAdvance(tekst.left(offset + 1));
    const int y = linje.top() + (linje.height() - fm.height()) / 2;
    return QRect(boks()->mapToGlobal(QPoint(fra, y)), QSize(til - fra, fm.height()));
  }
  int offsetAtPoint(const QPoint& punkt) const override {
    const QPoint lokalt = boks()->mapFromGlobal(punkt);
    return boks()->rect().contains(lokalt) ? boks()->cursorPositionAt(lokalt) : -1;
  }
  void scrollToSubstring(int, int) override {}

 private:
  FladTekstboks* boks() const { return static_cast<FladTekstboks*>(widget()); }
};

// A scroll bar whose value, range and step are those the user reads in the box beside it:
// the diameter bar is at 5 (mm), not at its 50th step, and one arrow press takes it to 5.1.
// Its value is also given as text, as the box writes it ("valuetext", the attribute a screen
// reader reads before the number): Orca 48 and later round a number of 1 or more to a whole
// one, and would read 5.1 as 5.
class RullebjaelkeTilgaengelig : public QAccessibleWidget,
                                 public QAccessibleValueInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                                 public QAccessibleAttributesInterface
#endif
{
 public:
  explicit RullebjaelkeTilgaengelig(Rullebjaelke* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface) return static_cast<QAccessibleAttributesInterface*>(this);
#endif
    return QAccessibleWidget::interface_cast(type);
  }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
  QVariant attributeValue(QAccessible::Attribute key) const override {
    if (key != QAccessible::Attribute::Custom) return {};
    return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), text(QAccessible::Value)}});
  }
#endif

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      // As the user's number format writes it: 5, 5,1, 10,01.
      return QLocale::system().toString(Enheder(bar()->value()), 'g', QLocale::FloatingPointShortest);
    }
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return Enheder(bar()->value()); }
  void setCurrentValue(const QVariant& vaerdi) override {
    bar()->setValue(static_cast<int>(std::lround(vaerdi.toDouble() * bar()->TrinPrEnhed())));
  }
  QVariant maximumValue() const override { return Enheder(bar()->maximum()); }
  QVariant minimumValue() const override { return Enheder(bar()->minimum()); }
  QVariant minimumStepSize() const override { return Enheder(bar()->singleStep()); }

 private:
  Rullebjaelke* bar() const { return static_cast<Rullebjaelke*>(widget()); }
  // A count of steps in the unit the user reads, divided rather than multiplied so that 51
  // steps of 0.1 mm are the double nearest 5.1.
  double Enheder(int trin) const { return static_cast<double>(trin) / bar()->TrinPrEnhed(); }
};

// A picture on one of the program's windows, named by its accessible name and described by
// its accessible description. A picture without a name only decorates: it is left out of
// what a screen reader presents, as a hidden object.
class BilledeTilgaengelig : public QAccessibleWidget {
 public:
  explicit BilledeTilgaengelig(QLabel* billede) : QAccessibleWidget(billede, QAccessible::Graphic) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (widget()->accessibleName().isEmpty()) s.invisible = true;
    return s;
  }
};

// A menu entry's text as it reads: "&Filer" is "Filer", "A && B" is "A & B".
QString UdenGenvejsmarkering(const QString& tekst) {
  QString ud;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    if (tekst[i] == QLatin1Char('&') && i + 1 < tekst.size()) ++i;
    ud += tekst[i];
  }
  return ud;
}

// An entry of a menu or of the menu bar. An entry that opens a menu is a menu itself, as a
// screen reader expects of a submenu: a popup menu, the one menu role Qt's bridge to the bus
// knows ("Instillinger popup menu"). Its action pressed over the
// accessibility bus runs from the event loop, after the bus has had its answer: an entry
// that opens a modal window (the About window, a message box) would otherwise hold the
// caller (a screen reader, voice control, switch access) until that window closes.
class MenupunktTilgaengelig : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenupunktTilgaengelig(QAction* punkt) : punkt_(punkt) {}

  // The menu or menu bar that shows the entry.
  static QWidget* Ejer(const QAction* punkt) {
    for (QObject* o : punkt->associatedObjects())
      if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return static_cast<QWidget*>(o);
    return nullptr;
  }

  bool isValid() const override { return punkt_ && Ejer(punkt_); }
  QObject* object() const override { return punkt_; }
  QWindow* window() const override {
    QWidget* ejer = Ejer(punkt_);
    return ejer ? ejer->window()->windowHandle() : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Ejer(punkt_)); }
  int childCount() const override { return punkt_->menu() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && punkt_->menu() ? QAccessible::queryAccessibleInterface(punkt_->menu()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* barn) const override {
    return barn && punkt_->menu() && barn->object() == punkt_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return UdenGenvejsmarkering(punkt_->text());
    if (t == QAccessible::Accelerator) {
      const QKeySequence genvej = punkt_->shortcut().isEmpty() ? QKeySequence::mnemonic(punkt_->text())
                                                               : punkt_->shortcut();
      return genvej.toString(QKeySequence::NativeText);
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    QWidget* ejer = Ejer(punkt_);
    QRect r;
    if (auto* menu = qobject_cast<QMenu*>(ejer)) r = menu->actionGeometry(punkt_);
    if (auto* bar = qobject_cast<QMenuBar*>(ejer)) r = bar->actionGeometry(punkt_);
    return ejer ? r.translated(ejer->mapToGlobal(QPoint(0, 0))) : QRect();
  }

  QAccessible::Role role() const override {
    if (punkt_->isSeparator()) return QAccessible::Separator;
    return punkt_->menu() ? QAccessible::PopupMenu : QAccessible::MenuItem;
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    QWidget* ejer = Ejer(punkt_);
    if (!ejer || !ejer->isVisible() || !punkt_->isVisible()) s.invisible = true;
    const QAction* aktiv = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(ejer)) aktiv = menu->activeAction();
    if (auto* bar = qobject_cast<QMenuBar*>(ejer)) aktiv = bar->activeAction();
    s.focused = aktiv == punkt_;
    s.disabled = punkt_->isSeparator() || !punkt_->isEnabled();
    s.checkable = punkt_->isCheckable();
    s.checked = punkt_->isChecked();
    s.hasPopup = punkt_->menu() != nullptr;
    return s;
  }

  QStringList actionNames() const override {
    if (punkt_->isSeparator()) return {};
    return {punkt_->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& navn) override {
    if (!punkt_->isEnabled()) return;
    if (navn == pressAction()) {
      QMetaObject::invokeMethod(punkt_, &QAction::trigger, Qt::QueuedConnection);
    } else if (navn == showMenuAction() && punkt_->menu()) {
      // Opening a menu returns at once; a second press closes it again.
      QWidget* ejer = Ejer(punkt_);
      if (punkt_->menu()->isVisible()) {
        punkt_->menu()->hide();
      } else if (auto* bar = qobject_cast<QMenuBar*>(ejer)) {
        bar->setActiveAction(punkt_);
      } else if (auto* menu = qobject_cast<QMenu*>(ejer)) {
        menu->setActiveAction(punkt_);
      }
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QAction> punkt_;
};

// A menu or the menu bar, whose children are its entries in their order. Qt's own
// descriptions count only plain entries as their children, and would lose an entry that is
// a menu itself.
class MenuholderTilgaengelig : public QAccessibleWidget {
 public:
  MenuholderTilgaengelig(QWidget* holder, QAccessible::Role rolle) : QAccessibleWidget(holder, rolle) {}

  int childCount() const override { return static_cast<int>(widget()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> punkter = widget()->actions();
    return index >= 0 && index < punkter.size() ? QAccessible::queryAccessibleInterface(punkter[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* barn) const override {
    return barn ? static_cast<int>(widget()->actions().indexOf(qobject_cast<QAction*>(barn->object()))) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* barn = child(i);
      if (barn && !barn->state().invisible && barn->rect().contains(x, y)) return barn;
    }
    return nullptr;
  }
};

// An open menu: a child of the entry that opens it, named by that entry.
class MenuTilgaengelig : public MenuholderTilgaengelig {
 public:
  explicit MenuTilgaengelig(QMenu* menu) : MenuholderTilgaengelig(menu, QAccessible::PopupMenu) {}

  QAccessibleInterface* parent() const override {
    QAction* punkt = menu()->menuAction();
    if (punkt && MenupunktTilgaengelig::Ejer(punkt)) return QAccessible::queryAccessibleInterface(punkt);
    return QAccessibleWidget::parent();
  }
  QString text(QAccessible::Text t) const override {
    const QString tekst = QAccessibleWidget::text(t);
    if (t != QAccessible::Name || !tekst.isEmpty()) return tekst;
    return UdenGenvejsmarkering(menu()->title());
  }

 private:
  QMenu* menu() const { return static_cast<QMenu*>(widget()); }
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

  // Its one action does what a click does, from the event loop once the bus has its answer,
  // like every action pressed over the bus.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& navn) override {
    if (navn == pressAction()) QMetaObject::invokeMethod(link(), &HyperlinkLabel::Aabn, Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  HyperlinkLabel* link() const { return static_cast<HyperlinkLabel*>(widget()); }
};

// Whether `w` lies on a window of the program: one whose class says so (accessibility.h).
bool ErProgrammetsVindue(const QWidget* w) {
  return w->window()->metaObject()->indexOfClassInfo(kProgrammetsVindue) >= 0;
}

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt) {
  // Asked for each class of the object from the most derived one up; answer only for the
  // object's own class, so that Qt's descriptions of the base classes stay as they are.
  if (!objekt || klasse != QLatin1String(objekt->metaObject()->className())) return nullptr;
  // A menu's entries are no widgets; a menu asks for the entry it shows.
  if (auto* punkt = qobject_cast<QAction*>(objekt))
    return MenupunktTilgaengelig::Ejer(punkt) ? new MenupunktTilgaengelig(punkt) : nullptr;
  if (!objekt->isWidgetType()) return nullptr;
  if (auto* menu = qobject_cast<QMenu*>(objekt)) return new MenuTilgaengelig(menu);
  if (auto* linje = qobject_cast<QMenuBar*>(objekt)) return new MenuholderTilgaengelig(linje, QAccessible::MenuBar);
  if (auto* bar = qobject_cast<StatusBar*>(objekt)) return new StatusBarTilgaengelig(bar);
  if (auto* link = qobject_cast<HyperlinkLabel*>(objekt)) return new LinkTilgaengelig(link);
  if (auto* boks = qobject_cast<FladTekstboks*>(objekt)) return new TekstboksTilgaengelig(boks);
  if (auto* bar = qobject_cast<Rullebjaelke*>(objekt)) return new RullebjaelkeTilgaengelig(bar);
  auto* w = static_cast<QWidget*>(objekt);
  if (auto* billede = qobject_cast<QLabel*>(objekt); billede && !billede->pixmap().isNull() && ErProgrammetsVindue(w))
    return new BilledeTilgaengelig(billede);

  // The program's own windows. A plain widget window would otherwise be an anonymous
  // client area ("filler") to a screen reader. A window that the main window owns and that
  // opens beside it (the how-to and basis windows) is a dialog as well: a screen reader
  // reads a dialog's texts when it opens, where it gives a plain window only its title.
  if (!w->isWindow() || !ErProgrammetsVindue(w) || qobject_cast<QMainWindow*>(w)) return nullptr;
  const Qt::WindowType type = w->windowType();
  const bool dialog = qobject_cast<QDialog*>(w) || type == Qt::Dialog || type == Qt::Sheet || w->parentWidget();
  return new QAccessibleWidget(w, dialog ? QAccessible::Dialog : QAccessible::Window);
}

// F10 opens the menu bar of the window in front, as on Windows and on GNOME desktops: on its
// first menu, open on its first entry, as Alt and the menu's letter open it; a bar whose
// first entry is a command gets that entry chosen. F10 in an open menu closes it again.
//
// The bar is worked in Qt's own keyboard mode, the one Alt pressed and let go gives: the
// keys Left, Right, Down, Enter and Escape work the bar, and Escape gives the focus back to
// the control that had it. F10 hands the bar that Alt, then Down for a first entry that
// is a menu.
class MenulinjeTast : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* modtager, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* tast = static_cast<QKeyEvent*>(event);
    if (tast->key() != Qt::Key_F10 || (tast->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        !modtager->isWidgetType()) {
      return false;
    }
    if (qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      while (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->close();
      return true;
    }
    return AabnMenulinjen(static_cast<QWidget*>(modtager));
  }

 private:
  static bool AabnMenulinjen(QWidget* modtager) {
    QWidget* vindue = modtager->window();
    QMenuBar* linje = nullptr;
    for (QMenuBar* b : vindue->findChildren<QMenuBar*>())
      if (b->window() == vindue && b->isVisible()) linje = b;
    if (!linje) return false;
    // Alt pressed and let go on the control with the focus, as the keyboard gives it.
    QKeyEvent altNed(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(modtager, &altNed);
    QKeyEvent altOp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(modtager, &altOp);
    QAction* foerste = linje->activeAction();
    if (!foerste) return false;
    if (foerste->menu()) {
      QKeyEvent ned(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QCoreApplication::sendEvent(linje, &ned);
    }
    return true;
  }
};

}  // namespace

void InstallerTilgaengelighed() {
  QAccessible::installFactory(&Fabrik);
  if (qApp) qApp->installEventFilter(new MenulinjeTast(qApp));
}

}  // namespace vesparo
