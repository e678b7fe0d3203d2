#pragma once

#include <QObject>

class QSocketNotifier;

namespace kolvara {

// Turns SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C in a terminal)
// into a Qt signal delivered by the event loop, so the program can end in
// order instead of being cut off. One instance per process.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace kolvara
