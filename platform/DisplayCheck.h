#pragma once

namespace kolvara {

// Whether the desktop window can start: QT_QPA_PLATFORM names a platform, or
// an X11 display can be reached. Asked before any Qt GUI object exists, so
// that a start without a desktop session gets a plain message instead of
// Qt's platform abort.
bool desktopSessionAvailable();

// Makes Qt use its X11 backend (XWayland on a Wayland session) unless the
// user chose a platform himself: only there can a program that is not
// focused read the clipboard.
void preferX11Platform();

}  // namespace kolvara
