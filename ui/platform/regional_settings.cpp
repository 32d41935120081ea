/*
 * Reads the system locale's decimal and digit-group separators afresh on each call, and wraps the
 * model's number formatting to give a QString.
 */
#include "ui/platform/regional_settings.h"

#include <QLocale>

namespace vesparo {

Separators SystemetsSeparatorer() {
  const QLocale locale = QLocale::system();
  return Separators{locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

QString FormateretTal(double x, Talformat format, const Separators& sep) {
  return QString::fromStdString(Formater(x, format, sep));
}

}  // namespace vesparo
