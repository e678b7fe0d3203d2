/*
 * Connects to the target system's Firebird database and keeps in memory what a transfer needs
 * between opening and writing. That is the number ranges from NR_KREIS, the addresses already in
 * BEDARFER and a count of pending rows. open reads both tables; drawNumber and addCustomer only
 * change memory. finish then advances the used ranges and inserts the customer rows in one write
 * transaction, commits and closes. A failed open and a finished or failed finish all leave no
 * connection, and a changed range is caught by updating NEUENR only where it still holds the value
 * read at open.
 */
#include "transfer/TargetSystem.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdLockFolder.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressDatabase.h"
#include "store/TableMessages.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

namespace kolvara {

// Held through a unique pointer; whether it exists is what isOpen tests.
struct TargetSystem::Connection {
    FirebirdAttachment attachment;
};

QString nothingTransferred(const QString& why)
{
    // Each failure message of the transfer ends with this line saying nothing reached the target.
    return why + QStringLiteral("\r\nEs wurde nichts in das Zielsystem übertragen.");
}

QString recordsChangedMessage()
{
    return nothingTransferred(QStringLiteral("Die gespeicherten Datensätze haben sich während der Übertragung geändert."));
}

namespace {

QString rangeChangedMessage(const QString& code)
{
    return nothingTransferred(
        QStringLiteral("Der Nummernkreis '%1' wurde inzwischen von einem anderen Benutzer geändert.").arg(code));
}

// Text of a CHAR or VARCHAR column; CHAR pads with blanks that are no part
// of the value.
QString textValue(const FirebirdStatement& statement, int column)
{
    if (statement.isNull(column))
        return {};
    QString text = QString::fromUtf8(statement.bytesValue(column));
    // Only trailing blanks are cut; leading blanks stay part of the value.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString insertStatement()
{
    QStringList names;
    QStringList marks;
    for (const BedarferColumn& column : bedarferColumns()) {
        names << QString::fromLatin1(column.name);
        marks << QStringLiteral("?");
    }
    // Example: with the 25 columns this gives "INSERT INTO BEDARFER (BEDARFERNR,ANREDE,...) VALUES
    // (?,?,...)" with 25 marks, so value c binds to column c.
    return QStringLiteral("INSERT INTO BEDARFER (%1) VALUES (%2)").arg(names.join(u','), marks.join(u','));
}

void bind(FirebirdStatement& statement, int index, const TargetValue& value)
{
    // The last branch covers QDateTime, the variant's only remaining alternative; text goes as
    // UTF-8 to match the client character set.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                statement.bindNull(index);
            else if constexpr (std::is_same_v<T, QString>)
                statement.bindText(index, v.toUtf8());
            else if constexpr (std::is_same_v<T, int>)
                statement.bindInt(index, v);
            else
                statement.bindTimestamp(index, v);
        },
        value);
}

// Read committed, waiting for locks, no commit retaining: a number range
// another user is changing right now is waited for and then seen as changed
// (or unchanged, when that user gives up). The wait has an end, so a
// business system that keeps the row locked cannot freeze Kolvara.
constexpr int kLockTimeoutSeconds = 60;

TransactionOptions writeOptions()
{
    TransactionOptions options;
    options.access = TransactionOptions::Access::Write;
    options.isolation = TransactionOptions::Isolation::ReadCommitted;
    options.recordVersion = true;
    options.wait = true;
    options.lockTimeoutSeconds = kLockTimeoutSeconds;
    return options;
}

}  // namespace

TargetSystem::TargetSystem(TargetParameters parameters) : m_parameters(std::move(parameters)) {}

TargetSystem::~TargetSystem() = default;

bool TargetSystem::isOpen() const
{
    return m_connection != nullptr;
}

bool TargetSystem::open(QString* message)
{
    // Reopening starts from nothing: earlier ranges, addresses and pending rows are dropped first.
    discard();
    useOwnFirebirdLockFolder();
    try {
        m_connection = std::make_unique<Connection>(Connection{FirebirdAttachment(AttachParameters{
            m_parameters.database, m_parameters.user, m_parameters.password, m_parameters.role})});
    } catch (const FirebirdError& error) {
        *message = connectFailedMessage(error.message());
        // No discard is needed here, since the connection was never set.
        return false;
    }
    try {
        readNumberRanges();
    } catch (const FirebirdError& error) {
        *message = tableNotOpened(u"NR_KREIS", error.message());
        discard();
        return false;
    }
    try {
        readKnownAddresses();
    } catch (const FirebirdError& error) {
        *message = tableNotOpened(u"BEDARFER", error.message());
        discard();
        return false;
    }
    return true;
}

