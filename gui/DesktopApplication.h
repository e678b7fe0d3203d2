#pragma once

namespace kolvara {

// The desktop application: one instance per user, the clipboard emptied at
// the start, the windows, capture switched on, the hot key, the tray icon;
// runs until the main window is closed or the session ends. Needs a display;
// returns the exit status.
int runDesktopApplication(int& argc, char** argv);

}  // namespace kolvara
