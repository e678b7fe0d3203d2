#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <vector>

namespace Firebird {
class CheckStatusWrapper;
class IAttachment;
class IMessageMetadata;
class IResultSet;
class IStatement;
class ITransaction;
}  // namespace Firebird

namespace kolvara {

class FirebirdAttachment;

// A read-only snapshot transaction that several cursors read in, one after
// the other: each sees the tables exactly as they stood when the snapshot
// began, whatever others store or delete meanwhile. Ended with the object.
// Failures throw FirebirdError.
class FirebirdSnapshot {
public:
    explicit FirebirdSnapshot(FirebirdAttachment& attachment);
    ~FirebirdSnapshot();
    FirebirdSnapshot(const FirebirdSnapshot&) = delete;
    FirebirdSnapshot& operator=(const FirebirdSnapshot&) = delete;

private:
    friend class FirebirdCursor;
    Firebird::IAttachment* m_attachment;
    Firebird::ITransaction* m_transaction = nullptr;
};

// A SELECT read from start to end in a read-only snapshot transaction of its
// own, each row taken in the engine's own message layout. Reading a whole
// table this way costs a third less than through FirebirdStatement, which
// copies every column of every row into a descriptor of its own.
// Made, read and ended on one thread; the attachment may serve other threads
// meanwhile (the client library takes turns). Failures throw FirebirdError.
class FirebirdCursor {
public:
    FirebirdCursor(FirebirdAttachment& attachment, const QString& sql);
    // Reads in the snapshot, which must outlive the cursor, instead.
    FirebirdCursor(FirebirdSnapshot& snapshot, const QString& sql);
    // Closes the cursor and ends its own transaction.
    ~FirebirdCursor();
    FirebirdCursor(const FirebirdCursor&) = delete;
    FirebirdCursor& operator=(const FirebirdCursor&) = delete;

    // The next row; false after the last one.
    bool fetch();

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    bool isNull(int column) const;
    qint32 intValue(int column) const;
    // The bytes of a CHAR or VARCHAR column (UTF-8 for text columns); valid
    // until the next fetch().
    QByteArrayView bytesValue(int column) const;
    QDateTime timestampValue(int column) const;
    // The content of a BLOB column, read through the cursor's transaction.
    QByteArray blobValue(int column);

private:
    struct Column {
        unsigned type = 0;
        unsigned offset = 0;
        unsigned nullOffset = 0;
        unsigned length = 0;
    };
    const unsigned char* data(int column) const { return m_message.data() + m_columns[std::size_t(column)].offset; }
    void open(const QString& sql);
    void check();
    void end() noexcept;

    Firebird::IAttachment* m_attachment;
    Firebird::CheckStatusWrapper* m_status = nullptr;
    Firebird::ITransaction* m_transaction = nullptr;
    bool m_ownTransaction = false;
    Firebird::IStatement* m_statement = nullptr;
    Firebird::IMessageMetadata* m_layout = nullptr;
    Firebird::IResultSet* m_cursor = nullptr;
    std::vector<Column> m_columns;
    std::vector<unsigned char> m_message;
};

}  // namespace kolvara
