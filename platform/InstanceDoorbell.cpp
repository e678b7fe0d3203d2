#include "platform/InstanceDoorbell.h"

#include "platform/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace kolvara {

namespace {

constexpr int ringTimeoutMs = 1000;
const QByteArray bell = QByteArrayLiteral("nach vorn\n");
const QByteArray answered = QByteArrayLiteral("ok\n");

}  // namespace

QString InstanceDoorbell::defaultPath()
{
    QString path = SingleInstance::defaultLockPath();
    path.chop(QStringLiteral(".lock").size());
    return path + QStringLiteral(".socket");
}

InstanceDoorbell::InstanceDoorbell(QString path, QObject* parent) : QObject(parent), m_path(std::move(path)) {}

bool InstanceDoorbell::listen()
{
    if (!m_server) {
        m_server = new QLocalServer(this);
        // Only the user himself may ring.
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &InstanceDoorbell::answer);
    }
    if (m_server->isListening())
        return true;
    QLocalServer::removeServer(m_path);
    return m_server->listen(m_path);
}

void InstanceDoorbell::answer()
{
    while (QLocalSocket* caller = m_server->nextPendingConnection()) {
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        connect(caller, &QLocalSocket::readyRead, this, [this, caller] { hear(caller); });
        if (caller->bytesAvailable() > 0)
            hear(caller);
    }
}

void InstanceDoorbell::hear(QLocalSocket* caller)
{
    // Whatever arrives counts as one ring; nothing of it is interpreted.
    caller->readAll();
    emit rung();
    // Answered once the ring is dealt with, so that the caller's own window
    // comes after the one brought to the front.
    caller->write(answered);
    caller->flush();
}

bool InstanceDoorbell::ring(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(ringTimeoutMs))
        return false;
    socket.write(bell);
    // A running instance that is busy (a dialog of its own, a long export)
    // answers late; the second start does not wait for it longer.
    const bool heard = socket.waitForBytesWritten(ringTimeoutMs) && socket.waitForReadyRead(ringTimeoutMs);
    socket.disconnectFromServer();
    return heard;
}

}  // namespace kolvara
