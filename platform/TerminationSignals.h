#pragma once

#include <QObject>

class QSocketNotifier;

namespace kolvara {

// Turns SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C in a terminal)
// into a Qt signal delivered by the event loop, so the program can end in
// order instead of being cut off. The signals are blocked in every thread
// and read from a descriptor: a handler would interrupt whatever system call
// one of the database engine's threads happens to be in, and the engine does
// not recover from that when it is closed afterwards.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Must run before any thread is started, so every later thread inherits
    // the blocked signals: first thing in main.
    static void blockInEveryThread();

    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    void readSignal();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace kolvara
