#pragma once

#include "firebird/FirebirdAttachment.h"
#include "platform/DataFolder.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <thread>
#include <vector>

namespace kolvara {

// What start-up passes to connect().
inline constexpr const char* kDatabaseFileName = "AdrData.FDB";
inline constexpr const char* kDatabaseUser = "SYSDBA";
inline constexpr const char* kDatabasePassword = "plumbtide";

// The local database file of a data folder.
inline QString localDatabasePath(const DataFolder& folder)
{
    return folder.file(QString::fromLatin1(kDatabaseFileName));
}

struct ConnectResult {
    bool connected = false;
    // German messages for the user, in the order to show them.
    QStringList messages;
};

// The connection to the address database: one attachment through the
// project's Firebird client, with client character set UTF8.
class AddressDatabase {
public:
    AddressDatabase();
    ~AddressDatabase();
    AddressDatabase(const AddressDatabase&) = delete;
    AddressDatabase& operator=(const AddressDatabase&) = delete;

    // Connects with the parameters of connectionSetup(), attaching once. With
    // the built-in parameters and a local path, a missing database file is
    // created with its table first. A failure gives the message "Die
    // Verbindung zur Datenbank konnte nicht hergestellt werden!" CR LF
    // "Fehlermeldung: " and the database's own message; a database that
    // another process holds open is named as such in the second line.
    ConnectResult connect(const QString& serverPrefix, const QString& folder, const QString& fileName,
                          const QString& user, const QString& password);
    // connect() as start-up calls it: the database file in the data folder.
    ConnectResult connectLocal(const QString& folder);

    bool isOpen() const { return m_attachment != nullptr; }
    // The database is on a server, where other workstations store too.
    bool isShared() const { return m_shared; }
    // After the connection was lost: attaches anew with the parameters of
    // the last connect() and uses the new attachment from then on. Returns
    // the database's message on failure, empty on success. The lost
    // attachment is kept until close(), so statements prepared on it fail
    // with an error rather than use a freed one before they are prepared
    // anew.
    QString reattach();
    // Waits for the background collection, then detaches.
    void close();

    // After many rows were deleted: the old versions they leave are removed
    // by the next pass over the table, which after clearing 100,000 rows
    // takes longer than the deletion itself. A pass on a thread and an
    // attachment of its own does it at once, without the user waiting.
    // Best effort: a failure leaves the work to the next pass.
    void collectGarbageInBackground();
    // Returns when the background collection has ended.
    void waitForBackgroundWork();

    // The open attachment, for the table view and statements of its own
    // (duplicate removal). Only while isOpen().
    FirebirdAttachment& attachment() const { return *m_attachment; }
    // The database as it was attached ("host/port:path" or a path).
    QString databaseName() const { return m_databaseName; }

private:
    std::unique_ptr<FirebirdAttachment> m_attachment;
    std::vector<std::unique_ptr<FirebirdAttachment>> m_lost;
    AttachParameters m_parameters;
    QString m_databaseName;
    bool m_shared = false;
    std::thread m_collector;
};

// The two-line message of a failed connect.
QString connectFailedMessage(const QString& reason);

}  // namespace kolvara
