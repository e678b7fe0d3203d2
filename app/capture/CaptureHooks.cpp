#include "app/capture/CaptureHooks.h"

#include "platform/FileErrors.h"
#include "platform/TextDecoding.h"

#include <stdexcept>

namespace kolvara {

void CaptureHooks::saveLastAddress(const LineList& lines)
{
    const QString path = m_dataFolder.file(QStringLiteral("LastAddress.txt"));
    QString error;
    if (!writeTextFile(path, lines.text(), &error))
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
}

}  // namespace kolvara
