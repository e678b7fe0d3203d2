// How fast workstations import into one database on a Firebird server: a
// private server on loopback, and 1, 2 and 4 runs of `kolvara import` at
// once, each from a data folder of its own whose dbxconnections.ini names
// the same server database (a new one for each step). Prints the texts
// stored per second over all workstations, and how many numbers were
// handed out twice (none expected). Then the same with the engine alone:
// 1, 2 and 4 attachments inserting a row with one commit each, what a
// capture stored on its own costs the server at the least: every commit's
// synchronous page writes queue on the server. An import stores a group of
// texts with two commits (the claims of its numbers, then its rows), so it
// is bound by the commits no longer but by recognition, that is by the
// cores: with fewer than 4 cores free, 4 workstations cannot be 4 times as
// fast as one, and with 2 not more than twice.
//
// A shared machine's disk answers at very different speeds from one minute
// to the next, so the steps run in several rounds, taken in turn, and the
// medians are compared.
//
//     build/bench/app/bench_shared_import [TEXTS_PER_WORKSTATION [ROUNDS]]

#include "bench/recognition/CaptureSamples.h"
#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "tests/LoopbackServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <algorithm>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kDefaultCount = 200;
constexpr int kDefaultRounds = 3;

// A new database for every step.
QString nextDatabase(const kolvara::test::LoopbackServer& server, const char* kind)
{
    static int made = 0;
    return server.databaseName(QStringLiteral("%1-%2.fdb").arg(QLatin1String(kind)).arg(++made));
}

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

QString connectionFile(const QString& database)
{
    return QStringLiteral("[Connection]\nDatabase=%1\nUser_Name=SYSDBA\nPassword=%2\n")
        .arg(database, kolvara::test::kServerPassword);
}

// Texts per second over all workstations, 0 when a step failed.
double runStep(const kolvara::test::LoopbackServer& server, int workstations, const QStringList& files)
{
    const QString database = nextDatabase(server, "kolvara");
    std::vector<std::unique_ptr<Workstation>> stations;
    for (int w = 0; w < workstations; ++w) {
        auto station = std::make_unique<Workstation>();
        QFile connection(station->folder.path() + QStringLiteral("/dbxconnections.ini"));
        if (!connection.open(QIODevice::WriteOnly))
            return 0;
        connection.write(connectionFile(database).toUtf8());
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
    return ok ? texts / seconds : 0;
}

// One attachment inserting rows, each committed on its own; the error of
// the first failure, empty when all went in.
QString insertOneByOne(const kolvara::AttachParameters& parameters, int first, int count)
{
    try {
        kolvara::FirebirdAttachment attachment(parameters);
        kolvara::FirebirdStatement insert(attachment);
        {
            kolvara::FirebirdTransaction prepared(attachment, kolvara::FirebirdTransaction::Access::Write);
            insert.prepare(prepared, QStringLiteral("INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1, ORT) "
                                                    "VALUES (?, 'Musterbau GmbH', 'Berlin')"));
            prepared.commit();
        }
        for (int n = first; n < first + count; ++n) {
            kolvara::FirebirdTransaction transaction(attachment, kolvara::FirebirdTransaction::Access::Write);
            insert.bindInt(0, n);
            insert.execute(transaction);
            transaction.commit();
        }
    } catch (const kolvara::FirebirdError& error) {
        return error.message();
    }
    return {};
}

// The engine alone: rows per second over all attachments, 0 on failure.
double runEngineStep(const kolvara::test::LoopbackServer& server, int attachments, int count)
{
    const QString database = nextDatabase(server, "engine");
    QTemporaryDir folder;
    QFile connection(folder.path() + QStringLiteral("/dbxconnections.ini"));
    if (!connection.open(QIODevice::WriteOnly))
        return 0;
    connection.write(connectionFile(database).toUtf8());
    connection.close();
    // kolvara's first start creates the database with its table.
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOLVARA_DATA_DIR"), folder.path() + u'/');
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(KOLVARA_BINARY), QStringList{});
    first.waitForFinished(-1);
    kolvara::AttachParameters parameters;
    parameters.database = database;
    parameters.user = QStringLiteral("SYSDBA");
    parameters.password = kolvara::test::kServerPassword;
    std::vector<QString> errors(static_cast<std::size_t>(attachments));
    QElapsedTimer timer;
    timer.start();
    {
        std::vector<std::jthread> threads;
        for (int a = 0; a < attachments; ++a)
            threads.emplace_back([&, a] { errors[static_cast<std::size_t>(a)] = insertOneByOne(parameters, a * count + 1, count); });
    }
    const double seconds = timer.elapsed() / 1000.0;
    const int rows = attachments * count;
    std::printf("%d attachment(s)  %6d rows  %8.2f s %9.1f rows/s\n", attachments, rows, seconds, rows / seconds);
    for (const QString& error : errors) {
        if (!error.isEmpty()) {
            std::printf("  %s\n", qPrintable(error));
            return 0;
        }
    }
    std::fflush(stdout);
    return rows / seconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Per number of workstations, the figures of every round.
using Figures = std::map<int, std::vector<double>>;

void printMedians(const char* what, const Figures& figures)
{
    std::printf("%s, median per second:", what);
    for (const auto& [workstations, values] : figures)
        std::printf("  %d: %.1f", workstations, median(values));
    const double one = median(figures.at(1));
    if (one > 0)
        std::printf("   4 to 1: %.1fx", median(figures.at(4)) / one);
    std::printf("\n");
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
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultRounds;
    bool ok = true;
    Figures stored;
    Figures inserted;
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d: kolvara import into one server database, %d texts per workstation\n", round, count);
        for (int workstations : {1, 2, 4}) {
            stored[workstations].push_back(runStep(server, workstations, files));
            ok = stored[workstations].back() > 0 && ok;
        }
        std::printf("round %d: the engine alone, one row and one commit at a time\n", round);
        for (int attachments : {1, 2, 4}) {
            inserted[attachments].push_back(runEngineStep(server, attachments, count));
            ok = inserted[attachments].back() > 0 && ok;
        }
    }
    std::printf("\n");
    printMedians("kolvara import, texts", stored);
    printMedians("the engine alone, rows", inserted);
    return ok ? 0 : 1;
}
