#include "platform/SystemClipboard.h"

#include "platform/X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kolvara {

namespace {

// Long enough for any program that is not hung, short enough not to be felt.
constexpr std::chrono::milliseconds kOwnerWait{300};

}  // namespace

SystemClipboard::SystemClipboard() = default;
SystemClipboard::~SystemClipboard() = default;

QString SystemClipboard::text()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // What this program owns (the emptied clipboard) Qt has at hand; asking
    // the X server for it would wait for this very thread.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || clipboard->ownsClipboard())
        return clipboard->text(QClipboard::Clipboard);
    if (!m_selection)
        m_selection = std::make_unique<X11Selection>(kOwnerWait);
    if (!m_selection->isConnected())
        return clipboard->text(QClipboard::Clipboard);
    return QString::fromUtf8(m_selection->readText().value_or(QByteArray()));
}

void SystemClipboard::clear()
{
    // Taking the selection with nothing in it also ends the ownership of the
    // program the text was copied from.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

}  // namespace kolvara
