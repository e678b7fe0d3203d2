#include "store/AddressDatabase.h"

#include "store/AddressDatabaseFile.h"
#include "store/ConnectionParameters.h"
#include "store/FirebirdApi.h"

#include <QSqlDriver>
#include <QSqlError>

#include <atomic>
#include <type_traits>

namespace kolvara {

namespace {

static_assert(std::is_same_v<isc_db_handle, unsigned int>);

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("kolvara-addresses-%1").arg(++counter);
}

QString inUseReason(const QString& database)
{
    return QStringLiteral("Die Datenbank \u201E%1\u201C wird gerade von einem anderen Programm benutzt "
                          "(etwa einem geöffneten Kolvara-Fenster). Bitte beenden Sie dieses Programm "
                          "und versuchen Sie es erneut.")
        .arg(database);
}

QString driverMessage(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

}  // namespace

QString connectFailedMessage(const QString& reason)
{
    return QStringLiteral("Die Verbindung zur Datenbank konnte nicht hergestellt werden!\r\nFehlermeldung: ") + reason;
}

AddressDatabase::AddressDatabase() : m_connectionName(nextConnectionName()) {}

AddressDatabase::~AddressDatabase()
{
    close();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

ConnectResult AddressDatabase::connectLocal(const QString& folder)
{
    return connect(QString(), folder, QString::fromLatin1(kDatabaseFileName), QString::fromLatin1(kDatabaseUser),
                   QString::fromLatin1(kDatabasePassword));
}

ConnectResult AddressDatabase::connect(const QString& serverPrefix, const QString& folder, const QString& fileName,
                                       const QString& user, const QString& password)
{
    useOwnFirebirdLockFolder();
    close();
    const ConnectionSetup setup = connectionSetup(serverPrefix, folder, fileName, user, password);
    const QString database = setup.parameters.value(u"Database");
    const QString userName = setup.parameters.value(u"User_Name");
    const QString pass = setup.parameters.value(u"Password");

    if (!setup.fromConnectionFile && serverPrefix.isEmpty()) {
        try {
            prepareLocalAddressDatabase(database, userName, pass);
        } catch (const FirebirdError& error) {
            return failure(setup.messages, error.databaseInUse() ? inUseReason(database) : error.message());
        }
    }

    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    db.setDatabaseName(database);
    db.setUserName(userName);
    db.setPassword(pass);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open()) {
        const QString reason = isDatabaseInUse(database, userName, pass) ? inUseReason(database)
                                                                         : driverMessage(db.lastError());
        return failure(setup.messages, reason);
    }
    return ConnectResult{true, setup.messages};
}

ConnectResult AddressDatabase::failure(const QStringList& messagesSoFar, const QString& reason) const
{
    ConnectResult result;
    result.messages = messagesSoFar;
    result.messages << connectFailedMessage(reason);
    return result;
}

bool AddressDatabase::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

void AddressDatabase::close()
{
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::database(m_connectionName, false).close();
}

QSqlDatabase AddressDatabase::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QString AddressDatabase::databaseName() const
{
    return connection().databaseName();
}

unsigned int AddressDatabase::firebirdHandle() const
{
    if (!isOpen())
        return 0;
    const QVariant handle = connection().driver()->handle();
    if (!handle.isValid())
        return 0;
    return *static_cast<const isc_db_handle*>(handle.constData());
}

}  // namespace kolvara
