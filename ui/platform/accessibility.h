// What a screen reader learns about the program's windows and its own kinds of control,
// over the desktop's accessibility bus, and the keyboard access that goes with it:
//  - every window of the program (one whose class says so, below) is announced with its
//    title and its kind: a window of
//    dialog type (the calibration dialog, the About window) and a window the main window
//    owns (the how-to and basis windows) as a dialog, whose texts are read when it opens;
//    the main window keeps Qt's own description;
//  - a flat text box reads its whole text, in one run of text attributes;
//  - a scroll bar reads its value, range and step in the unit its box shows;
//  - a picture on a window of the program is named by its accessible name; one without a
//    name only decorates and is hidden;
//  - a menu entry that opens a menu is a menu, and an entry pressed over the bus runs from
//    the event loop, so that the caller has its answer at once;
//  - the status bar is a status bar whose panels are read one by one, each with the text it
//    shows now (the resolution, the date, the time);
//  - a hyperlink label is a link named by its caption and described by its address, whose
//    one action opens the address as a click does;
//  - F10 opens the menu bar of the window in front on its first menu.
#pragma once

namespace vesparo {

// A window of the program says so in its class, beside Q_OBJECT:
//     Q_CLASSINFO("ProgrammetsVindue", "ja")
// Only such a window, and the pictures on it, get the descriptions above; the windows and
// pictures of Qt's own dialogs (a message box, the print preview, the file dialog, a
// tooltip) keep Qt's. moc records the class information with the class, so it holds from
// the constructor's first line, before a screen reader has asked for anything.
inline constexpr const char* kProgrammetsVindue = "ProgrammetsVindue";

// Installs the descriptions and F10 above for the whole application object, after it exists
// and before the first window is created. Qt keeps a description installed once only, and
// forgets it with the application object, so that the next one installs it again.
void InstallerTilgaengelighed();

}  // namespace vesparo
