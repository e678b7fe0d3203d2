/*
 * Runs the address table's SQL for the view on one attachment. The constructor prepares the
 * single-row, number-range, insert, update and delete statements once; later calls only bind and
 * execute them, and they close each cursor even when a callback throws, so the same statement can
 * run again. A key travels as the raw 8 bytes of RDB$DB_KEY, through bytesOf() in and keyFrom()
 * out. Key reading and batch deleting both pack many rows into one octet string (8 key bytes,
 * optional digits, a comma), which takeBatch() and the delete blocks take apart. Writes each run
 * in their own write transaction and commit before returning.
 */
#include "store/AddressStatements.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressColumns.h"
#include "store/AddressScan.h"
#include "store/AddressSelect.h"
#include "store/StoreError.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <span>

namespace kolvara {

namespace {

// Names in column order, the same order in which bindRow() binds parameters 0 to col::Count - 1.
QString columnList()
{
    QStringList names;
    for (int c = 0; c < col::Count; ++c)
        names << columnName(c);
    return names.join(QStringLiteral(", "));
}

// Keys and numbers handed over in batches: every fetch through the client
// interface costs a few microseconds, which over a million rows was most of
// the time the view took to learn its order. The block reads the keys in the
// order of the view (through the index on the number, NULL first; clause
// adds the WHERE and ORDER BY) and packs each batch into one string: per row
// the 8 bytes of the key, the number as digits (nothing for NULL) and a comma.
constexpr int kKeysPerBatch = 32;
// Width kKeysPerBatch * 20 holds a full batch: 8 key bytes, at most 11 digits for an INTEGER such
// as -2147483648, and a comma make 20 per row. The clause follows the table name directly, so it
// must begin with a space.
QString selectKeys(const QString& clause)
{
    return QStringLiteral(
        "EXECUTE BLOCK RETURNS (BATCH VARCHAR(%1) CHARACTER SET OCTETS) AS "
        "DECLARE K CHAR(8) CHARACTER SET OCTETS; DECLARE N INTEGER; DECLARE C INTEGER = 0; "
        "BEGIN BATCH = ''; "
        "FOR SELECT RDB$DB_KEY, DATENSATZNR FROM %3%4 INTO :K, :N DO BEGIN "
        "BATCH = BATCH || K || COALESCE(CAST(N AS VARCHAR(11) CHARACTER SET OCTETS), '') || ','; "
        "C = C + 1; "
        "IF (C = %2) THEN BEGIN SUSPEND; BATCH = ''; C = 0; END "
        "END "
        "IF (C > 0) THEN SUSPEND; "
        "END").arg(kKeysPerBatch * 20).arg(kKeysPerBatch).arg(kAddressTable, clause);
}

// RETURNING hands the new row's key back as output field 0, which insert() reads.
QString insertStatement()
{
    QStringList marks;
    for (int c = 0; c < col::Count; ++c)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING RDB$DB_KEY")
        .arg(kAddressTable, columnList(), marks.join(QStringLiteral(", ")));
}

// The two parameters follow the row's own: the key, then the stored number. IS NOT DISTINCT FROM
// makes a NULL parameter match a NULL DATENSATZNR.
const QString kRowTarget = QStringLiteral(" WHERE RDB$DB_KEY = ? AND DATENSATZNR IS NOT DISTINCT FROM ?");

QString updateStatement()
{
    QStringList assignments;
    for (int c = 0; c < col::Count; ++c)
        assignments << columnName(c) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2").arg(kAddressTable, assignments.join(QStringLiteral(", "))) + kRowTarget;
}

QString deleteStatement()
{
    return QStringLiteral("DELETE FROM %1").arg(kAddressTable) + kRowTarget;
}

// The key's bytes in memory order, which is the order keyFrom() copies back, so a key survives the
// round trip.
QByteArray bytesOf(RowKey key)
{
    return QByteArray(reinterpret_cast<const char*>(&key), sizeof key);
}

}  // namespace

RowKey keyFrom(QByteArrayView bytes)
{
    RowKey key = 0;
    // Fewer than 8 bytes fill only the leading bytes and leave the rest zero; any bytes beyond 8
    // are ignored.
    std::memcpy(&key, bytes.data(), qMin<qsizetype>(bytes.size(), sizeof key));
    return key;
}

AddressStatements::AddressStatements(FirebirdAttachment& attachment) : m_attachment(attachment)
{
    // Preparing needs a transaction; the statements stay prepared after it commits and are reused
    // by every later call.
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Read);
    const auto prepared = [&](const QString& sql) {
        auto statement = std::make_unique<FirebirdStatement>(m_attachment);
        statement->prepare(transaction, sql);
        return statement;
    };
    m_selectRow = prepared(selectStatement(QStringLiteral("WHERE RDB$DB_KEY = ?")));
    m_selectNumbered = prepared(selectStatement(QStringLiteral("WHERE DATENSATZNR BETWEEN ? AND ? ORDER BY DATENSATZNR")));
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
        // Each item needs at least its 8 key bytes and a comma.
        if (batch.size() < qsizetype(sizeof(RowKey)) + 1)
            return false;
        const RowKey key = keyFrom(batch.first(sizeof(RowKey)));
        batch = batch.sliced(sizeof(RowKey));
        const qsizetype comma = batch.indexOf(',');
        if (comma < 0)
            return false;
        std::optional<int> number;
        // Zero digits before the comma mean a NULL number. Example: key bytes then "42," gives
        // (key, 42), while key bytes then "," gives (key, nullopt).
        if (comma > 0) {
            bool ok = false;
            // Anything that is not an integer makes the whole batch malformed.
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

// m_where is kept so that count() counts exactly the rows the reading hands over.
AddressStatements::OrderedKeys::OrderedKeys(FirebirdAttachment& attachment, std::optional<int> from)
    : m_attachment(attachment),
      m_transaction(std::make_unique<FirebirdTransaction>(attachment, FirebirdTransaction::Access::Read)),
      m_select(std::make_unique<FirebirdStatement>(attachment)),
      m_where(from ? QStringLiteral(" WHERE DATENSATZNR >= %1").arg(*from) : QString())
{
    // The cursor opens at once, inside the read transaction created just above, so every next()
    // reads from that transaction.
    m_select->prepare(*m_transaction, selectKeys(m_where + QStringLiteral(" ORDER BY DATENSATZNR")));
    m_select->execute(*m_transaction);
}

int AddressStatements::OrderedKeys::count()
{
    FirebirdStatement statement(m_attachment);
    // Runs in the reading's own transaction, next to its open cursor, so the count matches what
    // next() delivers.
    statement.prepare(*m_transaction, QStringLiteral("SELECT COUNT(*) FROM %1").arg(kAddressTable) + m_where);
    statement.execute(*m_transaction);
    const int rows = statement.fetch() ? statement.intValue(0) : 0;
    statement.closeCursor();
    return rows;
}

bool AddressStatements::OrderedKeys::beganWithNoneActive()
{
    return m_transaction->beganWithNoneActive();
}

AddressStatements::OrderedKeys::~OrderedKeys()
{
    m_select->closeCursor();
}

// One fetch brings one packed batch of up to kKeysPerBatch rows; take() runs once per row in it.
bool AddressStatements::OrderedKeys::next(const std::function<void(RowKey, std::optional<int>)>& take)
{
    if (!m_select->fetch())
        return false;
    if (!takeBatch(m_select->bytesValue(0), take))
        throw FirebirdError(QStringLiteral("Die Schlüssel der Zeilen kamen unvollständig an."), {});
    return true;
}

std::unique_ptr<AddressStatements::OrderedKeys> AddressStatements::orderedKeys(std::optional<int> from)
{
    return std::make_unique<OrderedKeys>(m_attachment, from);
}

// Prepared per call and with no ORDER BY, so rows arrive in whatever order the engine reads them.
void AddressStatements::loadKeysAbove(int floor, const std::function<void(RowKey, std::optional<int>)>& take)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Read);
    FirebirdStatement select(m_attachment);
    select.prepare(transaction, QStringLiteral("SELECT RDB$DB_KEY, DATENSATZNR FROM %1 WHERE DATENSATZNR > ?")
                                    .arg(kAddressTable));
    select.bindInt(0, floor);
    select.execute(transaction);
    try {
        while (select.fetch())
            take(keyFrom(select.bytesValue(0)), select.intValue(1));
    } catch (...) {
        // The cursor is closed before the error propagates; the transaction is not committed.
        select.closeCursor();
        throw;
    }
    select.closeCursor();
    transaction.commit();
}

