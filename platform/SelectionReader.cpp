/*
 * Runs X11Selection reads on m_thread. read() posts one read to m_worker, and the result comes
 * back through m_home to deliver(). m_reading keeps at most one such read posted. readNow() blocks
 * on the same queue.
 */
#include "platform/SelectionReader.h"

#include "platform/X11Selection.h"

namespace kolvara {

SelectionReader::SelectionReader(std::chrono::milliseconds wait)
    : m_selection(std::make_unique<X11Selection>(wait))
{
    m_thread.setObjectName(QStringLiteral("Zwischenablage"));
    m_worker.moveToThread(&m_thread);
    m_thread.start();
}

SelectionReader::~SelectionReader()
{
    m_thread.quit();
    m_thread.wait();
}

bool SelectionReader::isConnected() const
{
    return m_selection->isConnected();
}

void SelectionReader::read(Done done)
{
    // Stored before the check, so a call during a read only replaces the callback the running read
    // will use.
    m_done = std::move(done);
    if (m_reading)
        return;
    m_reading = true;
    QMetaObject::invokeMethod(&m_worker, [this] {
        const std::optional<QByteArray> text = m_selection->readText();
        // Dropped unread when the reader is gone by then.
        QMetaObject::invokeMethod(&m_home, [this, text] { deliver(text); });
    });
}

void SelectionReader::deliver(const std::optional<QByteArray>& text)
{
    m_reading = false;
    // Taken out before the call, so a callback that starts a new read gets a fresh slot.
    if (const Done done = std::exchange(m_done, {}))
        done(text);
}

std::optional<QByteArray> SelectionReader::readNow()
{
    std::optional<QByteArray> text;
    QMetaObject::invokeMethod(
        &m_worker, [this] { return m_selection->readText(); }, Qt::BlockingQueuedConnection, &text);
    return text;
}

}  // namespace kolvara
