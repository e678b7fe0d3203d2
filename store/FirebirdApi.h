#pragma once

// A thin layer over the Firebird C client API, for what Qt's driver cannot
// do: create a database, tell why an attach failed, and read and write the
// physical row key (RDB$DB_KEY) and UTF-8 texts without loss. Only the store's
// own sources include this header.

#include "store/FirebirdError.h"

#include <ibase.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <vector>

namespace kolvara {

// Throws FirebirdError when the status vector reports an error.
void throwIfFailed(const ISC_STATUS* status);

// An attachment of our own, for creating and checking a database.
class FirebirdAttachment {
public:
    // Attaches with the character set UTF8, and the SQL role when one is
    // given; throws FirebirdError.
    FirebirdAttachment(const QString& database, const QString& user, const QString& password,
                       const QString& role = {});
    // Creates the database file (page size 8 KB, character set UTF8) and
    // attaches to it; throws FirebirdError.
    static FirebirdAttachment create(const QString& database, const QString& user, const QString& password);
    ~FirebirdAttachment();
    FirebirdAttachment(FirebirdAttachment&& other) noexcept;
    FirebirdAttachment& operator=(FirebirdAttachment&&) = delete;

    isc_db_handle* handle() { return &m_handle; }

private:
    FirebirdAttachment() = default;
    isc_db_handle m_handle = 0;
};

class FirebirdTransaction {
public:
    enum class Access { Read, Write };
    enum class Locks { FailAtOnce, Wait };

    // Read committed, no waiting for locks by default: a conflict fails at
    // once instead of freezing the user interface. A writer that must see
    // another user's change through (a shared number range) waits instead.
    FirebirdTransaction(isc_db_handle* database, Access access, Locks locks = Locks::FailAtOnce);
    // Rolls back when neither committed nor rolled back.
    ~FirebirdTransaction();
    FirebirdTransaction(const FirebirdTransaction&) = delete;
    FirebirdTransaction& operator=(const FirebirdTransaction&) = delete;

    // A commit that fails is rolled back, so that no transaction stays
    // pending in the engine (a failed DDL commit would otherwise linger).
    void commit();
    void rollback() noexcept;

    isc_db_handle* database() const { return m_database; }
    isc_tr_handle* handle() { return &m_handle; }

private:
    isc_db_handle* m_database;
    isc_tr_handle m_handle = 0;
};

// One prepared DSQL statement with its parameters and result columns,
// counted from 0.
class FirebirdStatement {
public:
    explicit FirebirdStatement(isc_db_handle* database);
    ~FirebirdStatement();
    FirebirdStatement(const FirebirdStatement&) = delete;
    FirebirdStatement& operator=(const FirebirdStatement&) = delete;

    void prepare(FirebirdTransaction& transaction, const QString& sql);

    // Values are copied and hold until the parameter is bound again.
    void bindNull(int index);
    void bindInt(int index, qint32 value);
    // UTF-8 text, for text and text BLOB parameters.
    void bindText(int index, QByteArray utf8);
    // Raw bytes, for the row key.
    void bindOctets(int index, QByteArray bytes);
    // Local date and time to the millisecond; an invalid value binds NULL.
    void bindTimestamp(int index, const QDateTime& value);

    // Runs the statement. A statement with a single result row (INSERT ...
    // RETURNING) has its columns readable at once; a SELECT needs fetch().
    void execute(FirebirdTransaction& transaction);
    bool fetch();
    void closeCursor();
    // Rows changed by the last INSERT, UPDATE or DELETE.
    qint64 affectedRows();

    int columnCount() const;
    bool isNull(int column) const;
    qint32 intValue(int column) const;
    // The bytes of a CHAR or VARCHAR column (UTF-8 for text columns).
    QByteArrayView bytesValue(int column) const;
    QByteArray blobValue(FirebirdTransaction& transaction, int column) const;
    QDateTime timestampValue(int column) const;

private:
    struct Slot {
        std::vector<char> buffer;
        short indicator = 0;
        QByteArray bytes;
        ISC_QUAD blobId{};
        bool isBlobText = false;
        short describedType = 0;
    };
    struct Area {
        std::vector<char> storage;  // the XSQLDA
        std::vector<Slot> cells;
        XSQLDA* sqlda() { return reinterpret_cast<XSQLDA*>(storage.data()); }
        const XSQLDA* sqlda() const { return reinterpret_cast<const XSQLDA*>(storage.data()); }
    };

    static void allocate(Area& area, int count);
    void describeInput();
    void bindOutput();
    void bindBytes(int index, QByteArray bytes, short characterSet);
    void writeBlobParameters(FirebirdTransaction& transaction);
    XSQLVAR& input(int index);
    const XSQLVAR& output(int column) const;

    isc_db_handle* m_database;
    isc_stmt_handle m_handle = 0;
    Area m_in;
    Area m_out;
    int m_type = 0;
};

}  // namespace kolvara
