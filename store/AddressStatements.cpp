#include "store/AddressStatements.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdCursor.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/ReadAhead.h"
#include "store/StoreError.h"

#include <QStringList>

#include <cstring>
#include <thread>

namespace kolvara {

namespace {

QString columnList()
{
    QStringList names;
    for (int c = 0; c < col::Count; ++c)
        names << columnName(c);
    return names.join(QStringLiteral(", "));
}

// INFO comes inline as VARCHAR when it is short, which saves reading a BLOB
// for almost every row; only longer ones come as BLOB in the column after.
constexpr int kInlineInfoBytes = 250;

// How INFO is selected. Checked measures every INFO first and hands over a
// long one as BLOB. Cast hands over every INFO inline, and the BLOB's id
// beside it, without measuring: a sixth faster over a whole table, but the
// engine refuses the row of an INFO longer than the inline width.
enum class InfoSelect { Checked, Cast };

// All columns of the rows the condition selects, after their key.
QString selectStatement(const QString& condition, InfoSelect info = InfoSelect::Checked)
{
    QStringList names;
    for (int c = 0; c < col::Count; ++c) {
        if (c == col::INFO && info == InfoSelect::Cast) {
            names << QStringLiteral("CAST(INFO AS VARCHAR(%1))").arg(kInlineInfoBytes) << QStringLiteral("INFO");
        } else if (c == col::INFO) {
            names << QStringLiteral("IIF(OCTET_LENGTH(INFO) <= %1, CAST(INFO AS VARCHAR(%1)), NULL)").arg(kInlineInfoBytes)
                  << QStringLiteral("IIF(OCTET_LENGTH(INFO) > %1, INFO, NULL)").arg(kInlineInfoBytes);
        } else {
            names << columnName(c);
        }
    }
    return QStringLiteral("SELECT RDB$DB_KEY, %1 FROM Addressen ").arg(names.join(u", ")) + condition;
}

// Keys and numbers handed over in batches: every fetch through the client
// interface costs a few microseconds, which over a million rows was most of
// the time the view took to open. The block reads the rows in the table's own
// order (the pages one after the other, where the order of the index would
// jump between them; the caller sorts) and packs each batch into one string:
// per row the 8 bytes of the key, the number as digits (nothing for NULL) and
// a comma.
constexpr int kKeysPerBatch = 32;
const QString kSelectKeys = QStringLiteral(
    "EXECUTE BLOCK RETURNS (BATCH VARCHAR(%1) CHARACTER SET OCTETS) AS "
    "DECLARE K CHAR(8) CHARACTER SET OCTETS; DECLARE N INTEGER; DECLARE C INTEGER = 0; "
    "BEGIN BATCH = ''; "
    "FOR SELECT RDB$DB_KEY, DATENSATZNR FROM Addressen INTO :K, :N DO BEGIN "
    "BATCH = BATCH || K || COALESCE(CAST(N AS VARCHAR(11) CHARACTER SET OCTETS), '') || ','; "
    "C = C + 1; "
    "IF (C = %2) THEN BEGIN SUSPEND; BATCH = ''; C = 0; END "
    "END "
    "IF (C > 0) THEN SUSPEND; "
    "END").arg(kKeysPerBatch * 20).arg(kKeysPerBatch);

// Position of a column in the select list: after the key, and after the
// second INFO field.
int selectField(int column)
{
    return column <= col::INFO ? column + 1 : column + 2;
}

QString insertStatement()
{
    QStringList marks;
    for (int c = 0; c < col::Count; ++c)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO Addressen (%1) VALUES (%2) RETURNING RDB$DB_KEY")
        .arg(columnList(), marks.join(QStringLiteral(", ")));
}

const QString kRowTarget = QStringLiteral(" WHERE RDB$DB_KEY = ? AND DATENSATZNR IS NOT DISTINCT FROM ?");

QString updateStatement()
{
    QStringList assignments;
    for (int c = 0; c < col::Count; ++c)
        assignments << columnName(c) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE Addressen SET ") + assignments.join(QStringLiteral(", ")) + kRowTarget;
}

QString deleteStatement()
{
    return QStringLiteral("DELETE FROM Addressen") + kRowTarget;
}

RowKey keyFrom(QByteArrayView bytes)
{
    RowKey key = 0;
    std::memcpy(&key, bytes.data(), qMin<qsizetype>(bytes.size(), sizeof key));
    return key;
}

QByteArray bytesOf(RowKey key)
{
    return QByteArray(reinterpret_cast<const char*>(&key), sizeof key);
}

// The row from the select's columns; readLongInfo(field) gives the content
// of the BLOB field that holds a long INFO.
template <typename Select, typename ReadBlob>
AddressRow rowFrom(const Select& select, const ReadBlob& readLongInfo)
{
    AddressRow row;
    AddressRow::TextValues texts;
    QByteArray longInfo;
    for (int c = 0; c < col::Count; ++c) {
        const int field = selectField(c);
        if (c == col::INFO && select.isNull(field) && !select.isNull(field + 1)) {
            longInfo = readLongInfo(field + 1);
            texts[c] = QByteArrayView(longInfo);
            continue;
        }
        if (select.isNull(field))
            continue;
        switch (columnInfo(c).kind) {
        case ColumnKind::Integer:
            row.setNumber(select.intValue(field));
            break;
        case ColumnKind::Timestamp:
            row.setStoredAt(select.timestampValue(field));
            break;
        case ColumnKind::Text:
        case ColumnKind::TextBlob:
            texts[c] = select.bytesValue(field);
            break;
        }
    }
    row.setTexts(texts);
    return row;
}

AddressRow rowFrom(FirebirdStatement& select, FirebirdTransaction& transaction)
{
    return rowFrom(select, [&](int field) { return select.blobValue(transaction, field); });
}

AddressRow rowFrom(FirebirdCursor& cursor)
{
    return rowFrom(cursor, [&](int field) { return cursor.blobValue(field); });
}

}  // namespace

AddressStatements::AddressStatements(FirebirdAttachment& attachment) : m_attachment(attachment)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Read);
    const auto prepared = [&](const QString& sql) {
        auto statement = std::make_unique<FirebirdStatement>(m_attachment);
        statement->prepare(transaction, sql);
        return statement;
    };
    m_selectKeys = prepared(kSelectKeys);
    m_selectRow = prepared(selectStatement(QStringLiteral("WHERE RDB$DB_KEY = ?")));
    m_insert = prepared(insertStatement());
    m_update = prepared(updateStatement());
    m_delete = prepared(deleteStatement());
    transaction.commit();
}

