#include "store/DuplicateRemoval.h"

#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressColumns.h"
#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "store/MaintenancePrompts.h"
#include "store/StoreError.h"

#include <QStringList>

#include <algorithm>
#include <map>

namespace kolvara {

namespace {

QString comparedList()
{
    QStringList names;
    for (const int column : comparedColumns())
        names << columnName(column);
    return names.join(u',');
}

// Every record of a group with more than one record, with its row key, its
// group and its rank in the group (1 for the newest). The database groups
// as GROUP BY does: NULL with NULL, trailing blanks ignored.
QString membersStatement(bool newestOnly)
{
    const QString compared = comparedList();
    return QStringLiteral("SELECT K, DATENSATZNR, G FROM ("
                          "SELECT RDB$DB_KEY AS K, DATENSATZNR, "
                          "COUNT(*) OVER (PARTITION BY %1) AS N, "
                          "DENSE_RANK() OVER (ORDER BY %1) AS G, "
                          "ROW_NUMBER() OVER (PARTITION BY %1 ORDER BY DATENSATZNR DESC NULLS LAST) AS R "
                          "FROM Addressen) WHERE N > 1%2")
        .arg(compared, newestOnly ? QStringLiteral(" AND R = 1") : QString());
}

std::optional<int> numberAt(const FirebirdStatement& select, int column)
{
    return select.isNull(column) ? std::nullopt : std::optional<int>(select.intValue(column));
}

QString removalFailed(const QString& reason)
{
    return QStringLiteral("Die Doubletten konnten nicht entfernt werden!\r\nFehlermeldung: ") + reason;
}

QString openFailed(const QString& reason)
{
    return QStringLiteral("Die Tabelle 'Addressen' konnte nicht geöffnet werden!\r\nFehlermeldung: ") + reason;
}

// Writes what the view still holds, so the passes see the same rows.
void writePending(AddressTable& table, MaintenancePrompts& prompts)
{
    const ApplyResult result = table.state() == AddressTable::State::Browse ? table.applyUpdates(-1) : table.post();
    if (!result.errors.isEmpty())
        prompts.reportError(result.errors.join(QStringLiteral("\r\n")));
}

// The row keys of the newest record of every group.
std::vector<QByteArray> newestOfEachGroup(FirebirdAttachment& attachment, FirebirdTransaction& transaction)
{
    FirebirdStatement select(attachment);
    select.prepare(transaction, membersStatement(true));
    select.execute(transaction);
    std::vector<QByteArray> keys;
    while (select.fetch())
        keys.push_back(select.bytesValue(0).toByteArray());
    select.closeCursor();
    return keys;
}

// One statement per record by its key: no list grows with the number of
// groups.
void deleteRows(FirebirdAttachment& attachment, FirebirdTransaction& transaction,
                const std::vector<QByteArray>& keys)
{
    FirebirdStatement remove(attachment);
    remove.prepare(transaction, QStringLiteral("DELETE FROM Addressen WHERE RDB$DB_KEY = ?"));
    for (const QByteArray& key : keys) {
        remove.bindOctets(0, key);
        remove.execute(transaction);
    }
}

// One pass; a grouping that fails is tried once more. Returns the records
// deleted, or nullopt after reporting the failure.
std::optional<int> passWithRetry(FirebirdAttachment& attachment, MaintenancePrompts& prompts)
{
    for (int attempt = 1;; ++attempt) {
        FirebirdTransaction transaction(attachment, FirebirdTransaction::Access::Write);
        std::vector<QByteArray> keys;
        try {
            keys = newestOfEachGroup(attachment, transaction);
        } catch (const FirebirdError& error) {
            if (attempt == 2) {
                prompts.reportError(openFailed(error.message()));
                return std::nullopt;
            }
            prompts.beep();
            prompts.reportError(QStringLiteral("Die Tabelle 'Addressen' konnte nicht geöffnet werden!"));
            continue;
        }
        try {
            deleteRows(attachment, transaction, keys);
            transaction.commit();
        } catch (const FirebirdError& error) {
            prompts.reportError(removalFailed(error.message()));
            return std::nullopt;
        }
        return static_cast<int>(keys.size());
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
    FirebirdTransaction transaction(attachment, FirebirdTransaction::Access::Read);
    FirebirdStatement select(attachment);
    select.prepare(transaction, membersStatement(false));
    select.execute(transaction);
    std::map<qint64, DuplicateGroup> byRank;
    while (select.fetch())
        byRank[select.intValue(2)].numbers << numberAt(select, 1);
    select.closeCursor();
    transaction.commit();

    std::vector<DuplicateGroup> groups;
    groups.reserve(byRank.size());
    for (auto& [rank, group] : byRank) {
        std::sort(group.numbers.begin(), group.numbers.end());
        groups.push_back(std::move(group));
    }
    std::sort(groups.begin(), groups.end(), [](const DuplicateGroup& a, const DuplicateGroup& b) {
        return a.numbers.first() < b.numbers.first();
    });
    return groups;
}

int runDuplicatePass(FirebirdAttachment& attachment)
{
    FirebirdTransaction transaction(attachment, FirebirdTransaction::Access::Write);
    const std::vector<QByteArray> keys = newestOfEachGroup(attachment, transaction);
    deleteRows(attachment, transaction, keys);
    transaction.commit();
    return static_cast<int>(keys.size());
}

DuplicateRemovalResult removeDuplicates(AddressDatabase& database, AddressTable& table, MaintenancePrompts& prompts)
{
    DuplicateRemovalResult result;
    if (!database.isOpen() || !table.isOpen()) {
        result.failed = true;
        prompts.reportError(openFailed(QStringLiteral("Es besteht keine Verbindung zur Datenbank.")));
        return result;
    }
    writePending(table, prompts);
    while (result.passes < kMaxDuplicatePasses) {
        prompts.progress(result.passes, kMaxDuplicatePasses);
        const std::optional<int> deleted = passWithRetry(database.attachment(), prompts);
        if (!deleted) {
            result.failed = true;
            break;
        }
        ++result.passes;
        result.deleted += *deleted;
        if (*deleted == 0) {
            result.complete = true;
            break;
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