void AddressStatements::forEachRow(const std::function<void(const AddressRow&)>& take, Readers readers)
{
    scanAddressRows(m_attachment, take, readers);
}

// Each key runs the prepared single-row select on its own. A key with no row produces no call, so
// take() receives i to map the row back to keys[i].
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
        // The cursor must close before the statement executes again for the next key.
        m_selectRow->closeCursor();
    }
    transaction.commit();
}

// BETWEEN includes both first and last; rows come ordered by number.
void AddressStatements::loadRowsNumbered(int first, int last, const std::function<void(RowKey, AddressRow&&)>& take)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Read);
    m_selectNumbered->bindInt(0, first);
    m_selectNumbered->bindInt(1, last);
    m_selectNumbered->execute(transaction);
    try {
        while (m_selectNumbered->fetch())
            take(keyFrom(m_selectNumbered->bytesValue(0)), rowFrom(*m_selectNumbered, transaction));
    } catch (...) {
        m_selectNumbered->closeCursor();
        throw;
    }
    m_selectNumbered->closeCursor();
    transaction.commit();
}

int AddressStatements::countOrHighest(Figure figure)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Read);
    FirebirdStatement statement(m_attachment);
    const QString figureSql =
        figure == Figure::RowCount ? QStringLiteral("SELECT COUNT(*) FROM %1") : QStringLiteral("SELECT MAX(DATENSATZNR) FROM %1");
    statement.prepare(transaction, figureSql.arg(kAddressTable));
    statement.execute(transaction);
    // MAX over an empty table yields NULL and COUNT yields 0, so both cases return 0.
    const int highest = statement.fetch() && !statement.isNull(0) ? statement.intValue(0) : 0;
    statement.closeCursor();
    return highest;
}