AddressStatements::~AddressStatements() = default;

namespace {

// Hands over the rows of one batch of kSelectKeys; false when it is malformed.
bool takeBatch(QByteArrayView batch, const std::function<void(RowKey, std::optional<int>)>& take)
{
    while (!batch.isEmpty()) {
        if (batch.size() < qsizetype(sizeof(RowKey)) + 1)
            return false;
        const RowKey key = keyFrom(batch.first(sizeof(RowKey)));
        batch = batch.sliced(sizeof(RowKey));
        const qsizetype comma = batch.indexOf(',');
        if (comma < 0)
            return false;
        std::optional<int> number;
        if (comma > 0) {
            bool ok = false;
            number = batch.first(comma).toInt(&ok);
            if (!ok)
                return false;
        }
        take(key, number);
        batch = batch.sliced(comma + 1);
    }
    return true;
}

}  // namespace

void AddressStatements::loadKeys(const std::function<void(RowKey, std::optional<int>)>& take)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Read);
    m_selectKeys->execute(transaction);
    try {
        while (m_selectKeys->fetch()) {
            if (!takeBatch(m_selectKeys->bytesValue(0), take))
                throw FirebirdError(QStringLiteral("Die Schlüssel der Zeilen kamen unvollständig an."), {});
        }
    } catch (...) {
        m_selectKeys->closeCursor();
        throw;
    }
    m_selectKeys->closeCursor();
    transaction.commit();
}

