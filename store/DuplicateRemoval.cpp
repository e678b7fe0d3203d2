#include "store/DuplicateRemoval.h"

#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressColumns.h"
#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "store/MaintenancePrompts.h"
#include "store/StoreError.h"
#include "store/TableMessages.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace kolvara {

namespace {

// One record of a duplicate group.
struct Member {
    QByteArray rowKey;
    std::optional<int> number;
};
// Newest first: highest record number, NULL numbers last.
using Group = std::vector<Member>;

QString selectStatement()
{
    QStringList names;
    for (const int column : comparedColumns())
        names << columnName(column);
    return QStringLiteral("SELECT RDB$DB_KEY, DATENSATZNR, %1 FROM %2").arg(names.join(u','), kAddressTable);
}

// The compared values as one key, the way the database groups them: NULL
// equals NULL only, trailing blanks do not count.
QByteArray groupingKey(const FirebirdStatement& select)
{
    QByteArray key;
    for (int field = 2; field < 2 + static_cast<int>(comparedColumns().size()); ++field) {
        if (select.isNull(field)) {
            key.append('\0');
            continue;
        }
        QByteArrayView value = select.bytesValue(field);
        while (value.endsWith(' '))
            value.chop(1);
        const auto length = static_cast<quint32>(value.size());
        key.append('\1');
        key.append(reinterpret_cast<const char*>(&length), sizeof length);
        key.append(value);
    }
    return key;
}

quint64 hashOf(const QByteArray& key)
{
    return static_cast<quint64>(qHashBits(key.constData(), static_cast<size_t>(key.size())));
}

bool newerThan(const Member& a, const Member& b)
{
    if (!a.number || !b.number)
        return a.number && !b.number;
    return *a.number > *b.number;
}

// Every row of the table, once, with its compared values, in one plain
// select: no sort of the wide text columns in the database.
void forEachRow(FirebirdAttachment& attachment, FirebirdTransaction& transaction,
                const std::function<void(const FirebirdStatement&)>& take)
{
    FirebirdStatement select(attachment);
    select.prepare(transaction, selectStatement());
    select.execute(transaction);
    while (select.fetch())
        take(select);
    select.closeCursor();
}

// The hashes of the keys met more than once, sorted: 8 bytes a row while
// reading, whatever the width of the rows.
std::vector<quint64> hashesMetTwice(FirebirdAttachment& attachment, FirebirdTransaction& transaction)
{
    std::vector<quint64> hashes;
    forEachRow(attachment, transaction, [&hashes](const FirebirdStatement& row) {
        hashes.push_back(hashOf(groupingKey(row)));
    });
    std::sort(hashes.begin(), hashes.end());
    std::vector<quint64> twice;
    for (std::size_t i = 1; i < hashes.size(); ++i) {
        if (hashes[i] == hashes[i - 1] && (twice.empty() || twice.back() != hashes[i]))
            twice.push_back(hashes[i]);
    }
    return twice;
}

// The duplicate groups, in two reads of the table in one snapshot: the
// first finds which key hashes occur more than once, the second groups by
// the full key only the rows with such a hash. Memory thus follows the
// number of rows by a few bytes and the number of duplicates, not the
// size of the table's text.
std::vector<Group> readGroups(FirebirdAttachment& attachment)
{
    FirebirdTransaction transaction(attachment, TransactionOptions{TransactionOptions::Access::Read,
                                                                   TransactionOptions::Isolation::Snapshot});
    const std::vector<quint64> candidates = hashesMetTwice(attachment, transaction);
    QHash<QByteArray, qsizetype> groupOf;
    std::vector<Group> all;
    if (!candidates.empty()) {
        forEachRow(attachment, transaction, [&](const FirebirdStatement& row) {
            QByteArray key = groupingKey(row);
            if (!std::binary_search(candidates.begin(), candidates.end(), hashOf(key)))
                return;
            auto found = groupOf.constFind(key);
            if (found == groupOf.cend()) {
                found = groupOf.insert(std::move(key), static_cast<qsizetype>(all.size()));
                all.emplace_back();
            }
            all[static_cast<std::size_t>(found.value())].push_back(
                Member{row.bytesValue(0).toByteArray(), row.isNull(1) ? std::nullopt : std::optional<int>(row.intValue(1))});
        });
    }
    transaction.commit();

    std::vector<Group> groups;
    for (Group& group : all) {
        if (group.size() > 1) {
            std::stable_sort(group.begin(), group.end(), newerThan);
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

// The rows pass number pass (from 0) deletes: the newest record left in
// every group that still has more than one.
std::vector<const Member*> membersOfPass(const std::vector<Group>& groups, std::size_t pass)
{
    std::vector<const Member*> members;
    for (const Group& group : groups) {
        if (pass + 1 < group.size())
            members.push_back(&group[pass]);
    }
    return members;
}

// One statement per record by its key, so no statement grows with the
// number of groups. The record number guards against a key given to
// another row since it was read.
class MemberDeletion {
public:
    explicit MemberDeletion(FirebirdAttachment& attachment)
        : m_transaction(attachment, FirebirdTransaction::Access::Write), m_remove(attachment)
    {
        m_remove.prepare(m_transaction, QStringLiteral("DELETE FROM %1 WHERE RDB$DB_KEY = ? "
                                                       "AND DATENSATZNR IS NOT DISTINCT FROM ?").arg(kAddressTable));
    }
    void remove(const std::vector<const Member*>& members)
    {
        for (const Member* member : members) {
            m_remove.bindOctets(0, member->rowKey);
            if (member->number)
                m_remove.bindInt(1, *member->number);
            else
                m_remove.bindNull(1);
            m_remove.execute(m_transaction);
            m_deleted += static_cast<int>(m_remove.affectedRows());
        }
    }
    void commit() { m_transaction.commit(); }
    // The rows deleted, as the database counted them.
    int deleted() const { return m_deleted; }

private:
    FirebirdTransaction m_transaction;
    FirebirdStatement m_remove;
    int m_deleted = 0;
};

QString removalFailed(const QString& reason)
{
    return QStringLiteral("Die Doubletten konnten nicht entfernt werden!\r\nFehlermeldung: ") + reason;
}

// Writes what the view still holds, so the passes see the same rows.
void writePending(AddressTable& table, MaintenancePrompts& prompts)
{
    const ApplyResult result = table.state() == AddressTable::State::Browse ? table.applyUpdates(-1) : table.post();
    if (!result.errors.isEmpty())
        prompts.reportError(result.errors.join(QStringLiteral("\r\n")));
}

// The groups; a grouping that fails is tried once more after a beep and
// a message. nullopt after reporting the second failure.
std::optional<std::vector<Group>> groupsWithRetry(FirebirdAttachment& attachment, MaintenancePrompts& prompts)
{
    try {
        return readGroups(attachment);
    } catch (const FirebirdError&) {
        prompts.beep();
        prompts.reportError(tableNotOpened(kAddressTable));
    }
    try {
        return readGroups(attachment);
    } catch (const FirebirdError& error) {
        prompts.reportError(tableNotOpened(kAddressTable, error.message()));
        return std::nullopt;
    }
}

}  // namespace

const QList<int>& comparedColumns()
{
    static const QList<int> columns{col::FIRMENBEZ1, col::FIRMENBEZ2, col::FIRMENBEZ3, col::ANSPRECHPARTNER1,
                                    col::STRASSE,    col::PLZ,        col::ORT,        col::LAND,
                                    col::TELEFON,    col::FAX,        col::EMAIL,      col::INTERNET,
                                    col::ADRGRPZEICHEN1, col::ADRGRPZEICHEN2, col::DATENQUELLE};
    return columns;
}

std::vector<DuplicateGroup> findDuplicateGroups(FirebirdAttachment& attachment)
{
    std::vector<DuplicateGroup> groups;
    for (const Group& group : readGroups(attachment)) {
        DuplicateGroup listed;
        for (auto it = group.rbegin(); it != group.rend(); ++it)
            listed.numbers << it->number;
        std::sort(listed.numbers.begin(), listed.numbers.end());
        groups.push_back(std::move(listed));
    }
    std::sort(groups.begin(), groups.end(), [](const DuplicateGroup& a, const DuplicateGroup& b) {
        return a.numbers.first() < b.numbers.first();
    });
    return groups;
}

int runDuplicatePass(FirebirdAttachment& attachment)
{
    const std::vector<Group> groups = readGroups(attachment);
    const std::vector<const Member*> members = membersOfPass(groups, 0);
    MemberDeletion deletion(attachment);
    deletion.remove(members);
    deletion.commit();
    return static_cast<int>(members.size());
}

DuplicateRemovalResult removeDuplicates(AddressDatabase& database, AddressTable& table, MaintenancePrompts& prompts)
{
    DuplicateRemovalResult result;
    if (!database.isOpen() || !table.isOpen()) {
        result.failed = true;
        prompts.reportError(tableNotOpened(kAddressTable, QStringLiteral("Es besteht keine Verbindung zur Datenbank.")));
        return result;
    }
    writePending(table, prompts);
    const std::optional<std::vector<Group>> groups = groupsWithRetry(database.attachment(), prompts);
    result.failed = !groups;
    // The groups are read once; pass k takes the k-th newest of every
    // group, which is what reading them afresh before each pass would give.
    // All passes go into one transaction, so each page of the table is
    // written once, and a failure leaves every record where it was.
    if (groups) {
        // The view's row count follows the deletion.
        AddressTable::RowsChange change(table);
        try {
            MemberDeletion deletion(database.attachment());
            while (result.passes < kMaxDuplicatePasses) {
                prompts.progress(result.passes, kMaxDuplicatePasses);
                const std::vector<const Member*> members =
                    membersOfPass(*groups, static_cast<std::size_t>(result.passes));
                ++result.passes;
                if (members.empty()) {
                    result.complete = true;
                    break;
                }
                deletion.remove(members);
                result.deleted += static_cast<int>(members.size());
            }
            deletion.commit();
            change.added(-deletion.deleted());
        } catch (const FirebirdError& error) {
            change.added(0);
            prompts.reportError(removalFailed(error.message()));
            result.failed = true;
            result.complete = false;
            result.deleted = 0;
        }
    }
    prompts.progress(kMaxDuplicatePasses, kMaxDuplicatePasses);
    if (result.deleted > 0) {
        try {
            table.reload();
        } catch (const StoreError& error) {
            prompts.reportError(error.message());
        }
    }
    if (result.complete)
        prompts.inform(QString::fromUtf8(kDuplicatesRemovedMessage));
    return result;
}

DuplicateRemovalResult runDuplicateSearch(AddressDatabase& database, AddressTable& table,
                                          MaintenancePrompts& prompts)
{
    if (!prompts.confirm(QString::fromUtf8(kDuplicateQuestion)))
        return {};
    return removeDuplicates(database, table, prompts);
}

}  // namespace kolvara