// Parameter c takes column c. A null value binds NULL whatever the column's kind.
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

// first is the index of the key parameter; the stored number, or NULL, goes at first + 1.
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
    // The key comes from the RETURNING field and is read before the commit.
    const RowKey key = keyFrom(m_insert->bytesValue(0));
    transaction.commit();
    return key;
}

// Example: three rows with the second refused give {"", its message, ""}, and rows one and three
// are committed together.
std::vector<QString> AddressStatements::insertTogether(const std::vector<AddressRow>& rows)
{
    std::vector<QString> refused(rows.size());
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Write);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            bindRow(*m_insert, rows[i]);
            m_insert->execute(transaction);
        } catch (const FirebirdError& error) {
            refused[i] = error.message();
        }
    }
    transaction.commit();
    return refused;
}

void AddressStatements::executeOnRow(FirebirdStatement& statement)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Write);
    statement.execute(transaction);
    // Zero affected rows means the key no longer exists or the stored number differs. Either way
    // nothing is committed and StoreError is thrown.
    if (statement.affectedRows() != 1)
        throw StoreError(QStringLiteral("Der Datensatz ist in der Datenbank nicht mehr vorhanden."));
    transaction.commit();
}

void AddressStatements::update(RowKey key, std::optional<int> storedNumber, const AddressRow& row)
{
    bindRow(*m_update, row);
    // The row's values fill parameters 0 to col::Count - 1, so the target starts at col::Count;
    // delete has no values and starts at 0.
    bindTarget(*m_update, col::Count, key, storedNumber);
    executeOnRow(*m_update);
}

void AddressStatements::remove(RowKey key, std::optional<int> storedNumber)
{
    bindTarget(*m_delete, 0, key, storedNumber);
    executeOnRow(*m_delete);
}

