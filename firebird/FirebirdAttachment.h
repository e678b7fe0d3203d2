#pragma once

#include "firebird/FirebirdHandle.h"

#include <QString>

#include <optional>

namespace Firebird {
class IAttachment;
}

namespace kolvara {

struct DatabaseMoment;
class TransactionTally;

// Where a database is and who attaches to it.
struct AttachParameters {
    // A file path for the embedded engine, or "host/port:path" for a server.
    QString database;
    QString user;
    QString password;
    // SQL role; empty for none.
    QString role;
    // Character set of the texts between client and database; UTF8 carries
    // every text unchanged.
    QString charset = QStringLiteral("UTF8");
    // Settings of the database in the engine's configuration syntax
    // ("GCPolicy = cooperative"), for the embedded engine: they take effect
    // when this process opens the database first. Empty for none.
    QString engineSettings;
};

// One attachment to a database. Transactions and statements of it must not
// outlive it.
class FirebirdAttachment {
public:
    // Attaches once; throws FirebirdError with the engine's or the server's
    // own message.
    explicit FirebirdAttachment(const AttachParameters& parameters);
    // Creates the database file (default character set of the parameters)
    // and attaches to it; throws FirebirdError.
    static FirebirdAttachment create(const AttachParameters& parameters, int pageSize = 8192);
    ~FirebirdAttachment();
    FirebirdAttachment(FirebirdAttachment&& other) noexcept;
    FirebirdAttachment& operator=(FirebirdAttachment&&) = delete;

    // A second attachment to the same database as the same user, for work
    // on another thread; throws FirebirdError.
    FirebirdAttachment attachAgain() const { return FirebirdAttachment(m_parameters); }

    void detach() noexcept;
    FirebirdHandle* handle() { return &m_handle; }
    // The same attachment through the client's object interface, which
    // hands rows over in the engine's own layout (FirebirdCursor).
    Firebird::IAttachment* object() { return m_object; }
    // Counts the transactions this process starts on the database.
    TransactionTally* tally() const { return m_tally; }
    // The database's state now (see DatabaseMoment), asked without starting
    // a transaction; none when the engine does not say or a transaction of
    // this process is being started meanwhile.
    std::optional<DatabaseMoment> moment();
    // When the database was created, as the engine keeps it: with the path,
    // it tells a database from another put in its place. Empty when the
    // engine does not say.
    QString creationStamp();

private:
    FirebirdAttachment() = default;
    void attach(const AttachParameters& parameters);

    AttachParameters m_parameters;
    FirebirdHandle m_handle = 0;
    Firebird::IAttachment* m_object = nullptr;
    TransactionTally* m_tally = nullptr;
};

}  // namespace kolvara
