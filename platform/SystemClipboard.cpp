#include "platform/SystemClipboard.h"

#include "platform/BackgroundRead.h"
#include "platform/X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kolvara {

namespace {

// Long enough for any program that is not hung, short enough not to be felt.
constexpr std::chrono::milliseconds kOwnerWait{300};

QString qtText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QString utf8Text(const std::optional<QByteArray>& bytes)
{
    return QString::fromUtf8(bytes.value_or(QByteArray()));
}

}  // namespace

SystemClipboard::SystemClipboard() = default;
SystemClipboard::~SystemClipboard() = default;

bool SystemClipboard::readsFromOtherProgram()
{
    // What this program owns (the emptied clipboard) Qt has at hand; asking
    // the X server for it would wait for this very thread.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || QGuiApplication::clipboard()->ownsClipboard())
        return false;
    if (!m_selection) {
        m_selection = std::make_unique<X11Selection>(kOwnerWait);
        m_read = std::make_unique<BackgroundRead>();
    }
    return m_selection->isConnected();
}

QString SystemClipboard::text()
{
    if (!readsFromOtherProgram())
        return qtText();
    return utf8Text(m_read->runNow([this] { return m_selection->readText(); }));
}

void SystemClipboard::requestText(TextArrived arrived)
{
    if (!readsFromOtherProgram())
        return arrived(qtText());
    m_read->start([this] { return m_selection->readText(); },
                  [arrived = std::move(arrived)](const std::optional<QByteArray>& bytes) { arrived(utf8Text(bytes)); });
}

void SystemClipboard::clear()
{
    // Taking the selection with nothing in it also ends the ownership of the
    // program the text was copied from.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

}  // namespace kolvara
