#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kolvara {

class X11Selection;

// Reads the X11 CLIPBOARD selection (see X11Selection) on a thread of its
// own, so that an owner that is slow or never answers holds up neither the
// window nor anything else on the asking thread. One read at a time.
class SelectionReader {
public:
    using Done = std::function<void(const std::optional<QByteArray>&)>;

    explicit SelectionReader(std::chrono::milliseconds wait);
    // Waits for a read under way, which the bounded wait keeps short.
    ~SelectionReader();
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    // False without an X server.
    bool isConnected() const;
    // Starts a read unless one is under way; `done` gets its result from the
    // asking thread's event loop. Called again before that, the later
    // `done` takes the place of the earlier one.
    void read(Done done);
    // Reads and waits for the result (after a read under way).
    std::optional<QByteArray> readNow();

private:
    void deliver(const std::optional<QByteArray>& text);

    std::unique_ptr<X11Selection> m_selection;
    QThread m_thread;
    QObject m_worker;  // lives on m_thread
    QObject m_home;    // lives on the asking thread; results come through it
    Done m_done;
    bool m_reading = false;
};

}  // namespace kolvara