namespace {

// Rows deleted per round trip: their keys and numbers packed into one
// parameter as kSelectKeys packs them (8 bytes of key, the number as digits,
// a comma), which the block takes apart and deletes row by row on the
// server. One statement per row cost a round trip each, which over a network
// was most of the time.
constexpr int kRowsPerDelete = 1000;
// The block around deleting: it takes the packed parameter apart item by
// item; step deletes the item at P and sets C to the comma after it.
QString deleteBlock(int width, const QString& declarations, const QString& step)
{
    // P is the 1-based start of the current item in B. After step sets C, P = C + 1 jumps past the
    // comma. DELETED adds each step's ROW_COUNT, and the single SUSPEND returns the total as one
    // row.
    return QStringLiteral(
               "EXECUTE BLOCK (B VARCHAR(%1) CHARACTER SET OCTETS = ?) RETURNS (DELETED INTEGER) AS "
               "DECLARE P INTEGER = 1; DECLARE C INTEGER; %2"
               "BEGIN DELETED = 0; "
               "WHILE (P <= OCTET_LENGTH(B)) DO BEGIN %3"
               "DELETED = DELETED + ROW_COUNT; P = C + 1; "
               "END "
               "SUSPEND; "
               "END")
        .arg(width)
        .arg(declarations, step);
}

// Example with P = 1 and the item holding key bytes then "17,": K is bytes 1 to 8, C is 11, and N
// is 2 bytes from position 9, "17". An empty N deletes only a row whose number is NULL.
const QString kDeleteBatch = deleteBlock(
    kRowsPerDelete * 20,
    QStringLiteral("DECLARE K CHAR(8) CHARACTER SET OCTETS; DECLARE N VARCHAR(11) CHARACTER SET OCTETS; "),
    QStringLiteral("K = SUBSTRING(B FROM P FOR 8); C = POSITION(',', B, P + 8); N = SUBSTRING(B FROM P + 8 FOR C - P - 8); "
                   "IF (N = '') THEN DELETE FROM %1 WHERE RDB$DB_KEY = :K AND DATENSATZNR IS NULL; "
                   "ELSE DELETE FROM %1 WHERE RDB$DB_KEY = :K AND DATENSATZNR = CAST(:N AS INTEGER); ")
        .arg(kAddressTable));

QByteArray packedRows(std::span<const StoredRowKey> rows)
{
    QByteArray packed;
    // 20 bytes per row, the same allowance the block's width assumes.
    packed.reserve(static_cast<qsizetype>(rows.size()) * 20);
    for (const StoredRowKey& row : rows) {
        packed += bytesOf(row.key);
        if (row.number)
            packed += QByteArray::number(*row.number);
        packed += ',';
    }
    return packed;
}

// Runs of numbers deleted per round trip, packed as "first:last," each.
constexpr int kRunsPerDelete = 1000;
// 24 bytes per run: two numbers of up to 11 characters, a colon and a comma. Example: "5:9," at P
// = 1 gives M = 2, C = 4, F = 5 and L = 9.
const QString kDeleteRuns = deleteBlock(
    kRunsPerDelete * 24, QStringLiteral("DECLARE M INTEGER; DECLARE F INTEGER; DECLARE L INTEGER; "),
    QStringLiteral("M = POSITION(':', B, P); C = POSITION(',', B, M); "
                   "F = CAST(SUBSTRING(B FROM P FOR M - P) AS INTEGER); "
                   "L = CAST(SUBSTRING(B FROM M + 1 FOR C - M - 1) AS INTEGER); "
                   "DELETE FROM %1 WHERE DATENSATZNR BETWEEN :F AND :L; ")
        .arg(kAddressTable));

QByteArray packedRuns(std::span<const NumberRun> runs)
{
    QByteArray packed;
    for (const NumberRun& run : runs)
        packed += QByteArray::number(run.first) + ':' + QByteArray::number(run.last) + ',';
    return packed;
}

// Executes the block once per batch of items packed by pack; the rows it
// deleted.
template <typename Item, typename Pack>
qint64 deleteInBatches(FirebirdStatement& block, FirebirdTransaction& transaction, const std::vector<Item>& items,
                       std::size_t perBatch, const Pack& pack)
{
    qint64 deleted = 0;
    // Example: 2500 items at 1000 per batch run the block three times, with 1000, 1000 and 500
    // items.
    for (std::size_t first = 0; first < items.size(); first += perBatch) {
        block.bindOctets(0, pack(std::span<const Item>(items.data() + first, std::min(perBatch, items.size() - first))));
        block.execute(transaction);
        // The block's single row holds that batch's DELETED total.
        if (block.fetch())
            deleted += block.intValue(0);
        block.closeCursor();
    }
    return deleted;
}

}  // namespace

// Deletes by key first, then by runs, inside one transaction with one commit. A row already gone
// affects nothing and is not counted.
int AddressStatements::removeRows(const std::vector<StoredRowKey>& rows, const std::vector<NumberRun>& runs)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Write);
    FirebirdStatement remove(m_attachment);
    remove.prepare(transaction, kDeleteBatch);
    qint64 deleted = deleteInBatches(remove, transaction, rows, kRowsPerDelete, packedRows);
    // The runs block is prepared only when there are runs.
    if (!runs.empty()) {
        FirebirdStatement removeRuns(m_attachment);
        removeRuns.prepare(transaction, kDeleteRuns);
        deleted += deleteInBatches(removeRuns, transaction, runs, kRunsPerDelete, packedRuns);
    }
    transaction.commit();
    return static_cast<int>(deleted);
}

}  // namespace kolvara
