#include "store/StoreAddress.h"

#include "store/AddressTable.h"
#include "settings/SettingsKeys.h"
#include "store/StoreError.h"
#include "store/TableMessages.h"

#include <limits>

namespace kolvara {

namespace {

const QString kNotStored = QStringLiteral("Die Adresse konnte nicht gespeichert werden: ");

// The column values, checked before a number is given out, so that a value
// too long for its column costs no record number.
AddressRow capturedValues(const TAdresse& adresse, const QDateTime& now)
{
    AddressRow values;
    try {
        for (int c = 0; c < col::Count; ++c) {
            if (const auto field = columnInfo(c).field)
                values.setValue(c, adresse.*field);
        }
    } catch (const StoreError& error) {
        throw StoreError(kNotStored + error.message());
    }
    values.setStoredAt(now);
    return values;
}

void fillInsertedRow(AddressTable& table, const AddressRow& values)
{
    try {
        for (int c = 0; c < col::Count; ++c) {
            if (columnInfo(c).field)
                table.setValue(c, values.value(c));
        }
        table.setValue(col::UEBERNAHMEDAT, values.storedAt());
    } catch (...) {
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

int takeNextRecordNumber(const SettingsFile& settings, const WrittenWithNumber& alongside)
{
    const SettingsValues values = settings.readAll();
    const int last = lastRecordNumber(settings, values);
    if (last == std::numeric_limits<int>::max())
        throw StoreError(QStringLiteral("Die Datensatznummer %1 ist die größte mögliche; bitte stellen Sie "
                                        "die Datensatz-Nr. niedriger ein.")
                             .arg(last));
    const int next = last + 1;
    writeRecordNumber(settings, values, next, alongside);
    return next;
}

void storeAddress(AddressTable& table, const TAdresse& adresse, const QDateTime& now)
{
    if (!table.isOpen())
        throw StoreError(kNotStored + tableNotOpen(kAddressTable));
    const AddressRow values = capturedValues(adresse, now);

    try {
        table.insert();
    } catch (const StoreError& error) {
        throw StoreError(kNotStored + error.message());
    }
    fillInsertedRow(table, values);
    table.post();
    table.applyUpdates(0);

    const int stored = table.currentIndex();
    if (table.hasPendingChange(stored)) {
        const QString reason = table.pendingError(stored);
        table.revertRow(stored);
        throw StoreError(kNotStored + reason);
    }
}

}  // namespace kolvara
