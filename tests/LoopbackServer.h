#pragma once

// A Firebird server on loopback for tests of the server path: it runs from a
// private root folder of the test, on a free port, and is stopped by its
// process id; the system's own configuration is left alone. Test programs
// that use it link Qt6::Network.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace kolvara::test {

inline const QString kServerBinary = QStringLiteral("/usr/sbin/firebird");
inline const QString kFirebirdFiles = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");
inline const QString kSystemSecurityDatabase = QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");
inline const QString kSecuritySql = QStringLiteral("/usr/share/firebird/3.0/security.sql");
// The password of SYSDBA on the test server.
inline const QString kServerPassword = QStringLiteral("geheim");

inline int freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

class LoopbackServer {
public:
    // Whether the server package is installed.
    static bool available() { return QFileInfo::exists(kServerBinary); }

    ~LoopbackServer() { stop(); }

    // Empty on success, else what went wrong.
    QString start()
    {
        if (!m_root.isValid())
            return QStringLiteral("no temporary folder");
        QDir(m_root.path()).mkpath(QStringLiteral("lock"));
        QDir(m_root.path()).mkpath(QStringLiteral("data"));
        for (const char* entry : {"plugins", "intl", "firebird.msg", "plugins.conf", "UDF"}) {
            const QString name = QString::fromLatin1(entry);
            if (!QFile::link(kFirebirdFiles + u'/' + name, file(name)))
                return QStringLiteral("cannot link ") + name;
        }
        m_port = freeLoopbackPort();
        QFile conf(file(QStringLiteral("firebird.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write firebird.conf");
        conf.write(QStringLiteral("RemoteBindAddress = 127.0.0.1\nRemoteServicePort = %1\nSecurityDatabase = %2\n")
                       .arg(m_port)
                       .arg(file(QStringLiteral("security3.fdb")))
                       .toUtf8());
        conf.close();
        if (const QString why = makeSecurityDatabase(); !why.isEmpty())
            return why;
        if (const QString why = isql({QStringLiteral("-user"), QStringLiteral("SYSDBA"), file(QStringLiteral("security3.fdb"))},
                                     QStringLiteral("create or alter user SYSDBA password '%1'; commit;").arg(kServerPassword));
            !why.isEmpty())
            return why;

        return launch();
    }

    // Stops the server and starts it again on the same port with the same
    // databases, as an administrator's restart does. Empty on success.
    QString restart()
    {
        stop();
        return launch();
    }

    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        // The server sometimes lingers in its shutdown; its files are
        // temporary, so it need not be waited for long.
        m_server.terminate();
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

    QString databaseName(const QString& fileName) const
    {
        return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(file(QStringLiteral("data/") + fileName));
    }

private:
    // Starts the server process and waits until it listens.
    QString launch()
    {
        m_server.setProcessEnvironment(serverEnvironment());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(kServerBinary, {});
        if (!m_server.waitForStarted(10000))
            return QStringLiteral("server did not start: ") + m_server.errorString();
        for (int attempt = 0; attempt < 150; ++attempt) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_port));
            if (socket.waitForConnected(100))
                return {};
            if (m_server.state() == QProcess::NotRunning)
                return QStringLiteral("server ended: ") + QString::fromUtf8(m_server.readAll());
            QThread::msleep(100);
        }
        return QStringLiteral("server does not listen on port %1").arg(m_port);
    }

    QString file(const QString& name) const { return m_root.path() + u'/' + name; }

    QProcessEnvironment serverEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FIREBIRD"), m_root.path());
        environment.insert(QStringLiteral("FIREBIRD_LOCK"), file(QStringLiteral("lock")));
        return environment;
    }

    // A copy of the system's security database; where that cannot be read
    // (it belongs to the firebird user), one made the way the package does.
    QString makeSecurityDatabase()
    {
        const QString target = file(QStringLiteral("security3.fdb"));
        if (QFile::copy(kSystemSecurityDatabase, target))
            return {};
        if (const QString why = isql({QStringLiteral("-q")}, QStringLiteral("create database '%1';").arg(target));
            !why.isEmpty())
            return why;
        return isql({QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-i"), kSecuritySql, target}, {});
    }

    QString isql(const QStringList& arguments, const QString& input) const
    {
        QProcess process;
        process.setProcessEnvironment(serverEnvironment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("isql-fb"), arguments);
        if (!process.waitForStarted(10000))
            return QStringLiteral("isql-fb: ") + process.errorString();
        process.write(input.toUtf8());
        process.closeWriteChannel();
        process.waitForFinished(60000);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QStringLiteral("isql-fb failed: ") + QString::fromUtf8(process.readAll());
        return {};
    }

    QTemporaryDir m_root;
    QProcess m_server;
    int m_port = 0;
};

// A test on the server path with a server of its own: skipped where the
// server package is missing, failed where the server does not start.
class LoopbackServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LoopbackServer::available())
            GTEST_SKIP() << "firebird3.0-server is not installed (" << kServerBinary.toStdString()
                         << " missing); run scripts/install-deps.sh";
        const QString why = server.start();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    }

    LoopbackServer server;
};

}  // namespace kolvara::test