void TargetSystem::readNumberRanges()
{
    FirebirdTransaction transaction(m_connection->attachment, FirebirdTransaction::Access::Read);
    FirebirdStatement statement(m_connection->attachment);
    // Only subnumber 1 counts. A range whose NEUENR is NULL is left out, so drawNumber treats its
    // code as missing.
    statement.prepare(transaction, QStringLiteral("SELECT NrCode, NEUENR FROM NR_KREIS WHERE NRSUB = 1"));
    statement.execute(transaction);
    while (statement.fetch()) {
        if (statement.isNull(1))
            continue;
        const int value = statement.intValue(1);
        // next and atOpen start equal; atOpen is kept for the guarded update in
        // advanceNumberRanges.
        m_ranges.push_back(NumberRange{textValue(statement, 0), value, value});
    }
}

void TargetSystem::readKnownAddresses()
{
    FirebirdTransaction transaction(m_connection->attachment, FirebirdTransaction::Access::Read);
    FirebirdStatement statement(m_connection->attachment);
    // Every customer's address is loaded here, so the duplicate questions need no further query.
    statement.prepare(transaction, QStringLiteral("SELECT STRASSE, PLZ, ORT FROM BEDARFER"));
    statement.execute(transaction);
    while (statement.fetch())
        m_known.add(textValue(statement, 0), textValue(statement, 1), textValue(statement, 2));
}

TargetSystem::NumberRange* TargetSystem::findRange(QStringView code)
{
    // The first range of the code, as the table delivered them.
    const auto found = std::find_if(m_ranges.begin(), m_ranges.end(),
                                    [code](const NumberRange& r) { return r.code == code; });
    // The pointer points into m_ranges and is valid only until that vector changes, as it does in
    // discard.
    return found == m_ranges.end() ? nullptr : &*found;
}

bool TargetSystem::hasNumberRange(QStringView code) const
{
    // findRange only reads, so casting away const leaves the object unchanged.
    return const_cast<TargetSystem*>(this)->findRange(code) != nullptr;
}

void TargetSystem::requireNumberRange(QStringView code) const
{
    if (!isOpen())
        throw TransferError(QStringLiteral("Das Zielsystem ist nicht geöffnet."));
    if (!hasNumberRange(code))
        throw TransferError(nothingTransferred(
            QStringLiteral("Im Zielsystem fehlt der Nummernkreis '%1' mit Unternummer 1 (Tabelle NR_KREIS).")
                .arg(code.toString())));
}

int TargetSystem::drawNumber(QStringView code)
{
    requireNumberRange(code);
    NumberRange* range = findRange(code);
    // Refusing at the largest int keeps the increment from overflowing. Example: NEUENR 1000 at
    // open hands out 1000, then 1001, leaving next at 1002 to be written back.
    if (range->next == std::numeric_limits<int>::max())
        throw TransferError(nothingTransferred(
            QStringLiteral("Der Nummernkreis '%1' des Zielsystems ist erschöpft.").arg(code.toString())));
    return range->next++;
}

bool TargetSystem::holdsAddress(QStringView street, QStringView postcode, QStringView city) const
{
    return m_known.contains(street, postcode, city);
}

void TargetSystem::addCustomer(QStringView street, QStringView postcode, QStringView city)
{
    // The address is held at once, so a later record with the same address in this transfer is
    // asked about.
    m_known.add(street, postcode, city);
    ++m_pendingRows;
}

