#pragma once

#include "platform/ClipboardAccess.h"
#include "platform/HotKey.h"

#include <QString>

#include <memory>

namespace kolvara {

// Whether a window can open at all: an X11 display, a Wayland compositor
// that lets Kolvara watch the clipboard, or a platform the user named.
bool windowSessionAvailable();

// Chooses Qt's platform before the application object exists: natively on
// Wayland where the compositor offers data control (the clipboard can be
// watched without the focus), otherwise X11 (XWayland on a Wayland
// session). QT_QPA_PLATFORM set by the user always wins.
void chooseWindowPlatform();

// The clipboard for the platform Qt runs on: data control on Wayland where
// the compositor offers it, otherwise Qt's.
std::unique_ptr<ClipboardAccess> sessionClipboard();

// Ctrl+Y for this session: in a Wayland session through the desktop
// portal where it offers global shortcuts (an X11 grab there only sees X11
// windows), otherwise the X11 grab.
HotKey* sessionHotKey(QObject* parent);

// Said in the status bar when Ctrl+Y cannot reach Kolvara while another
// program has the focus; empty where it can or while that is not yet known.
QString hotKeyLimitation(HotKey::Reach reach);

}  // namespace kolvara
