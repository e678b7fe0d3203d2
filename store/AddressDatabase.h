#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kolvara {

// What start-up passes to connect().
inline constexpr const char* kDatabaseFileName = "AdrData.FDB";
inline constexpr const char* kDatabaseUser = "SYSDBA";
inline constexpr const char* kDatabasePassword = "plumbtide";

struct ConnectResult {
    bool connected = false;
    // German messages for the user, in the order to show them.
    QStringList messages;
};

// The connection to the local address database, through Qt's Firebird
// driver (QIBASE), with client character set UTF8. Each object has its own
// connection name.
class AddressDatabase {
public:
    AddressDatabase();
    ~AddressDatabase();
    AddressDatabase(const AddressDatabase&) = delete;
    AddressDatabase& operator=(const AddressDatabase&) = delete;

    // Connects with the parameters of connectionSetup(). With the built-in
    // parameters and a local path, a missing database file is created with
    // its table first. A failure gives the message "Die Verbindung zur
    // Datenbank konnte nicht hergestellt werden!" CR LF "Fehlermeldung: "
    // and the database's own message; a database that another process holds
    // open is named as such in the second line.
    ConnectResult connect(const QString& serverPrefix, const QString& folder, const QString& fileName,
                          const QString& user, const QString& password);
    // connect() as start-up calls it: the database file in the data folder.
    ConnectResult connectLocal(const QString& folder);

    bool isOpen() const;
    void close();

    // For statements of its own (duplicate removal). Invalid before connect().
    QSqlDatabase connection() const;
    // The database as the driver was given it ("host/port:path" or a path).
    QString databaseName() const;
    // The client library's handle of the open attachment, for the table view.
    unsigned int firebirdHandle() const;

private:
    ConnectResult failure(const QStringList& messagesSoFar, const QString& reason) const;

    QString m_connectionName;
};

// The two-line message of a failed connect.
QString connectFailedMessage(const QString& reason);

}  // namespace kolvara
