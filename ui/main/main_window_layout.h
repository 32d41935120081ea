// The main window's layout: every control with its kind, container, caption, position and
// size in twips (relative to its container's top-left corner; the window's client area
// below the menu bar for the controls placed directly on it) and its tab index, and the
// tables that name its controls. This is the only place where the controls are written
// down; frmVesparoMain builds the window from it. The menus stand with their handlers in
// frm_vesparo_main.cpp.
#pragma once

#include "ui/platform/window_design.h"
#include "ui/shared/figures.h"
#include "ui/shared/maker.h"

namespace vesparo::hovedvindue {

// The links' font, 7.8 points; every other control uses the window's font.
inline constexpr Skrift kLinkSkrift{7.8};

// The window's client area in the restored state, below the menu bar.
inline constexpr int kKlientBredde = 11484;
inline constexpr int kKlientHoejde = 8340;

// StatusBar1's six panels, numbered from 1 in this order. "Skærmopløsningn: " is the
// designer's caption, spelling and trailing blank included.
inline constexpr StatusPanel kStatusPaneler[] = {
    {PanelArt::Tekst, "Skærmopløsningn: ", Qt::AlignLeft, PanelBredde::Fast, 1452},
    {PanelArt::Tekst, "", Qt::AlignLeft, PanelBredde::Fjeder, 96},
    {PanelArt::Tekst, "Dato: ", Qt::AlignRight, PanelBredde::Fast, 528},
    {PanelArt::Dato, "", Qt::AlignHCenter, PanelBredde::Fjeder, 840},
    {PanelArt::Tekst, "Tid: ", Qt::AlignRight, PanelBredde::Fast, 408},
    {PanelArt::Tid, "", Qt::AlignHCenter, PanelBredde::Fjeder, 444},
};

// In order of creation: a container comes before what it holds, and later controls lie
// above earlier ones.
inline constexpr Kontrol kKontroller[] = {
    // The logo box sizes itself to its picture, 177 × 42 pixels, on the window-background
    // colour.
    Kontrol{"Picture2", Art::Billedboks, kVindue, "", 120, 120, 2124, 504, 39}
        .MedBillede(":/main/logo.png")
        .MedBaggrund(Systemfarve(SystemFarve::Vinduesbaggrund))
        .MedTilgaengeligtNavn(kFirmanavn),
    {"FrameØ", Art::Ramme, kVindue, "Lækagehulstværsnit", 120, 1800, 6240, 6240, 22},
    {"FrameTxtAreal", Art::Ramme, "FrameØ", "Areal i mm2 =", 120, 5520, 1215, 615, 33},
    Kontrol{"TextAreal", Art::Tekstboks, "FrameTxtAreal", "", 120, 240, 975, 285, 34}.MedJustering(Qt::AlignHCenter),
    {"ShapeØ", Art::Figur, "FrameØ", "", 840, 720, 1995, 1995, kIngenTab},
    {"FrameSkyder", Art::Ramme, kVindue, "Stil skyderne til de aktuelle inputs!", 6480, 5640, 4815, 2415, 18},
    {"Frame2", Art::Ramme, "FrameSkyder", "Angiv lækagehullets diameter i mm", 120, 240, 4575, 615, 21},
    {"HScrollØ", Art::Rullebjaelke, "Frame2", "", 1080, 240, 3375, 255, 1},
    {"TextØ", Art::Tekstboks, "Frame2", "", 120, 240, 855, 285, 5},
    {"Frame1", Art::Ramme, "FrameSkyder", "Angiv trykket i Bar", 120, 960, 4575, 615, 20},
    {"TextBar", Art::Tekstboks, "Frame1", "", 120, 240, 855, 285, 4},
    {"HScrollBar", Art::Rullebjaelke, "Frame1", "", 1080, 240, 3375, 255, 2},
    {"Frame3", Art::Ramme, "FrameSkyder", "Angiv kubikmeterpris i Kr.", 120, 1680, 4575, 615, 19},
    {"TextKrPerKubik", Art::Tekstboks, "Frame3", "", 120, 240, 855, 285, 0},
    {"HScrollKubikPris", Art::Rullebjaelke, "Frame3", "", 1080, 240, 3375, 255, 3},
    {"FrameEval", Art::Ramme, kVindue, "Beregnede værdier", 6480, 1800, 4815, 3015, 17},
    Kontrol{"TextKrMd", Art::Tekstboks, "FrameEval", "", 3360, 1560, 1335, 285, 36}.MedJustering(Qt::AlignRight),
    Kontrol{"TextMM", Art::Tekstboks, "FrameEval", "", 3360, 1200, 1335, 285, 35}.MedJustering(Qt::AlignRight),
    Kontrol{"TextKrAr", Art::Tekstboks, "FrameEval", "", 3360, 2520, 1335, 285, 6}.MedJustering(Qt::AlignRight),
    Kontrol{"TextMAr", Art::Tekstboks, "FrameEval", "", 3360, 2160, 1335, 285, 7}.MedJustering(Qt::AlignRight),
    Kontrol{"TextMD", Art::Tekstboks, "FrameEval", "", 3360, 240, 1335, 285, 9}.MedJustering(Qt::AlignRight),
    Kontrol{"TextKrD", Art::Tekstboks, "FrameEval", "", 3360, 600, 1335, 285, 8}.MedJustering(Qt::AlignRight),
    Kontrol{"TextMH", Art::Tekstboks, "FrameEval", "", 960, 2160, 1335, 285, 11}.MedJustering(Qt::AlignRight),
    Kontrol{"TextKrH", Art::Tekstboks, "FrameEval", "", 960, 2520, 1335, 285, 10}.MedJustering(Qt::AlignRight),
    Kontrol{"TextKrMin", Art::Tekstboks, "FrameEval", "", 960, 1560, 1335, 285, 12}.MedJustering(Qt::AlignRight),
    Kontrol{"TextLMin", Art::Tekstboks, "FrameEval", "", 960, 1200, 1335, 285, 13}.MedJustering(Qt::AlignRight),
    Kontrol{"TextKrSek", Art::Tekstboks, "FrameEval", "", 960, 600, 1335, 285, 14}.MedJustering(Qt::AlignRight),
    Kontrol{"TextLSek", Art::Tekstboks, "FrameEval", "", 960, 225, 1335, 285, 15}.MedJustering(Qt::AlignRight),
    {"LabelKrM", Art::Etiket, "FrameEval", "Kr./Md.", 2520, 1575, 615, 255, 38},
    {"LabelMM", Art::Etiket, "FrameEval", "M3/Md.", 2520, 1215, 615, 255, 37},
    {"LabelKrA", Art::Etiket, "FrameEval", "Kr./År", 2520, 2550, 735, 255, 32},
    {"LabelM3A", Art::Etiket, "FrameEval", "M3/År", 2520, 2190, 735, 255, 31},
    {"LabelKrD", Art::Etiket, "FrameEval", "Kr./Døgn", 2520, 630, 735, 255, 30},
    {"LabelM3D", Art::Etiket, "FrameEval", "M3/Døgn", 2520, 270, 735, 255, 29},
    {"LabelKrH", Art::Etiket, "FrameEval", "Kr./h", 120, 2520, 735, 255, 28},
    {"LabelM3H", Art::Etiket, "FrameEval", "M3/h", 120, 2190, 735, 255, 27},
    {"LabelKrMin", Art::Etiket, "FrameEval", "Kr./Min.", 120, 1590, 735, 255, 26},
    {"LabelLMin", Art::Etiket, "FrameEval", "Liter/Min.", 120, 1230, 735, 255, 25},
    {"LabelKrSek", Art::Etiket, "FrameEval", "Kr./Sek", 120, 630, 855, 255, 24},
    {"LabelLSek", Art::Etiket, "FrameEval", "Liter/Sek. ", 120, 255, 735, 255, 23},
    Kontrol{"StatusBar1", Art::Statuslinje, kVindue, "", 0, 8100, 11484, 240, 16}
        .MedPaneler(kStatusPaneler),
    // The links: the web address in full, the mail address without its scheme.
    Kontrol{"VBCLNKHyperLinkWL2", Art::Link, kVindue, kWebAdresse, 240, 1440, 1812, 216, 42}
        .MedSkrift(kLinkSkrift),
    Kontrol{"VBCLNKHyperLinkWL1", Art::Link, kVindue, kMailAdresse, 240, 1200, 1590, 225, 41}
        .MedSkrift(kLinkSkrift),
    {"LblQN", Art::Etiket, kVindue, "QN VAND APS Fon: 12 34 56 78 ", 240, 960, 2415, 255, 40},
};

// The three inputs' ranges and steps: 0.1 mm of diameter, 0.1 bar, 0.01 kr per m³, so 10,
// 10 and 100 steps to the unit the box beside each bar shows.
inline constexpr int kStoersteDiameter = 1000;  // 100 mm
inline constexpr Skyder kSkydere[] = {
    {"HScrollØ", 0, kStoersteDiameter, 1, 10, 10},
    {"HScrollBar", 0, 100, 1, 1, 10},
    {"HScrollKubikPris", 0, 5000, 1, 10, 100},
};

// Where the load step puts the sliders: 5 mm, 5 bar, 10 kr per m³.
inline constexpr int kStartDiameter = 50;
inline constexpr int kStartTryk = 50;
inline constexpr int kStartPris = 1000;

// The caption that names each slider for assistive technology: the frame around it.
inline constexpr Navngivning kSkyderNavne[] = {
    {"HScrollØ", "Frame2"},
    {"HScrollBar", "Frame1"},
    {"HScrollKubikPris", "Frame3"},
};

// The sixteen boxes that show the recalculation (kFelter) are in ui/shared/figures.h,
// where the leak report reads them too.

// The panel that shows the screen resolution.
inline constexpr int kOploesningsPanel = 2;

// Every container and every control that the tables above name is a control of the window,
// and no two controls share a tab index.
VESPARO_DESIGNTABEL(kKontroller);
VESPARO_KENDTE_NAVNE(UkendtNavn(kKontroller, kSkydere, &Skyder::navn));
VESPARO_KENDTE_NAVNE(UkendtNavn(kKontroller, kSkyderNavne, &Navngivning::kontrol));
VESPARO_KENDTE_NAVNE(UkendtNavn(kKontroller, kSkyderNavne, &Navngivning::navnFra));
VESPARO_KENDTE_NAVNE(UkendtNavn(kKontroller, kFelter, &Felt::boks));
VESPARO_KENDTE_NAVNE(UkendtNavn(kKontroller, kFelter, &Felt::navnFra));

}  // namespace vesparo::hovedvindue
