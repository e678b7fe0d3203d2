/*
 * Keeps the settings-file numbering rule and stores one captured address as a new table row.
 * Values are copied from the address and checked first; then a row is inserted, filled, posted and
 * applied. A row the database refused is reverted, so later writes do not retry it. DatensatzNr is
 * read through lastRecordNumber and written in one write together with the alongside keys.
 */
#include "store/StoreAddress.h"

#include "store/AddressTable.h"
#include "settings/SettingsKeys.h"
#include "store/StoreError.h"
#include "store/TableMessages.h"

#include <limits>

namespace kolvara {

QString notStoredBecause(const QString& reason)
{
    return QStringLiteral("Die Adresse konnte nicht gespeichert werden: ") + reason;
}

AddressRow capturedValues(const TAdresse& adresse, const QDateTime& now)
{
    AddressRow values;
    try {
        for (int c = 0; c < col::Count; ++c) {
            // Only columns bound to a field of TAdresse get a value, copied through the member
            // pointer; a value too long for its column throws StoreError here.
            if (const auto field = columnInfo(c).field)
                values.setValue(c, adresse.*field);
        }
    } catch (const StoreError& error) {
        throw StoreError(notStoredBecause(error.message()));
    }
    values.setStoredAt(now);
    return values;
}

namespace {

void fillInsertedRow(AddressTable& table, const AddressRow& values)
{
    try {
        for (int c = 0; c < col::Count; ++c) {
            if (columnInfo(c).field)
                table.setValue(c, values.value(c));
        }
        table.setValue(col::UEBERNAHMEDAT, values.storedAt());
    } catch (...) {
        // Any failure while filling cancels the insert, so no half-filled row stays in the table,
        // and the error is then passed on.
        table.cancel();
        throw;
    }
}

}  // namespace

int lastRecordNumber(const SettingsFile& settings, const SettingsValues& values)
{
    // A value that is no number must not count as 0: numbering would start
    // again at 1 beside the rows already stored.
    const std::optional<QString> text = values.find(settingkeys::DatensatzNr);
    // A missing key gives an engaged 0; a text that does not parse gives an empty value and leads
    // to the error below.
    const std::optional<int> read = text ? parseIniInt(*text) : 0;
    if (!read)
        throw StoreError(QStringLiteral("Der Wert \u201E%1\u201C von DatensatzNr in %2 ist keine ganze Zahl im "
                                        "gültigen Bereich; bitte stellen Sie die Datensatz-Nr. richtig ein.")
                             .arg(*text, settings.path()));
    return *read;
}

int lastRecordNumber(const SettingsFile& settings)
{
    return lastRecordNumber(settings, settings.readAll());
}

void writeRecordNumber(const SettingsFile& settings, const SettingsValues& read, int number,
                       const WrittenWithNumber& alongside)
{
    QList<std::pair<QString, QString>> keys{{settingkeys::DatensatzNr.toString(), QString::number(number)}};
    if (alongside)
        keys += alongside(read);
    settings.writeTexts(keys);
}

int reserveRecordNumbers(const SettingsFile& settings, const SettingsValues& read, int count,
                         const WrittenWithNumber& alongside)
{
    const int last = lastRecordNumber(settings, read);
    // The test is written as a subtraction so that last + count cannot overflow. Example: last 10
    // and count 3 write 13 and return 11, for the numbers 11 to 13.
    if (last > std::numeric_limits<int>::max() - count)
        throw StoreError(QStringLiteral("Die Datensatznummer %1 ist die größte mögliche; bitte stellen Sie "
                                        "die Datensatz-Nr. niedriger ein.")
                             .arg(last));
    writeRecordNumber(settings, read, last + count, alongside);
    return last + 1;
}

int takeNextRecordNumber(const SettingsFile& settings, const WrittenWithNumber& alongside)
{
    return reserveRecordNumbers(settings, settings.readAll(), 1, alongside);
}

void storeAddress(AddressTable& table, const TAdresse& adresse, const QDateTime& now)
{
    if (!table.isOpen())
        throw StoreError(notStoredBecause(tableNotOpen(kAddressTable)));
    // The values are checked before the insert, so an over-long value leaves the table untouched.
    const AddressRow values = capturedValues(adresse, now);

    try {
        table.insert();
    } catch (const StoreError& error) {
        throw StoreError(notStoredBecause(error.message()));
    }
    fillInsertedRow(table, values);
    table.post();
    table.applyUpdates(0);

    const int stored = table.currentIndex();
    // A row still pending after applying was refused by the database; its error is read before the
    // revert drops it.
    if (table.hasPendingChange(stored)) {
        const QString reason = table.pendingError(stored);
        table.revertRow(stored);
        throw StoreError(notStoredBecause(reason));
    }
}

}  // namespace kolvara
