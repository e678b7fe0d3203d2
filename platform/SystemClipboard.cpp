#include "platform/SystemClipboard.h"

#include "platform/SelectionReader.h"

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

SelectionReader* SystemClipboard::otherProgramsText()
{
    // What this program owns (the emptied clipboard) Qt has at hand; asking
    // the X server for it would wait for this very thread.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || QGuiApplication::clipboard()->ownsClipboard())
        return nullptr;
    if (!m_reader)
        m_reader = std::make_unique<SelectionReader>(kOwnerWait);
    return m_reader->isConnected() ? m_reader.get() : nullptr;
}

QString SystemClipboard::text()
{
    SelectionReader* reader = otherProgramsText();
    return reader ? utf8Text(reader->readNow()) : qtText();
}

void SystemClipboard::requestText(TextArrived arrived)
{
    SelectionReader* reader = otherProgramsText();
    if (!reader)
        return arrived(qtText());
    reader->read([arrived = std::move(arrived)](const std::optional<QByteArray>& bytes) { arrived(utf8Text(bytes)); });
}

void SystemClipboard::clear()
{
    // Taking the selection with nothing in it also ends the ownership of the
    // program the text was copied from.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

}  // namespace kolvara
