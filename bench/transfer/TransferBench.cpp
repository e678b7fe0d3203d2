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
#include "bench/transfer/TransferSetup.h"
#include "platform/LocalTimeZone.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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

using namespace bench;

// Runs the program with its output in files of the folder.
bench::ProgramRun runTransfer(const QString& folder, bool clear)
{
    std::vector<const char*> args{KOLVARA_BINARY, "transfer", "--duplicates", "skip"};
    if (clear)
        args.push_back("--clear");
    return bench::runProgram(KOLVARA_BINARY, args, folder, folder + QStringLiteral("out.txt"),
                             folder + QStringLiteral("err.txt"));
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
