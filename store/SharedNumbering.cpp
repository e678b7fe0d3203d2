#include "store/SharedNumbering.h"

#include "firebird/FirebirdError.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "store/AddressColumns.h"
#include "store/SingleValue.h"
#include "store/StoreAddress.h"
#include "store/StoreError.h"

#include <algorithm>

namespace kolvara {

namespace {

const QString kGenerator = QString::fromLatin1(kRecordNumberGenerator);

QString noNumber(const QString& reason)
{
    return QStringLiteral("Die Datenbank konnte keine Datensatznummer vergeben: ") + reason;
}

bool generatorExists(FirebirdAttachment& attachment)
{
    return queryInt(attachment, QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '%1'")
                                    .arg(kGenerator))
        > 0;
}

void ensureGenerator(FirebirdAttachment& attachment)
{
    if (generatorExists(attachment))
        return;
    try {
        executeCommitted(attachment, QStringLiteral("CREATE SEQUENCE ") + kGenerator);
    } catch (const FirebirdError&) {
        // Another workstation created it at the same moment.
        if (!generatorExists(attachment))
            throw;
    }
}

int highestStored(FirebirdAttachment& attachment)
{
    return queryInt(attachment, QStringLiteral("SELECT MAX(DATENSATZNR) FROM Addressen"));
}

// Advances the generator by step and returns its new value. Each call's
// step is added at once in the engine, so two workstations never get the
// same value, whatever they ask at the same time.
int advance(FirebirdAttachment& attachment, qint64 step)
{
    return queryIntReadOnly(attachment,
                    QStringLiteral("SELECT CAST(GEN_ID(%1, %2) AS INTEGER) FROM RDB$DATABASE").arg(kGenerator).arg(step));
}

// The generator's next value is above floor, if it was not already.
int numberAbove(FirebirdAttachment& attachment, int floor)
{
    const int next = advance(attachment, 1);
    return next > floor ? next : advance(attachment, qint64(floor) - next + 1);
}

}  // namespace

void SharedNumbering::prepare(FirebirdAttachment& attachment)
{
    ensureGenerator(attachment);
    m_highestStored = highestStored(attachment);
    m_ready = true;
}

int SharedNumbering::nextNumber(FirebirdAttachment& attachment, int counter)
{
    if (m_givenBack) {
        const int again = *m_givenBack;
        const bool stored = queryIntReadOnly(attachment, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DATENSATZNR = %2")
                                                             .arg(kAddressTable)
                                                             .arg(again))
            > 0;
        m_givenBack.reset();
        if (!stored)
            return again;
    }
    return numberAbove(attachment, std::max(counter, m_highestStored));
}

int SharedNumbering::take(FirebirdAttachment& attachment, const SettingsFile& settings,
                          const WrittenWithNumber& alongside)
{
    const SettingsValues values = settings.readAll();
    const int counter = lastRecordNumber(settings, values);
    int number = 0;
    try {
        if (!m_ready)
            prepare(attachment);
        number = nextNumber(attachment, counter);
    } catch (const FirebirdError& error) {
        throw StoreError(noNumber(error.message()));
    }
    m_last = number;
    ++m_taken;
    writeRecordNumber(settings, values, number, alongside);
    return number;
}

QString moveSharedNumbering(FirebirdAttachment& attachment, int last)
{
    try {
        ensureGenerator(attachment);
        const int highest = highestStored(attachment);
        if (last < highest)
            return QStringLiteral("Die Datensatz-Nr. %1 ist kleiner als die höchste gespeicherte Nummer %2. "
                                  "Bitte geben Sie mindestens %2 ein.")
                .arg(last)
                .arg(highest);
        const int current = advance(attachment, 0);
        if (current < last)
            advance(attachment, qint64(last) - current);
    } catch (const FirebirdError& error) {
        return noNumber(error.message());
    }
    return {};
}

}  // namespace kolvara
