// Peak memory and time of the commands that go through a whole table:
// `kolvara duplicates`, `duplicates --remove`, `export` in each format and
// `transfer`, the real program as a child process, its peak resident memory
// as the kernel counted it. Goal: under 150 MB at 1,000,000 rows, time no
// worse than linear (compare the sizes).
//
// For ROWS rows: a table of ROWS addresses (every hundredth row a copy of
// the one before) for duplicates and export; for the transfer ROWS / 10
// stored records handed over to a target that holds ROWS customers (every
// tenth record's address among them, skipped). Each is built once and kept
// in ~/.cache/kolvara-bench/, so a second run pays only for the commands;
// what a command changes is a copy.
//
//     build/bench/app/bench_commands_memory [ROWS ...]     (100000 1000000)
//
// KOLVARA_BENCH_PROGRAM names another build of the program to measure in
// its place, for figures before and after a change.

#include "bench/CachedFolder.h"
#include "bench/LocalDatabase.h"
#include "bench/ProgramRun.h"
#include "bench/transfer/TransferSetup.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "platform/LocalTimeZone.h"
#include "store/AddressDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace kolvara {
namespace {

void fillTable(const QString& folder, int rows)
{
    QFile settings(folder + QStringLiteral("Kolvara.ini"));
    settings.open(QIODevice::WriteOnly);
    settings.write(QStringLiteral("[KOLVARA]\nDatensatzNr=%1\n").arg(rows).toUtf8());
    settings.close();
    AddressDatabase database;
    bench::connectLocalOrThrow(database, folder);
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

// The cache folder of that name, made by build() on first use.
QString cachedFolder(const QString& name, const std::function<void(const QString&)>& build)
{
    return bench::cachedFolder(name, [&](const QString& folder) {
        std::printf("building %s (once)\n", qPrintable(folder));
        std::fflush(stdout);
        build(folder);
    });
}

// A fresh copy of the cached folder's files in `into`.
QString copyOf(const QString& cached, const QTemporaryDir& into)
{
    const QString work = into.path() + u'/';
    bench::copyCachedFiles(cached, work);
    return work;
}

const char* program()
{
    static const QByteArray other = qgetenv("KOLVARA_BENCH_PROGRAM");
    return other.isEmpty() ? KOLVARA_BINARY : other.constData();
}

void measure(const QString& label, const QString& folder, std::vector<const char*> args)
{
    args.insert(args.begin(), program());
    const QString out = folder + QStringLiteral("out.txt");
    QFile::remove(out);
    const bench::ProgramRun run = bench::runProgram(program(), args, folder, out, QStringLiteral("/dev/null"));
    std::printf("%-30s %8.2f s wall %8.2f s CPU %8.1f MB peak%s\n", qPrintable(label), run.seconds, run.cpuSeconds,
                run.peakMb, run.status == 0 ? "" : "  (exit status not 0)");
    std::fflush(stdout);
}

void measureSize(int rows)
{
    const QString table = cachedFolder(QStringLiteral("duplicates-%1").arg(rows),
                                       [rows](const QString& folder) { fillTable(folder, rows); });
    const int records = std::max(1, rows / 10);
    const QString transfer = cachedFolder(QStringLiteral("transfer-%1").arg(rows), [&](const QString& folder) {
        bench::createTarget(folder + QStringLiteral("database.fdb"), rows);
        bench::createLocalRecords(folder, records, rows);
    });
    std::printf("\n%d rows\n", rows);
    QTemporaryDir work;
    const QString tableRun = copyOf(table, work);
    measure(QStringLiteral("duplicates"), tableRun, {"duplicates"});
    for (const char* format : {"csv", "xlsx", "xml", "vcf"}) {
        const QByteArray file = QFile::encodeName(tableRun + QStringLiteral("export.") + QLatin1StringView(format));
        measure(QStringLiteral("export --format %1").arg(QLatin1StringView(format)), tableRun,
                {"export", "--format", format, file.constData()});
        QFile::remove(QString::fromUtf8(file));
    }
    measure(QStringLiteral("duplicates --remove"), tableRun, {"duplicates", "--remove"});
    QTemporaryDir transferWork;
    measure(QStringLiteral("transfer (%1 into %2)").arg(records).arg(rows), copyOf(transfer, transferWork),
            {"transfer", "--duplicates", "skip"});
}

}  // namespace
}  // namespace kolvara

int main(int argc, char** argv)
{
    using namespace kolvara;
    readLocalTimeZoneOnce();
    QCoreApplication app(argc, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::max(10, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {100000, 1000000};
    QTemporaryDir locks;
    // One lock folder for this process, the target script and the program.
    qputenv("FIREBIRD_LOCK", QFile::encodeName(locks.path()));
    std::printf("program: %s\n", program());
    try {
        for (const int rows : sizes)
            measureSize(rows);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
