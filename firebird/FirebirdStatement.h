#pragma once

#include "firebird/FirebirdHandle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <memory>

namespace kolvara {

class FirebirdAttachment;
class FirebirdTransaction;

// One prepared DSQL statement with its parameters and result columns,
// counted from 0.
class FirebirdStatement {
public:
    explicit FirebirdStatement(FirebirdAttachment& attachment);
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
    // A descriptor area of the client library with a cell for each of its
    // values (defined with the library's types in the source).
    struct Area;

    void describeInput();
    void bindOutput();
    void bindBytes(int index, QByteArray bytes, short characterSet);
    void writeBlobParameters(FirebirdTransaction& transaction);

    FirebirdHandle* m_database;
    FirebirdHandle m_handle = 0;
    std::unique_ptr<Area> m_in;
    std::unique_ptr<Area> m_out;
    int m_type = 0;
};

}  // namespace kolvara