namespace {

// Rows by record number, those without one first, as ORDER BY puts them.
bool comesBefore(const AddressRow& a, const AddressRow& b)
{
    const std::optional<int> x = a.number();
    const std::optional<int> y = b.number();
    return y && (!x || *x < *y);
}

// The engine spends most of an export's time evaluating the columns of each
// row, several times what writing the row to a file costs. So the rows are
// read on another thread while take() works on the calling thread. With a
// core to spare, two readers share the reading, each through an attachment
// of its own (one attachment serves one call at a time). The halves are the
// even and the odd record numbers, rows without one going with the even:
// both readers move through the table at the same pace, so the merge never
// holds more than a few batches of either. On two cores a second reader only
// competes with the writer: measured, it was no faster and used a fifth more
// processor time.
const char* const kHalves[] = {
    "DATENSATZNR IS NULL OR MOD(DATENSATZNR, 2) = 0",
    "MOD(DATENSATZNR, 2) <> 0",
};

// The rows the conditions select, in number order.
QString orderedSelect(QStringList conditions, InfoSelect info)
{
    conditions.removeAll(QString());
    for (QString& condition : conditions)
        condition = u'(' + condition + u')';
    const QString where = conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(u" AND ");
    return selectStatement(where + QStringLiteral(" ORDER BY DATENSATZNR"), info);
}

// Where a reader stands: the number of the last row it passed on and how
// many rows of that number it passed, so that it can go on from there.
class ReadPosition {
public:
    void passed(const AddressRow& row)
    {
        if (m_count > 0 && row.number() == m_number) {
            ++m_count;
            return;
        }
        m_number = row.number();
        m_count = 1;
    }
    // The rows from the last number on (rows without a number come first).
    QString condition() const
    {
        return m_count > 0 && m_number ? QStringLiteral("DATENSATZNR >= %1").arg(*m_number) : QString();
    }
    // Rows at the start of condition()'s that were passed on already.
    int alreadyPassed() const { return m_count; }

private:
    std::optional<int> m_number;
    int m_count = 0;
};

bool refusedLongInfo(const FirebirdError& error)
{
    return error.hasCode(isc_string_truncation);
}

// Reads with INFO cast inline; at the first INFO too long for that, goes on
// from that row with every INFO checked, skipping what it passed on already.
ReadAhead<AddressRow>::Producer rowReader(FirebirdAttachment& attachment, const QString& condition)
{
    return [&attachment, condition](const ReadAhead<AddressRow>::Pass& pass) {
        ReadPosition position;
        try {
            FirebirdCursor cursor(attachment, orderedSelect({condition}, InfoSelect::Cast));
            while (cursor.fetch()) {
                AddressRow row = rowFrom(cursor);
                position.passed(row);
                pass(std::move(row));
            }
            return;
        } catch (const FirebirdError& error) {
            if (!refusedLongInfo(error))
                throw;
        }
        FirebirdCursor cursor(attachment, orderedSelect({condition, position.condition()}, InfoSelect::Checked));
        for (int skip = position.alreadyPassed(); skip > 0 && cursor.fetch(); --skip) {
        }
        while (cursor.fetch())
            pass(rowFrom(cursor));
    };
}

bool coreToSpare()
{
    return std::thread::hardware_concurrency() >= 3;
}

}  // namespace

