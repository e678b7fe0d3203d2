#include "platform/wayland/SessionChoice.h"

#include "platform/DisplayCheck.h"
#include "platform/SystemClipboard.h"
#include "platform/wayland/WaylandClipboard.h"

#include <QGuiApplication>

namespace kolvara {

bool windowSessionAvailable()
{
    return desktopSessionAvailable() || waylandDataControlOffered();
}

void chooseWindowPlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (waylandDataControlOffered())
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland;xcb"));
    else
        preferX11Platform();
}

std::unique_ptr<ClipboardAccess> sessionClipboard()
{
    if (QGuiApplication::platformName() == u"wayland") {
        if (std::unique_ptr<WaylandClipboard> clipboard = WaylandClipboard::connect())
            return clipboard;
    }
    return std::make_unique<SystemClipboard>();
}

QString hotKeyLimitation(bool hotKeyRegistered)
{
    if (hotKeyRegistered) {
        // An X11 grab under XWayland only sees keys pressed in X11 windows.
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return QStringLiteral("Hinweis: Strg+Y wirkt in dieser Wayland-Sitzung nur, während ein X11-Programm "
                                  "den Fokus hat.");
        return {};
    }
    return QStringLiteral("Hinweis: Strg+Y wirkt in dieser Sitzung nicht; die Taste lässt sich hier nicht für "
                          "alle Programme belegen.");
}

}  // namespace kolvara
