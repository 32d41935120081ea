// What a screen reader learns about the program's windows and its own kinds of control,
// over the desktop's accessibility bus:
//  - every window of the program is announced with its title and its kind: a window of
//    dialog type (the calibration dialog, the About window) as a dialog, any other window
//    as a window (the main window keeps Qt's own description);
//  - the status bar is a status bar whose panels are read one by one, each with the text it
//    shows now (the resolution, the date, the time);
//  - a hyperlink label is a link named by its caption, whose one action opens its address
//    as a click does.
#pragma once

namespace vesparo {

// Installs the descriptions above for the whole application object, after it exists and
// before the first window is created. Qt keeps a description installed once only, and
// forgets it with the application object, so that the next one installs it again.
void InstallerTilgaengelighed();

}  // namespace vesparo
