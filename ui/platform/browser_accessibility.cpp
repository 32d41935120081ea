// The browser's accessibility tree for the program's controls. Qt for WebAssembly mirrors each
// control as an element of the page (a button, an input, a div with an ARIA role) under the
// window it belongs to, but it gives a text box no name and no value, a scroll bar no name
// and only the value it had when it appeared, and a label its text as raw HTML. A screen
// reader in the browser would hear "edit text" and "scroll bar" with nothing more. Here every
// accessibility event Qt raises goes first to Qt's mirror, as before, and then its element is
// given what the desktop's screen reader reads: the control's name as aria-label, a text
// box's text as its value, a scroll bar's position and range.
#include "ui/platform/browser.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <emscripten/val.h>

#include <string>
#include <utility>

namespace vesparo {

namespace {

using emscripten::val;

// The element's id, by the rule Qt's mirror names its elements with: the object names from
// the window down to the control, joined by dots (a class name for an object without one).
QString ElementId(QAccessibleInterface* iface) {
  QString id = iface->text(QAccessible::Identifier);
  if (!id.isEmpty()) return id;
  for (QAccessibleInterface* i = iface; i; i = i->parent()) {
    if (!id.isEmpty()) id.prepend(QLatin1Char('.'));
    if (QObject* o = i->object()) {
      id.prepend(o->objectName().isEmpty() ? QString::fromUtf8(o->metaObject()->className()) : o->objectName());
    }
  }
  return id;
}

// Qt draws the windows inside a shadow root of its own (open), which a document-wide search
// does not enter: the mirror's elements are found there.
val Rod() {
  val vaert = val::global("document").call<val>("getElementById", std::string("qt-shadow-container"));
  if (vaert.isNull() || vaert.isUndefined()) return val::global("document");
  val rod = vaert["shadowRoot"];
  return rod.isNull() || rod.isUndefined() ? val::global("document") : rod;
}

void SaetAttribut(val& element, const char* navn, const QString& vaerdi) {
  if (vaerdi.isEmpty()) {
    element.call<void>("removeAttribute", std::string(navn));
  } else {
    element.call<void>("setAttribute", std::string(navn), vaerdi.toStdString());
  }
}

void Spejl(QAccessibleInterface* iface) {
  if (!iface || !iface->isValid()) return;
  // Only an element whose id is its own: controls without object names (a message box's
  // buttons, the status bar's panels) share theirs, and Qt's mirror is left as it made them.
  val elementer = Rod().call<val>(
      "querySelectorAll", "#" + val::global("CSS").call<std::string>("escape", ElementId(iface).toStdString()));
  if (elementer["length"].as<int>() != 1) return;
  val element = elementer[0];

  SaetAttribut(element, "aria-label", iface->text(QAccessible::Name));
  SaetAttribut(element, "aria-description", iface->text(QAccessible::Description));
  switch (iface->role()) {
    case QAccessible::EditableText: {
      element.set("value", iface->text(QAccessible::Value).toStdString());
      element.set("readOnly", bool(iface->state().readOnly));
      break;
    }
    case QAccessible::ScrollBar:
    case QAccessible::Slider: {
      if (QAccessibleValueInterface* v = iface->valueInterface()) {
        // The positions are in the box's unit, as single-precision numbers: 5.1 is read as
        // 5.1, not as the float's 5.099999904632568.
        auto tal = [](const QVariant& x) { return QString::number(x.toDouble(), 'g', 7); };
        SaetAttribut(element, "aria-valuenow", tal(v->currentValue()));
        SaetAttribut(element, "aria-valuemin", tal(v->minimumValue()));
        SaetAttribut(element, "aria-valuemax", tal(v->maximumValue()));
        element.call<void>("setAttribute", std::string("aria-orientation"), std::string("horizontal"));
      }
      break;
    }
    case QAccessible::StaticText: {
      // Qt mirrors a label as a read-only text area, which a screen reader announces as an
      // edit field; a label is text to be read, and its text is plain text, not HTML.
      element.call<void>("setAttribute", std::string("role"), std::string("paragraph"));
      element.set("textContent", iface->text(QAccessible::Name).toStdString());
      break;
    }
    default:
      break;
  }
  // A control the program hides (the About window's system-information button in the
  // browser) is not in the tree; Qt's mirror leaves it there when it was hidden before its
  // window was first shown.
  element.set("hidden", bool(iface->state().invisible));
  const bool slaaetFra = iface->state().disabled;
  element.call<void>(slaaetFra ? "setAttribute" : "removeAttribute", std::string("aria-disabled"),
                     std::string("true"));
}

// A control that is being built gets its object name just after its text: an element Qt's
// mirror made for it then would carry an id without the name, the same as every other
// unnamed control of its class. Events of a control that has no name yet and is not shown
// wait; showing it makes the element, with its name, its text and its place.
bool UnderOpbygning(QAccessibleEvent* event) {
  if (event->type() == QAccessible::ObjectShow) return false;
  auto* w = qobject_cast<QWidget*>(event->object());
  return w && !w->isWindow() && w->objectName().isEmpty() && !w->isVisible();
}

// The controls whose elements are to be completed, once the current event is handled: a
// recalculation changes sixteen boxes, each with two or three events, and each box's
// element is written once, after the last of them.
QList<QPointer<QObject>>& Ventende() {
  static QList<QPointer<QObject>> ventende;
  return ventende;
}

void SpejlVentende() {
  const QList<QPointer<QObject>> ventende = std::exchange(Ventende(), {});
  for (const QPointer<QObject>& o : ventende) {
    if (o) Spejl(QAccessible::queryAccessibleInterface(o));
  }
}

void SpejlSenere(QAccessibleInterface* iface) {
  QObject* o = iface ? iface->object() : nullptr;
  // A part of a control without an object of its own (a status bar's panel) shares its
  // control's element, which Qt's mirror keeps.
  if (!o || QAccessible::queryAccessibleInterface(o) != iface) return;
  if (Ventende().isEmpty()) QTimer::singleShot(0, &SpejlVentende);
  if (!Ventende().contains(o)) Ventende().append(o);
}

void Haandter(QAccessibleEvent* event) {
  if (UnderOpbygning(event)) return;
  // Qt's own mirror first: it makes the element that is then completed here.
  if (QAccessible::isActive()) {
    if (QPlatformAccessibility* qt = QGuiApplicationPrivate::platformIntegration()->accessibility()) {
      qt->notifyAccessibilityUpdate(event);
    }
  }
  switch (event->type()) {
    case QAccessible::ObjectShow:
    case QAccessible::Focus:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::StateChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
      if (QAccessible::isActive()) SpejlSenere(event->accessibleInterface());
      break;
    default:
      break;
  }
}

// The whole tree under a control, once the mirror is switched on: Qt builds its elements then.
void SpejlAlt(QAccessibleInterface* iface) {
  if (!iface) return;
  Spejl(iface);
  for (int i = 0; i < iface->childCount(); ++i) SpejlAlt(iface->child(i));
}

}  // namespace

void BrugBrowserensSkaermlaeser() {
  QAccessible::installUpdateHandler(&Haandter);
  // Qt mirrors nothing until its hidden switch button ("Enable Screen Reader", in English, the
  // first Tab stop of the page) is pressed. A screen reader then finds the same names, roles
  // and values as on the desktop, so the program presses it for every user, once its first
  // window is on the page.
  QTimer::singleShot(0, [] {
    val knapper = Rod().call<val>("querySelectorAll", std::string("button.hidden-visually-read-by-screen-reader"));
    const int antal = knapper["length"].as<int>();
    for (int i = 0; i < antal; ++i) knapper[i].call<void>("click");
    // The switch builds the mirror but leaves Qt's accessibility marked inactive, and a text
    // box then reports no change of its text: the mirror would keep the figures of the start.
    if (QPlatformAccessibility* qt = QGuiApplicationPrivate::platformIntegration()->accessibility()) {
      qt->setActive(true);
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) SpejlAlt(QAccessible::queryAccessibleInterface(w));
    }
  });
}

}  // namespace vesparo
