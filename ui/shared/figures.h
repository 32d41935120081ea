// The sixteen text boxes of the main window that show the recalculation, in the order the
// recalculation writes them: the three inputs, the area and the twelve results. Each shows
// one field of the recalculation's record, as plain number text or with three decimals,
// and is named for assistive technology by the caption beside it: the frame around an
// input or the area, the unit label of a result. The leak report names these boxes for the
// figures it prints, so that it shows the same texts.
//
// The boxes are the main window's, and so is the namespace; the table stands here, below
// both the main window and the report, so that the report reads it without reaching up
// into the window that opens it. The main window's layout checks that every name here is
// one of its controls.
#pragma once

#include "model/loss.h"
#include "model/number_text.h"

namespace vesparo::hovedvindue {

struct Felt {
  const char* boks;
  double TabResultat::*vaerdi;
  Talformat format;
  const char* navnFra;
};

inline constexpr Felt kFelter[] = {
    {"TextØ", &TabResultat::Diameter, Talformat::Tal, "Frame2"},
    {"TextBar", &TabResultat::Bar, Talformat::Tal, "Frame1"},
    {"TextKrPerKubik", &TabResultat::KrPerKubik, Talformat::Tal, "Frame3"},
    {"TextAreal", &TabResultat::Areal, Talformat::TreDecimaler, "FrameTxtAreal"},
    {"TextLSek", &TabResultat::LSek, Talformat::TreDecimaler, "LabelLSek"},
    {"TextKrSek", &TabResultat::KrSek, Talformat::TreDecimaler, "LabelKrSek"},
    {"TextLMin", &TabResultat::LMin, Talformat::TreDecimaler, "LabelLMin"},
    {"TextKrMin", &TabResultat::KrMin, Talformat::TreDecimaler, "LabelKrMin"},
    {"TextMH", &TabResultat::MH, Talformat::TreDecimaler, "LabelM3H"},
    {"TextKrH", &TabResultat::KrH, Talformat::TreDecimaler, "LabelKrH"},
    {"TextMD", &TabResultat::MD, Talformat::TreDecimaler, "LabelM3D"},
    {"TextKrD", &TabResultat::KrD, Talformat::TreDecimaler, "LabelKrD"},
    {"TextMM", &TabResultat::MM, Talformat::TreDecimaler, "LabelMM"},
    {"TextKrMd", &TabResultat::KrMd, Talformat::TreDecimaler, "LabelKrM"},
    {"TextMAr", &TabResultat::MAr, Talformat::TreDecimaler, "LabelM3A"},
    {"TextKrAr", &TabResultat::KrAr, Talformat::TreDecimaler, "LabelKrA"},
};

}  // namespace vesparo::hovedvindue
