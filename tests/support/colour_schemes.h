// The dark colour scheme the tests and the screenshots try every window in: the colours a
// GNOME user with GTK's dark Adwaita theme gets through Qt's GTK platform theme.
#pragma once

#include <QColor>
#include <QPalette>

namespace vesparo::test {

inline QPalette DarkPalette() {
  QPalette p;
  const QColor vindue(0x35, 0x35, 0x35), tekst(0xee, 0xee, 0xec), felt(0x2d, 0x2d, 0x2d);
  const QColor graaTekst(0x91, 0x91, 0x8c);
  p.setColor(QPalette::Window, vindue);
  p.setColor(QPalette::WindowText, tekst);
  p.setColor(QPalette::Base, felt);
  p.setColor(QPalette::AlternateBase, vindue);
  p.setColor(QPalette::Text, QColor(0xff, 0xff, 0xff));
  p.setColor(QPalette::Button, vindue);
  p.setColor(QPalette::ButtonText, tekst);
  p.setColor(QPalette::BrightText, QColor(0xff, 0xff, 0xff));
  p.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
  p.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
  p.setColor(QPalette::Mid, QColor(0x24, 0x24, 0x24));
  p.setColor(QPalette::Dark, QColor(0x1b, 0x1b, 0x1b));
  p.setColor(QPalette::Shadow, QColor(0x00, 0x00, 0x00));
  p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
  p.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
  p.setColor(QPalette::ToolTipBase, QColor(0x1b, 0x1b, 0x1b));
  p.setColor(QPalette::ToolTipText, tekst);
  p.setColor(QPalette::PlaceholderText, graaTekst);
  p.setColor(QPalette::Link, QColor(0x35, 0x84, 0xe4));
  p.setColor(QPalette::LinkVisited, QColor(0x1b, 0x6a, 0xcb));
  p.setColor(QPalette::Disabled, QPalette::WindowText, graaTekst);
  p.setColor(QPalette::Disabled, QPalette::Text, graaTekst);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, graaTekst);
  return p;
}

}  // namespace vesparo::test
