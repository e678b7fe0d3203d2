// How fast workstations import into one database on a Firebird server: a
// private server on loopback, and 1, 2 and 4 runs of `kolvara import` at
// once, each from a data folder of its own whose dbxconnections.ini names
// the same server database (a new one for each step). Prints the texts
// stored per second over all workstations, and how many numbers were
// handed out twice (none expected).
//
//     build/bench/app/bench_shared_import [TEXTS_PER_WORKSTATION]

#include "bench/recognition/CaptureSamples.h"
#include "tests/LoopbackServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kDefaultCount = 200;

struct Workstation {
    QTemporaryDir folder;
    QProcess process;
    QByteArray out;
};

// The record numbers the import printed ("gespeichert als Datensatz 17").
QList<int> numbersIn(const QByteArray& out)
{
    QList<int> numbers;
    static const QRegularExpression number(QStringLiteral("gespeichert als Datensatz (\\d+)"));
    for (const auto& match : number.globalMatch(QString::fromUtf8(out)))
        numbers << match.captured(1).toInt();
    return numbers;
}

// The first line of an import's output that is about a text not stored.
QString firstNotStored(const QByteArray& out)
{
    for (const QString& line : QString::fromUtf8(out).split(u'\n')) {
        if (line.contains(QStringLiteral("nicht gespeichert")))
            return line;
    }
    return {};
}

bool runStep(const kolvara::test::LoopbackServer& server, int workstations, const QStringList& files)
{
    const QString database = server.databaseName(QStringLiteral("bench-%1.fdb").arg(workstations));
    std::vector<std::unique_ptr<Workstation>> stations;
    for (int w = 0; w < workstations; ++w) {
        auto station = std::make_unique<Workstation>();
        QFile connection(station->folder.path() + QStringLiteral("/dbxconnections.ini"));
        if (!connection.open(QIODevice::WriteOnly))
            return false;
        connection.write(QStringLiteral("[Connection]\nDatabase=%1\nUser_Name=SYSDBA\nPassword=%2\n")
                             .arg(database, kolvara::test::kServerPassword)
                             .toUtf8());
        connection.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KOLVARA_DATA_DIR"), station->folder.path() + u'/');
        station->process.setProcessEnvironment(env);
        station->process.setStandardErrorFile(QProcess::nullDevice());
        stations.push_back(std::move(station));
    }
    // The first start creates the database; the steps measure storing.
    {
        QProcess first;
        first.setProcessEnvironment(stations[0]->process.processEnvironment());
        first.start(QStringLiteral(KOLVARA_BINARY), QStringList{});
        first.waitForFinished(-1);
    }
    QElapsedTimer timer;
    timer.start();
    for (auto& station : stations)
        station->process.start(QStringLiteral(KOLVARA_BINARY),
                               QStringList{QStringLiteral("import"), QStringLiteral("--")} + files);
    bool ok = true;
    for (auto& station : stations) {
        while (station->process.state() != QProcess::NotRunning) {
            station->process.waitForReadyRead(100);
            station->out += station->process.readAllStandardOutput();
        }
        station->out += station->process.readAllStandardOutput();
        ok = ok && station->process.exitStatus() == QProcess::NormalExit && station->process.exitCode() == 0;
    }
    const double seconds = timer.elapsed() / 1000.0;
    QSet<int> distinct;
    int numbers = 0;
    for (auto& station : stations) {
        for (int n : numbersIn(station->out)) {
            distinct.insert(n);
            ++numbers;
        }
    }
    const int texts = workstations * static_cast<int>(files.size());
    std::printf("%d workstation(s) %6d texts %8.2f s %9.1f texts/s   numbers %d, twice %d%s\n", workstations, texts,
                seconds, texts / seconds, numbers, numbers - static_cast<int>(distinct.size()),
                ok ? "" : "  (exit status not 0)");
    for (auto& station : stations) {
        if (const QString line = firstNotStored(station->out); !line.isEmpty()) {
            std::printf("  %s\n", qPrintable(line));
            break;
        }
    }
    std::fflush(stdout);
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultCount;
    kolvara::test::LoopbackServer server;
    if (const QString why = server.start(); !why.isEmpty()) {
        std::fprintf(stderr, "loopback server: %s\n", qPrintable(why));
        return 1;
    }
    QTemporaryDir texts;
    const QStringList files = kolvara::bench::writeCaptureFiles(texts.path(), count);
    if (files.isEmpty())
        return 1;
    std::printf("kolvara import into one server database, %d texts per workstation\n", count);
    bool ok = true;
    for (int workstations : {1, 2, 4})
        ok = runStep(server, workstations, files) && ok;
    return ok ? 0 : 1;
}
