#include "app/capture/CaptureHooks.h"

#include "platform/FileErrors.h"
#include "platform/TextDecoding.h"

#include <stdexcept>

namespace kolvara {

void CaptureHooks::saveLastAddress(const LineList& lines)
{
    writeLastAddress(m_dataFolder, lines.text());
}

void writeLastAddress(const DataFolder& dataFolder, const QString& text)
{
    const QString path = dataFolder.file(QStringLiteral("LastAddress.txt"));
    QString error;
    // Not synced to the disk: the file is only a copy of the last text for
    // the user to look at. What counts, the row, is committed by the
    // database, and a power cut that takes this copy with it, or leaves the
    // one before, loses nothing that is not in the table.
    if (!writeTextFile(path, text, &error, FileSync::Unsynced))
        throw FileWriteError(cannotWriteIn(path, error));
}

void CaptureHooks::setStatusText(const QString& text)
{
    if (m_view)
        m_view->setStatusText(text);
}

QString CaptureHooks::askInfo()
{
    return m_view ? m_view->askInfo() : QString();
}

void CaptureHooks::storeAddress(TAdresse& adresse)
{
    m_recordNumber = m_sink.storeAddress(adresse);
    m_countedRate = m_sink.takeCountedRate();
}

}  // namespace kolvara
