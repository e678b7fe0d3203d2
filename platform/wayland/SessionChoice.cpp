/*
 * Chooses, for the running session, the Qt platform plugin, the clipboard reader, the hot key and
 * the note shown about the hot key's reach. Wayland parts are used where the session offers them,
 * and each falls back to the X11 or system one when its Wayland part is missing.
 */
#include "platform/wayland/SessionChoice.h"

#include "platform/DisplayCheck.h"
#include "platform/GlobalHotKey.h"
#include "platform/SystemClipboard.h"
#include "platform/wayland/PortalShortcut.h"
#include "platform/wayland/WaylandClipboard.h"

#include <QGuiApplication>

namespace kolvara {

bool windowSessionAvailable()
{
    return desktopSessionAvailable() || waylandDataControlOffered();
}

void chooseWindowPlatform()
{
    // A platform already set in the environment is left as it is.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // The list lets Qt fall back to xcb when the Wayland plugin cannot start.
    if (waylandDataControlOffered())
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland;xcb"));
    else
        preferX11Platform();
}

std::unique_ptr<ClipboardAccess> sessionClipboard()
{
    if (QGuiApplication::platformName() == u"wayland") {
        // A failed Wayland connection falls through to SystemClipboard.
        if (std::unique_ptr<WaylandClipboard> clipboard = WaylandClipboard::connect())
            return clipboard;
    }
    return std::make_unique<SystemClipboard>();
}

HotKey* sessionHotKey(QObject* parent)
{
    // The portal is tried only in a Wayland session; otherwise, or without it, the X11 hot key is
    // used.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (PortalShortcut::offered(bus))
            return new PortalShortcut(bus, parent);
    }
    return GlobalHotKey::controlY(parent);
}

QString hotKeyLimitation(HotKey::Reach reach)
{
    switch (reach) {
    case HotKey::Reach::Pending:
    case HotKey::Reach::Everywhere:
        // No note while the answer is pending or when the key works everywhere.
        return {};
    case HotKey::Reach::X11WindowsOnly:
        return QStringLiteral("Hinweis: Strg+Y wirkt in dieser Wayland-Sitzung nur, während ein X11-Programm "
                              "den Fokus hat.");
    case HotKey::Reach::Nowhere:
        break;
    }
    return QStringLiteral("Hinweis: Strg+Y wirkt in dieser Sitzung nicht; die Taste lässt sich hier nicht für "
                          "alle Programme belegen.");
}

}  // namespace kolvara