void TargetSystem::advanceNumberRanges(FirebirdTransaction& transaction)
{
    FirebirdStatement statement(m_connection->attachment);
    statement.prepare(transaction,
                      QStringLiteral("UPDATE NR_KREIS SET NEUENR = ? WHERE NrCode = ? AND NRSUB = 1 AND NEUENR = ?"));
    for (const NumberRange& range : m_ranges) {
        // Unused ranges are not updated, so their rows are not locked.
        if (range.next == range.atOpen)
            continue;
        statement.bindInt(0, range.next);
        statement.bindText(1, range.code.toUtf8());
        statement.bindInt(2, range.atOpen);
        QElapsedTimer waited;
        waited.start();
        try {
            statement.execute(transaction);
        } catch (const FirebirdError& error) {
            // A row still held by another user when the lock timeout ends
            // comes back from the engine as a conflict, as does a row another
            // user changed meanwhile; only the wait tells the two apart.
            const bool waitedInVain = waited.elapsed() >= kLockTimeoutSeconds * 1000 - 250;
            if (error.isLockTimeout() || (error.isConflict() && waitedInVain))
                throw TransferError(nothingTransferred(
                    QStringLiteral("Der Nummernkreis '%1' wird seit %2 Sekunden von einem anderen Benutzer bearbeitet. "
                                   "Bitte versuchen Sie es später noch einmal.")
                        .arg(range.code)
                        .arg(kLockTimeoutSeconds)));
            if (error.isConflict())
                throw TransferError(rangeChangedMessage(range.code));
            throw TransferError(nothingTransferred(
                QStringLiteral("Der Nummernkreis '%1' konnte nicht fortgeschrieben werden.\r\nFehlermeldung: %2")
                    .arg(range.code, error.message())));
        }
        // Zero affected rows means NEUENR no longer held the value read at open.
        if (statement.affectedRows() == 0)
            throw TransferError(rangeChangedMessage(range.code));
    }
}

int TargetSystem::insertRows(FirebirdTransaction& transaction, const CustomerRows& rows,
                             const std::function<void(int, int)>& progress)
{
    FirebirdStatement statement(m_connection->attachment);
    try {
        statement.prepare(transaction, insertStatement());
    } catch (const FirebirdError& error) {
        throw TransferError(nothingTransferred(tableNotOpened(u"BEDARFER", error.message())));
    }
    // total is the number of addCustomer calls in the first walk; the second walk must write
    // exactly that many rows.
    const int total = pendingRows();
    int written = 0;
    const CustomerRowWriter write = [&](const QString& recordLabel,
                                        const std::array<TargetValue, kBedarferColumnCount>& values) {
        // Checked before binding, so an extra record never reaches the statement.
        if (written == total)
            throw TransferError(recordsChangedMessage());
        try {
            for (int c = 0; c < kBedarferColumnCount; ++c)
                bind(statement, c, values[static_cast<std::size_t>(c)]);
            statement.execute(transaction);
        } catch (const FirebirdError& error) {
            throw TransferError(nothingTransferred(
                QStringLiteral("Das Zielsystem hat den Datensatz %1 abgelehnt.\r\nFehlermeldung: %2")
                    .arg(recordLabel, error.message())));
        }
        ++written;
        if (progress)
            progress(written, total);
    };
    // An empty callable writes nothing and fails the count check below when rows are pending.
    if (rows)
        rows(write);
    if (written != total)
        throw TransferError(recordsChangedMessage());
    return written;
}

FinishResult TargetSystem::finish(const CustomerRows& rows, const std::function<void(int, int)>& progress)
{
    FinishResult result;
    if (!isOpen())
        return result;
    const bool drawn = std::any_of(m_ranges.begin(), m_ranges.end(),
                                   [](const NumberRange& r) { return r.next != r.atOpen; });
    // With nothing drawn and nothing pending, no transaction is started; the target is only
    // closed.
    if (m_pendingRows == 0 && !drawn) {
        discard();
        return result;
    }
    try {
        // The number range first: its row stays locked from here to the
        // commit, and a change by another user shows before any row is sent.
        FirebirdTransaction transaction(m_connection->attachment, writeOptions());
        advanceNumberRanges(transaction);
        // The rows go into the same transaction as the range update, so nothing is committed
        // unless both succeed.
        const int written = insertRows(transaction, rows, progress);
        try {
            transaction.commit();
        } catch (const FirebirdError& error) {
            throw TransferError(nothingTransferred(
                QStringLiteral("Die Änderungen konnten nicht gespeichert werden.\r\nFehlermeldung: %1").arg(error.message())));
        }
        // rows is set only after a successful commit.
        result.rows = written;
    } catch (const TransferError& error) {
        result.written = false;
        result.message = error.message();
    } catch (const FirebirdError& error) {
        result.written = false;
        result.message = nothingTransferred(QStringLiteral("Fehlermeldung: ") + error.message());
    } catch (...) {
        // Unexpected exceptions still close the target before they propagate.
        discard();
        throw;
    }
    // Success and handled failure alike close the connection, so another transfer needs open
    // again.
    discard();
    return result;
}

void TargetSystem::discard()
{
    // Drawn numbers not yet written to NR_KREIS are forgotten here; they existed only in memory.
    m_pendingRows = 0;
    m_ranges.clear();
    m_known.clear();
    m_connection.reset();
}

}  // namespace kolvara
