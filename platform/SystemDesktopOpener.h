#pragma once

#include "platform/DesktopOpener.h"

#include <QUrl>

namespace kolvara {

// The address the desktop's opener gets for a stored web address: stored
// addresses carry no scheme, and the opener needs one to know it is a web
// page, so "http://" goes in front of a text without one.
QUrl webAddressUrl(const QString& text);

// The opener of the desktop session (browser, file manager).
class SystemDesktopOpener : public DesktopOpener {
public:
    bool openWebAddress(const QString& text) override;
    bool openFolder(const QString& path) override;
};

}  // namespace kolvara
