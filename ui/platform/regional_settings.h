// The user's regional settings as the number texts take them: the decimal separator and the
// digit-group separator of the system's locale at the moment of the call. Nothing is kept
// from one call to the next, so a figure is always written the way the user reads numbers.
#pragma once

#include "model/number_text.h"

#include <QString>

namespace vesparo {

Separators SystemetsSeparatorer();

// A figure of the loss record in the user's format, as the windows and the report show it.
QString FormateretTal(double x, Talformat format, const Separators& sep);

}  // namespace vesparo
