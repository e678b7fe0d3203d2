#pragma once

#include <QString>

namespace kolvara {

// The desktop's opener of web addresses and folders, as the windows see it.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Hands a web address to the desktop's browser; false when nothing
    // opened it.
    virtual bool openWebAddress(const QString& text) = 0;
    // Shows a folder in the desktop's file manager; false when nothing
    // showed it.
    virtual bool openFolder(const QString& path) = 0;
};

}  // namespace kolvara
