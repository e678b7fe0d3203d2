#include "platform/BackgroundRead.h"

namespace kolvara {

BackgroundRead::BackgroundRead()
{
    m_thread.setObjectName(QStringLiteral("Zwischenablage"));
    m_worker.moveToThread(&m_thread);
    m_thread.start();
}

BackgroundRead::~BackgroundRead()
{
    m_thread.quit();
    m_thread.wait();
}

void BackgroundRead::start(Read read, Done done)
{
    m_done = std::move(done);
    if (m_reading)
        return;
    m_reading = true;
    QMetaObject::invokeMethod(&m_worker, [this, read = std::move(read)] {
        const std::optional<QByteArray> result = read();
        // Dropped unread when the reader is gone by then.
        QMetaObject::invokeMethod(&m_home, [this, result] { deliver(result); });
    });
}

void BackgroundRead::deliver(const std::optional<QByteArray>& result)
{
    m_reading = false;
    if (const Done done = std::exchange(m_done, {}))
        done(result);
}

std::optional<QByteArray> BackgroundRead::runNow(const Read& read)
{
    std::optional<QByteArray> result;
    QMetaObject::invokeMethod(&m_worker, read, Qt::BlockingQueuedConnection, &result);
    return result;
}

}  // namespace kolvara
