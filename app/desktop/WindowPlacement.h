#pragma once

#include "settings/SettingsFile.h"

#include <QList>
#include <QRect>

namespace kolvara {

// The main window's place, size and view as the user left them, kept in the
// settings file from one start to the next.
struct WindowPlacement {
    // Without the frame, as when not maximised; empty: none kept.
    QRect geometry;
    bool maximised = false;
    bool singleRecord = false;
};

WindowPlacement readWindowPlacement(const SettingsValues& values);
// One write of all its keys. Throws SettingsWriteError.
void writeWindowPlacement(const SettingsFile& file, const WindowPlacement& placement);

// Where a window kept at `wanted` goes on the screens there are now (their
// available areas, the primary first). A window whose title bar can still
// be grabbed on some screen stays where it was; one left on a screen that
// is gone, or hanging off the edge, is moved fully onto the screen it
// overlaps most (the primary when none), shrunk to fit that screen if need
// be. `titleBar` is the room kept above the window for the frame's title.
QRect placeOnScreens(const QRect& wanted, const QList<QRect>& screens, int titleBar = 32);

}  // namespace kolvara
