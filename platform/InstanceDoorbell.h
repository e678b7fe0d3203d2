#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace kolvara {

// How a second start reaches the running instance: the instance that holds
// the single-instance lock listens on a local socket in the user's runtime
// folder, and a second start rings it before it ends, so the running window
// can come to the front.
class InstanceDoorbell : public QObject {
    Q_OBJECT

public:
    // Beside the single-instance lock.
    static QString defaultPath();

    explicit InstanceDoorbell(QString path = defaultPath(), QObject* parent = nullptr);

    // Starts listening. Only the holder of the lock calls it, so a socket
    // file that is there already was left by an instance that died, and is
    // replaced. False when the socket cannot be made; the program then runs
    // without it.
    bool listen();

    // Rings the running instance and waits (a second at most) until it has
    // answered; false when nobody listens or answers.
    static bool ring(const QString& path = defaultPath());

signals:
    void rung();

private:
    void answer();
    void hear(QLocalSocket* caller);

    QString m_path;
    QLocalServer* m_server = nullptr;
};

}  // namespace kolvara
