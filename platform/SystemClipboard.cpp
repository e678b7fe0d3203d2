#include "platform/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kolvara {

QString SystemClipboard::text()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void SystemClipboard::clear()
{
    // Taking the selection with nothing in it also ends the ownership of the
    // program the text was copied from.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

}  // namespace kolvara
