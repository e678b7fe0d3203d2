// How fast `kolvara import` stores saved texts: the real program over 1,000
// realistic captures, once into an empty database and once more into the
// same database, which then already holds the rows of the first run.
// The texts are stored a group at a time: each group costs one synced
// write of the settings file and one database commit, so on a busy machine
// the figures follow the processor's share the program gets more than the
// disk. The first run includes creating the database.
//
//     build/bench/app/bench_import [COUNT]

#include "bench/recognition/CaptureSamples.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kDefaultCount = 1000;

struct RunResult {
    bool ok = false;
    qint64 elapsedMs = 0;
    QString totalLine;
};

RunResult runImport(const QString& dataFolder, const QStringList& files)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOLVARA_DATA_DIR"), dataFolder);
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());

    RunResult result;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(KOLVARA_BINARY), QStringList{QStringLiteral("import"), QStringLiteral("--")} + files);
    // Read as it comes, so a full pipe never holds the program up.
    QByteArray out;
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
    }
    process.waitForFinished(-1);
    result.elapsedMs = timer.elapsed();
    out += process.readAllStandardOutput();

    const QList<QByteArray> lines = out.trimmed().split('\n');
    result.totalLine = lines.isEmpty() ? QString() : QString::fromUtf8(lines.last());
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

void printRun(const char* label, int count, const RunResult& run)
{
    const double seconds = run.elapsedMs / 1000.0;
    std::printf("%-34s %8.2f s %9.1f texts/s %8.2f ms/text\n", label, seconds, count / seconds,
                static_cast<double>(run.elapsedMs) / count);
    std::printf("%-34s %s%s\n", "", qPrintable(run.totalLine), run.ok ? "" : "  (exit status not 0)");
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultCount;

    QTemporaryDir texts, data, locks;
    if (!texts.isValid() || !data.isValid() || !locks.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // The embedded engine's locks stay in this run's own folder.
    qputenv("FIREBIRD_LOCK", QFile::encodeName(locks.path()));
    const QStringList files = kolvara::bench::writeCaptureFiles(texts.path(), count);
    if (files.isEmpty())
        return 1;
    const QString dataFolder = data.path() + u'/';

    std::printf("kolvara import, %d texts, one process per run (start-up included)\n", count);
    const RunResult empty = runImport(dataFolder, files);
    printRun("empty database", count, empty);
    const RunResult filled = runImport(dataFolder, files);
    printRun("database holding the first run", count, filled);
    return empty.ok && filled.ok ? 0 : 1;
}
