#pragma once

#include <ibase.h>

#include <QString>

namespace kolvara {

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

    void detach() noexcept;
    bool isAttached() const { return m_handle != 0; }
    isc_db_handle* handle() { return &m_handle; }

private:
    FirebirdAttachment() = default;
    isc_db_handle m_handle = 0;
};

}  // namespace kolvara
