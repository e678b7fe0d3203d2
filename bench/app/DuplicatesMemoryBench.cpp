// Peak memory and time of `kolvara duplicates` and `kolvara duplicates
// --remove` on a large table: the real program as a child process, its peak
// resident memory as the kernel counted it. Goal: under 150 MB at
// 1,000,000 rows, time no worse than linear.
//
// The table (every hundredth row a copy of the one before) is built once
// and kept in a cache folder, so a second run pays only for the commands;
// --remove works on a copy of it.
//
//     build/bench/app/bench_duplicates_memory [ROWS]

#include "bench/CachedFolder.h"
#include "bench/ProgramRun.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "platform/LocalTimeZone.h"
#include "store/AddressDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>


namespace kolvara {
namespace {

void fillTable(const QString& folder, int rows)
{
    AddressDatabase database;
    const ConnectResult connected = database.connectLocal(folder);
    if (!connected.connected)
        throw std::runtime_error(connected.messages.join(u'\n').toStdString());
    FirebirdTransaction transaction(database.attachment(), FirebirdTransaction::Access::Write);
    FirebirdStatement fill(database.attachment());
    // Row n has the address of row n - 1 where n is a multiple of 100.
    fill.prepare(transaction,
                 QStringLiteral("EXECUTE BLOCK AS DECLARE n INTEGER = 1; DECLARE a INTEGER; BEGIN WHILE (n <= %1) DO "
                                "BEGIN a = IIF(MOD(:n, 100) = 0, :n - 1, :n); "
                                "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1, FIRMENBEZ2, STRASSE, PLZ, ORT, TELEFON, "
                                "EMAIL, INTERNET, INFO) VALUES (:n, 'Musterfirma ' || :a || ' GmbH', 'Niederlassung Süd', "
                                "'Industriestraße ' || :a, LPAD(10000 + MOD(:a, 90000), 5, '0'), 'Musterstadt ' || "
                                "MOD(:a, 500), '030 ' || (1000000 + :a), 'info' || :a || '@musterfirma.de', "
                                "'www.musterfirma' || :a || '.de', 'aufgenommen am Stand ' || MOD(:n, 77)); "
                                "n = n + 1; END END")
                     .arg(rows));
    fill.execute(transaction);
    transaction.commit();
}

// The data folder with the table of this size, built on first use.
QString cachedFolder(int rows)
{
    return bench::cachedFolder(QStringLiteral("duplicates-%1").arg(rows), [rows](const QString& folder) {
        QFile settings(folder + QStringLiteral("Kolvara.ini"));
        settings.open(QIODevice::WriteOnly);
        settings.write(QStringLiteral("[KOLVARA]\nDatensatzNr=%1\n").arg(rows).toUtf8());
        settings.close();
        std::printf("building %d rows in %s (once)\n", rows, qPrintable(folder));
        std::fflush(stdout);
        fillTable(folder, rows);
    });
}

bench::ProgramRun runDuplicates(const QString& folder, bool remove)
{
    std::vector<const char*> args{KOLVARA_BINARY, "duplicates"};
    if (remove)
        args.push_back("--remove");
    return bench::runProgram(KOLVARA_BINARY, args, folder, QStringLiteral("/dev/null"), QStringLiteral("/dev/null"));
}

void print(const char* label, const bench::ProgramRun& run)
{
    std::printf("%-24s %8.2f s wall %8.2f s CPU %8.1f MB peak%s\n", label, run.seconds, run.cpuSeconds, run.peakMb,
                run.status == 0 ? "" : "  (exit status not 0)");
    std::fflush(stdout);
}

}  // namespace
}  // namespace kolvara

int main(int argc, char** argv)
{
    using namespace kolvara;
    readLocalTimeZoneOnce();
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000000;
    QTemporaryDir locks, copy;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(locks.path()));
    try {
        const QString cached = cachedFolder(rows);
        std::printf("kolvara duplicates, %d rows, every hundredth a duplicate\n", rows);
        print("duplicates", runDuplicates(cached, false));
        const QString work = copy.path() + u'/';
        for (const QString& name : {QStringLiteral("Kolvara.ini"), QStringLiteral("AdrData.FDB")})
            QFile::copy(cached + name, work + name);
        print("duplicates --remove", runDuplicates(work, true));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
