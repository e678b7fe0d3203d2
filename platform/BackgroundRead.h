#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>

#include <functional>
#include <optional>

namespace kolvara {

// Runs a read that waits for another program (the clipboard's owner) on a
// thread of its own, one at a time, so that a program that is slow or never
// answers holds up nothing on the asking thread.
class BackgroundRead {
public:
    using Read = std::function<std::optional<QByteArray>()>;
    using Done = std::function<void(const std::optional<QByteArray>&)>;

    BackgroundRead();
    // Waits for a read under way; the reads' own bounded waits keep it short.
    ~BackgroundRead();
    BackgroundRead(const BackgroundRead&) = delete;
    BackgroundRead& operator=(const BackgroundRead&) = delete;

    bool isReading() const { return m_reading; }
    // Starts `read` on the thread; `done` gets its result from the asking
    // thread's event loop. While a read is under way only `done` takes the
    // place of the earlier one: the read under way answers the later asker.
    void start(Read read, Done done);
    // Runs `read` on the thread (after one under way) and waits for it.
    std::optional<QByteArray> runNow(const Read& read);

private:
    void deliver(const std::optional<QByteArray>& result);

    QThread m_thread;
    QObject m_worker;  // lives on m_thread
    QObject m_home;    // lives on the asking thread; results come through it
    Done m_done;
    bool m_reading = false;
};

}  // namespace kolvara
