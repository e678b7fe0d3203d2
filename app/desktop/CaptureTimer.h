#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace kolvara {

// Times the capture ticks: the next tick comes one interval after the start
// of the previous one, or at once when that tick took longer. Ticks never
// overlap, and none starts while a window opened by a tick (the outcome
// window, the info prompt, an error message) is still open: the timer is
// armed again only after the tick has returned, so it cannot fire inside
// those windows' event loops.
class CaptureTimer : public QObject {
    Q_OBJECT

public:
    explicit CaptureTimer(std::function<void()> tick, int intervalMs = 1000, QObject* parent = nullptr);

    // The first tick comes one interval later.
    void start();
    void stop();
    bool isRunning() const { return m_running; }

private:
    void runTick();

    std::function<void()> m_tick;
    int m_interval;
    QTimer m_timer;
    bool m_running = false;
    bool m_inTick = false;
};

}  // namespace kolvara
