/*
 * Opens and holds the one attachment to the address database. connect() turns the caller's values
 * into attach parameters through connectionSetup() and attaches in one of three ways: the local
 * data-folder file, which is created when missing; a server database; or a plain attachment.
 * reattach() swaps in a fresh attachment after a lost connection and parks the old one in m_lost
 * until close(). collectGarbageInBackground() runs one pass over the table on a thread with its
 * own attachment. Each path that replaces or drops the attachment (connect through close,
 * reattach, close) first joins that thread through waitForBackgroundWork().
 */
#include "store/AddressDatabase.h"

#include "firebird/FirebirdCursor.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdLockFolder.h"
#include "store/AddressColumns.h"
#include "store/AddressDatabaseFile.h"
#include "store/ConnectionParameters.h"
#include "store/SharedDatabase.h"

#include <optional>

namespace kolvara {

namespace {

QString inUseReason(const QString& database)
{
    // The second line of the failure message when the engine reports the database as held open by
    // another process.
    return QStringLiteral("Die Datenbank \u201E%1\u201C wird gerade von einem anderen Programm benutzt "
                          "(etwa einem geöffneten Kolvara-Fenster). Bitte beenden Sie dieses Programm "
                          "und versuchen Sie es erneut.")
        .arg(database);
}

ConnectResult failure(const QStringList& messagesSoFar, const QString& reason)
{
    // connected stays false; the setup's messages come first, then the two-line failure message.
    ConnectResult result;
    result.messages = messagesSoFar;
    result.messages << connectFailedMessage(reason);
    return result;
}

}  // namespace

QString connectFailedMessage(const QString& reason)
{
    return QStringLiteral("Die Verbindung zur Datenbank konnte nicht hergestellt werden!\r\nFehlermeldung: ") + reason;
}

AddressDatabase::AddressDatabase() = default;

AddressDatabase::~AddressDatabase()
{
    close();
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
    // A failed connect leaves nothing from an earlier connection attached, so isOpen() is false
    // afterwards.
    close();
    const ConnectionSetup setup = connectionSetup(serverPrefix, folder, fileName, user, password);
    AttachParameters parameters;
    parameters.database = setup.parameters.value(u"Database");
    parameters.user = setup.parameters.value(u"User_Name");
    parameters.password = setup.parameters.value(u"Password");
    // One attach: a server slows down repeated failed logins, and the
    // failure's own message says why.
    try {
        // Local only for the built-in case: no connection file and no server prefix.
        const bool local = !setup.fromConnectionFile && serverPrefix.isEmpty();
        m_shared = !local && isServerDatabase(parameters.database);
        m_attachment = std::make_unique<FirebirdAttachment>(local      ? attachLocalAddressDatabase(parameters)
                                                            : m_shared ? attachServerAddressDatabase(parameters)
                                                                       : FirebirdAttachment(parameters));
    } catch (const FirebirdError& error) {
        // An in-use database gets the readable reason; every other failure passes on the engine's
        // own message.
        return failure(setup.messages, error.databaseInUse() ? inUseReason(parameters.database) : error.message());
    }
    m_databaseName = parameters.database;
    // Stored only on success, so reattach() always uses the parameters of the last successful
    // connect.
    m_parameters = parameters;
    return ConnectResult{true, setup.messages};
}

QString AddressDatabase::reattach()
{
    std::unique_ptr<FirebirdAttachment> fresh;
    try {
        // Attaches first, so a failure leaves the current attachment in place untouched.
        fresh = std::make_unique<FirebirdAttachment>(m_parameters);
    } catch (const FirebirdError& error) {
        return error.message();
    }
    waitForBackgroundWork();
    if (m_attachment)
        m_lost.push_back(std::move(m_attachment));
    m_attachment = std::move(fresh);
    return {};
}

void AddressDatabase::close()
{
    waitForBackgroundWork();
    m_attachment.reset();
    m_lost.clear();
}

void AddressDatabase::collectGarbageInBackground()
{
    if (!isOpen())
        return;
    // Assigning to a std::thread that is still joinable would terminate the program, so any
    // earlier pass must end first.
    waitForBackgroundWork();
    std::optional<FirebirdAttachment> own;
    try {
        // The pass needs an attachment of its own, since one attachment serves one call at a time.
        own.emplace(m_attachment->attachAgain());
    } catch (const FirebirdError&) {
        return;
    }
    // The attachment moves into the lambda and is destroyed with it when the thread ends.
    m_collector = std::thread([own = std::move(*own)]() mutable {
        try {
            // COUNT(*) visits every row, which removes the old versions of deleted rows on the
            // way; errors are ignored.
            FirebirdCursor pass(own, QStringLiteral("SELECT COUNT(*) FROM %1").arg(kAddressTable));
            pass.fetch();
        } catch (const FirebirdError&) {
        }
    });
}

void AddressDatabase::waitForBackgroundWork()
{
    if (m_collector.joinable())
        m_collector.join();
}

}  // namespace kolvara