void AddressStatements::forEachRow(const std::function<void(const AddressRow&)>& take, Readers readers)
{
    std::optional<FirebirdAttachment> second;
    if (readers == Readers::Two || (readers == Readers::AsCoresAllow && coreToSpare())) {
        try {
            second.emplace(m_attachment.attachAgain());
        } catch (const FirebirdError&) {
            // A server that refuses another attachment: one reader does it all.
        }
    }
    if (!second) {
        ReadAhead<AddressRow>::run(rowReader(m_attachment, QString()), take);
        return;
    }
    ReadAhead<AddressRow>::run({rowReader(m_attachment, QString::fromLatin1(kHalves[0])),
                                rowReader(*second, QString::fromLatin1(kHalves[1]))},
                               comesBefore, take);
}

void AddressStatements::loadRows(const std::vector<RowKey>& keys,
                                 const std::function<void(std::size_t, AddressRow&&)>& take)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Read);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        m_selectRow->bindOctets(0, bytesOf(keys[i]));
        m_selectRow->execute(transaction);
        try {
            if (m_selectRow->fetch())
                take(i, rowFrom(*m_selectRow, transaction));
        } catch (...) {
            m_selectRow->closeCursor();
            throw;
        }
        m_selectRow->closeCursor();
    }
    transaction.commit();
}

int AddressStatements::countOrHighest(Figure figure)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Read);
    FirebirdStatement statement(m_attachment);
    statement.prepare(transaction, figure == Figure::RowCount ? QStringLiteral("SELECT COUNT(*) FROM Addressen")
                                                              : QStringLiteral("SELECT MAX(DATENSATZNR) FROM Addressen"));
    statement.execute(transaction);
    const int highest = statement.fetch() && !statement.isNull(0) ? statement.intValue(0) : 0;
    statement.closeCursor();
    return highest;
}

void AddressStatements::bindRow(FirebirdStatement& statement, const AddressRow& row)
{
    for (int c = 0; c < col::Count; ++c) {
        if (row.isNull(c)) {
            statement.bindNull(c);
            continue;
        }
        switch (columnInfo(c).kind) {
        case ColumnKind::Integer:
            statement.bindInt(c, *row.number());
            break;
        case ColumnKind::Timestamp:
            statement.bindTimestamp(c, row.storedAt());
            break;
        case ColumnKind::Text:
        case ColumnKind::TextBlob:
            statement.bindText(c, row.utf8(c).toByteArray());
            break;
        }
    }
}

void AddressStatements::bindTarget(FirebirdStatement& statement, int first, RowKey key,
                                   std::optional<int> storedNumber)
{
    statement.bindOctets(first, bytesOf(key));
    if (storedNumber)
        statement.bindInt(first + 1, *storedNumber);
    else
        statement.bindNull(first + 1);
}

RowKey AddressStatements::insert(const AddressRow& row)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Write);
    bindRow(*m_insert, row);
    m_insert->execute(transaction);
    const RowKey key = keyFrom(m_insert->bytesValue(0));
    transaction.commit();
    return key;
}

void AddressStatements::executeOnRow(FirebirdStatement& statement)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Write);
    statement.execute(transaction);
    if (statement.affectedRows() != 1)
        throw StoreError(QStringLiteral("Der Datensatz ist in der Datenbank nicht mehr vorhanden."));
    transaction.commit();
}

void AddressStatements::update(RowKey key, std::optional<int> storedNumber, const AddressRow& row)
{
    bindRow(*m_update, row);
    bindTarget(*m_update, col::Count, key, storedNumber);
    executeOnRow(*m_update);
}

void AddressStatements::remove(RowKey key, std::optional<int> storedNumber)
{
    bindTarget(*m_delete, 0, key, storedNumber);
    executeOnRow(*m_delete);
}

int AddressStatements::removeRows(const std::vector<StoredRowKey>& rows)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Write);
    qint64 deleted = 0;
    for (const StoredRowKey& row : rows) {
        bindTarget(*m_delete, 0, row.key, row.number);
        m_delete->execute(transaction);
        deleted += m_delete->affectedRows();
    }
    transaction.commit();
    return static_cast<int>(deleted);
}

}  // namespace kolvara
