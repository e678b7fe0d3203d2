/*
 * Times the ticks with one single-shot QTimer that is armed again only after each tick returns;
 * m_inTick keeps start() from arming it while a tick is running.
 */
#include "app/desktop/CaptureTimer.h"

namespace kolvara {

CaptureTimer::CaptureTimer(std::function<void()> tick, int intervalMs, QObject* parent)
    : QObject(parent), m_tick(std::move(tick)), m_interval(intervalMs)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CaptureTimer::runTick);
}

void CaptureTimer::start()
{
    m_running = true;
    // Called from inside a tick, start only sets the flag; runTick arms the timer once the tick
    // has returned.
    if (!m_inTick)
        m_timer.start(m_interval);
}

void CaptureTimer::stop()
{
    m_running = false;
    m_timer.stop();
}

void CaptureTimer::runTick()
{
    QElapsedTimer started;
    started.start();
    m_inTick = true;
    m_tick();
    m_inTick = false;
    if (m_running)
        m_timer.start(int(qMax<qint64>(0, m_interval - started.elapsed())));
}

}  // namespace kolvara
