// How fast `kolvara transfer` hands stored records over: the real program,
// end to end (start, open the local table, open the target, hand over,
// write), with 10,000 stored records into a target that already holds
// 100,000 customers; every tenth record's address is among them and is
// skipped. Goal: under 15 s and under 300 MB resident memory.
//
//     build/bench/transfer/bench_transfer [RECORDS [CUSTOMERS [--clear]]]
//
// With --clear the program empties the local table afterwards, and the
// figures include that.

#include "bench/ProgramRun.h"
#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "platform/LocalTimeZone.h"
#include "store/AddressDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kolvara {
namespace {

// Street, postcode and city of customer or record n; records share the
// address of customer n where n is a multiple of ten.
QString street(int n) { return QStringLiteral("Industriestraße %1").arg(n); }
QString postcode(int n) { return QStringLiteral("%1").arg(10000 + n % 90000, 5, 10, QChar(u'0')); }
QString city(int n) { return QStringLiteral("Musterstadt %1").arg(n % 500); }

void createTarget(const QString& path, int customers)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(QStringLiteral("bash"), {QStringLiteral(KOLVARA_SOURCE_DIR "/scripts/create-target-database.sh"), path});
    if (!script.waitForFinished(120000) || script.exitCode() != 0)
        throw std::runtime_error("create-target-database.sh failed");
    FirebirdAttachment target(AttachParameters{path, QStringLiteral("sysdba"), QStringLiteral("plumbtide")});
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
    // The number range goes on after the customers there are.
    FirebirdStatement range(target);
    range.prepare(transaction, QStringLiteral("UPDATE NR_KREIS SET NEUENR = %1").arg(customers + 1));
    range.execute(transaction);
    transaction.commit();
}

void createLocalRecords(const QString& folder, int records, int customers)
{
    AddressDatabase database;
    const ConnectResult connected = database.connectLocal(folder);
    if (!connected.connected)
        throw std::runtime_error(connected.messages.join(u'\n').toStdString());
    FirebirdTransaction transaction(database.attachment(), FirebirdTransaction::Access::Write);
    FirebirdStatement insert(database.attachment());
    insert.prepare(transaction, QStringLiteral(
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1, FIRMENBEZ2, STRASSE, PLZ, ORT, TELEFON, EMAIL, INFO, "
        "UEBERNAHMEDAT, ANREDE, NAME) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QDateTime now = QDateTime::currentDateTime();
    for (int n = 1; n <= records; ++n) {
        // Every tenth record has the address of an existing customer.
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

// Runs the program with its output in files of the folder.
bench::ProgramRun runTransfer(const QString& folder, bool clear)
{
    std::vector<const char*> args{KOLVARA_BINARY, "transfer", "--duplicates", "skip"};
    if (clear)
        args.push_back("--clear");
    return bench::runProgram(KOLVARA_BINARY, args, folder, folder + QStringLiteral("out.txt"),
                             folder + QStringLiteral("err.txt"));
}

int customerCount(const QString& path)
{
    FirebirdAttachment target(AttachParameters{path, QStringLiteral("sysdba"), QStringLiteral("plumbtide")});
    FirebirdTransaction transaction(target, FirebirdTransaction::Access::Read);
    FirebirdStatement count(target);
    count.prepare(transaction, QStringLiteral("SELECT COUNT(*) FROM BEDARFER"));
    count.execute(transaction);
    count.fetch();
    return count.intValue(0);
}

}  // namespace
}  // namespace kolvara

int main(int argc, char** argv)
{
    using namespace kolvara;
    readLocalTimeZoneOnce();  // as the program does
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int customers = argc > 2 ? std::atoi(argv[2]) : 100000;
    const bool clear = argc > 3 && std::string(argv[3]) == "--clear";
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // One lock folder for this process, the script and the program.
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
    const QString target = folder + QStringLiteral("database.fdb");
    try {
        QElapsedTimer setup;
        setup.start();
        createTarget(target, customers);
        createLocalRecords(folder, records, customers);
        std::printf("setup: %d customers, %d stored records in %.1f s\n", customers, records, setup.elapsed() / 1000.0);

        const bench::ProgramRun run = runTransfer(folder, clear);
        if (run.status != 0) {
            QFile err(folder + QStringLiteral("err.txt"));
            err.open(QIODevice::ReadOnly);
            std::fprintf(stderr, "%s\n", err.readAll().right(2000).constData());
        }
        const int written = customerCount(target) - customers;
        std::printf("kolvara transfer%s: exit %d, %.2f s end to end, peak resident memory %.0f MB\n", clear ? " --clear" : "", run.status,
                    run.seconds, run.peakMb);
        std::printf("customers written: %d (expected %d, every tenth record skipped)\n", written,
                    records - records / 10);
        std::printf("goal: under 15 s and under 300 MB -> %s\n",
                    run.status == 0 && run.seconds < 15 && run.peakMb < 300 ? "met" : "NOT met");
        return run.status == 0 && written == records - records / 10 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_transfer: %s\n", error.what());
        return 1;
    }
}
