#pragma once

// A target system with customers and a data folder with stored records to
// hand over to it, for the benchmarks that run `kolvara transfer`. Every
// tenth record has the address of an existing customer.

#include "bench/LocalDatabase.h"
#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressDatabase.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QString>

#include <stdexcept>

namespace kolvara::bench {

// Street, postcode and city of customer or record n; records share the
// address of customer n where n is a multiple of ten.
inline QString street(int n) { return QStringLiteral("Industriestraße %1").arg(n); }
inline QString postcode(int n) { return QStringLiteral("%1").arg(10000 + n % 90000, 5, 10, QChar(u'0')); }
inline QString city(int n) { return QStringLiteral("Musterstadt %1").arg(n % 500); }

inline AttachParameters targetAttach(const QString& path)
{
    return AttachParameters{path, QStringLiteral("sysdba"), QStringLiteral("plumbtide")};
}

// The target database at path, made by the project's script, with this many
// customers and the number range going on after them.
inline void createTarget(const QString& path, int customers)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(QStringLiteral("bash"), {QStringLiteral(KOLVARA_SOURCE_DIR "/scripts/create-target-database.sh"), path});
    if (!script.waitForFinished(120000) || script.exitCode() != 0)
        throw std::runtime_error("create-target-database.sh failed");
    FirebirdAttachment target(targetAttach(path));
    FirebirdTransaction transaction(target, FirebirdTransaction::Access::Write);
    FirebirdStatement fill(target);
    fill.prepare(transaction,
                 QStringLiteral("EXECUTE BLOCK AS DECLARE n INTEGER = 1; BEGIN WHILE (n <= %1) DO BEGIN "
                                "INSERT INTO BEDARFER (BEDARFERNR, ANREDE, FIRMA1, STRASSE, PLZ, ORT, LAND) VALUES "
                                "(:n, 'Firma', 'Kunde ' || :n, 'Industriestraße ' || :n, "
                                "LPAD(10000 + MOD(:n, 90000), 5, '0'), 'Musterstadt ' || MOD(:n, 500), 'D'); "
                                "n = n + 1; END END")
                     .arg(customers));
    fill.execute(transaction);
    FirebirdStatement range(target);
    range.prepare(transaction, QStringLiteral("UPDATE NR_KREIS SET NEUENR = %1").arg(customers + 1));
    range.execute(transaction);
    transaction.commit();
}

// The local database of the data folder with records 1 to `records`, and a
// Kolvara.ini that lets the transfer run.
inline void createLocalRecords(const QString& folder, int records, int customers)
{
    AddressDatabase database;
    connectLocalOrThrow(database, folder);
    FirebirdTransaction transaction(database.attachment(), FirebirdTransaction::Access::Write);
    FirebirdStatement insert(database.attachment());
    insert.prepare(transaction, QStringLiteral(
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1, FIRMENBEZ2, STRASSE, PLZ, ORT, TELEFON, EMAIL, INFO, "
        "UEBERNAHMEDAT, ANREDE, NAME) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QDateTime now = QDateTime::currentDateTime();
    for (int n = 1; n <= records; ++n) {
        const int address = n % 10 == 0 ? n % customers + 1 : customers + n;
        insert.bindInt(0, n);
        insert.bindText(1, QStringLiteral("Müller Maschinenbau GmbH %1").arg(n).toUtf8());
        insert.bindText(2, QByteArrayLiteral("Niederlassung Süd"));
        insert.bindText(3, street(address).toUtf8());
        insert.bindText(4, postcode(address).toUtf8());
        insert.bindText(5, city(address).toUtf8());
        insert.bindText(6, QByteArrayLiteral("+49 89 1234567"));
        insert.bindText(7, QByteArrayLiteral("info@mueller-maschinenbau.example"));
        insert.bindText(8, QByteArrayLiteral("Gegründet 1950, 120 Mitarbeiter, Sondermaschinen"));
        insert.bindTimestamp(9, now);
        insert.bindText(10, QByteArrayLiteral("Herr"));
        insert.bindText(11, QByteArrayLiteral("Beispiel"));
        insert.execute(transaction);
    }
    transaction.commit();
    QFile settings(folder + QStringLiteral("Kolvara.ini"));
    if (!settings.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write Kolvara.ini");
    settings.write(QStringLiteral("[KOLVARA]\nButtonUebertrag=ON\nDatensatzNr=%1\n").arg(records).toUtf8());
}

// How many customers the target holds.
inline int customerCount(const QString& path)
{
    FirebirdAttachment target(targetAttach(path));
    FirebirdTransaction transaction(target, FirebirdTransaction::Access::Read);
    FirebirdStatement count(target);
    count.prepare(transaction, QStringLiteral("SELECT COUNT(*) FROM BEDARFER"));
    count.execute(transaction);
    count.fetch();
    return count.intValue(0);
}

}  // namespace kolvara::bench
