// The server path users take when they outgrow one machine: a Firebird
// server on loopback, named in dbxconnections.ini as host/port:path. The
// server runs from a private root folder of the test and is stopped by its
// process id; the system's own configuration is left alone.
#include "store/AddressColumns.h"
#include "store/AddressDatabaseFile.h"
#include "store/StoreAddress.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace kolvara {
namespace {

const QString kServerBinary = QStringLiteral("/usr/sbin/firebird");
const QString kFirebirdFiles = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");
const QString kSystemSecurityDatabase = QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");
const QString kSecuritySql = QStringLiteral("/usr/share/firebird/3.0/security.sql");
const QString kPassword = QStringLiteral("geheim");

int freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

class LoopbackServer {
public:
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
                                     QStringLiteral("create or alter user SYSDBA password '%1'; commit;").arg(kPassword));
            !why.isEmpty())
            return why;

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

class ServerConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(kServerBinary))
            GTEST_SKIP() << "firebird3.0-server is not installed (" << kServerBinary.toStdString()
                         << " missing); run scripts/install-deps.sh";
        const QString why = server.start();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        createAddressDatabase({server.databaseName(QStringLiteral("adr.fdb")), QStringLiteral("SYSDBA"), kPassword});
    }
    void writeConnectionFile(const QString& password)
    {
        folder.writeConnectionFile(QStringLiteral("[Connection]\nDatabase=%1\nUser_Name=SYSDBA\nPassword=%2\n")
                                       .arg(server.databaseName(QStringLiteral("adr.fdb")), password));
    }

    LoopbackServer server;
    test::DataFolder folder;
};

TEST_F(ServerConnectionTest, StoresEditsAndDeletesThroughTheServer)
{
    writeConnectionFile(kPassword);
    test::OpenStore store(folder);
    EXPECT_EQ(store.database->databaseName(), server.databaseName(QStringLiteral("adr.fdb")));

    for (const char* firma : {"Müller GmbH", "Schulz AG"}) {
        TAdresse adresse;
        adresse.Firmenbez1 = QString::fromUtf8(firma);
        adresse.Info = QStringLiteral("Info über ") + adresse.Firmenbez1;
        storeAddress(*store.table, adresse);
    }
    store.table->setCurrentIndex(0);
    store.table->edit();
    store.table->setValue(col::ORT, QStringLiteral("Köln"));
    EXPECT_EQ(store.table->post().failed, 0);
    store.table->setCurrentIndex(1);
    EXPECT_EQ(store.table->remove().failed, 0);

    store.reopen();
    ASSERT_EQ(store.table->rowCount(), 1);
    const AddressRow& row = store.table->row(0);
    EXPECT_EQ(row.text(col::FIRMENBEZ1), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(row.text(col::INFO), QStringLiteral("Info über Müller GmbH"));
    EXPECT_EQ(row.text(col::ORT), QStringLiteral("Köln"));
    EXPECT_FALSE(QFile::exists(folder.databasePath()));
}

// The server slows down logins after repeated failures; a connect that
// attached a second time to learn the reason paid seconds on every other try.
TEST_F(ServerConnectionTest, WrongPasswordGivesTheServersMessageAtOnceEveryTime)
{
    writeConnectionFile(QStringLiteral("falsch"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        AddressDatabase database;
        QElapsedTimer timer;
        timer.start();
        const ConnectResult result = database.connectLocal(folder.path());
        EXPECT_LT(timer.elapsed(), 4000) << "attempt " << attempt;
        EXPECT_FALSE(result.connected);
        ASSERT_EQ(result.messages.size(), 1);
        EXPECT_EQ(result.messages[0],
                  QStringLiteral("Die Verbindung zur Datenbank konnte nicht hergestellt werden!\r\nFehlermeldung: Your "
                                 "user name and password are not defined. Ask your database administrator to set up a "
                                 "Firebird login."));
    }
}

}  // namespace
}  // namespace kolvara
