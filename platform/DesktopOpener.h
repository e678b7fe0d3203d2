#pragma once

#include <QString>
#include <QUrl>

namespace kolvara {

// The address the desktop's opener gets for a stored web address: stored
// addresses carry no scheme, and the opener needs one to know it is a web
// page, so "http://" goes in front of a text without one.
QUrl webAddressUrl(const QString& text);

// Hands a web address to the desktop's browser; false when nothing opened it.
bool openWebAddress(const QString& text);
// Shows a folder in the desktop's file manager.
bool openFolder(const QString& path);

}  // namespace kolvara
