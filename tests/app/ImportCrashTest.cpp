// kolvara import killed at random moments: whatever the program reported as
// stored must be in the database exactly once, record numbers must never be
// given out twice, and the database and settings file must stay usable.
//
// The real program runs as a child process on a data folder of the test's
// own, and is stopped with SIGKILL, as a crash or a power-off would stop it
// without any clean-up.

#include "store/AddressColumns.h"
#include "store/AddressDatabase.h"
#include "tests/DatabaseTestEnvironment.h"
#include "app/startup/LocalStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "tests/QtPrinters.h"
#include "tests/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <tuple>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using namespace kolvara;
using namespace kolvara::test;

namespace {

[[maybe_unused]] const auto* const environment = registerDatabaseTestEnvironment();

constexpr int kWaitMs = 60000;

// --- the texts ---------------------------------------------------------

const char* const kStems[] = {"Brandt Werkzeugbau", "Nordwind Logistik", "Hofmann Elektrotechnik",
                              "Seidel Metallbau", "Krüger Software", "Weber Druck"};
const char* const kForms[] = {"GmbH", "AG", "GmbH & Co. KG", "KG"};
const char* const kStreets[] = {"Industriestr.", "Hauptstraße", "Lindenallee", "Am Markt"};
const char* const kCities[] = {"70173 Stuttgart", "10115 Berlin", "D-04109 Leipzig", "80331 München"};

template <typename T, std::size_t N>
QString nth(const T (&items)[N], int i)
{
    return QString::fromUtf8(items[static_cast<std::size_t>(i) % N]);
}

// A company line no other file of the run has, so a row can be traced back
// to its file by FIRMENBEZ1.
QString companyName(int round, int index)
{
    return QStringLiteral("%1 R%2 N%3 %4")
        .arg(nth(kStems, index), QString::number(round), QString::number(index).rightJustified(3, u'0'),
             nth(kForms, index / 3));
}

// Every tenth text is a note recognition rejects, so unrecognised captures
// (a file and a counter in the settings file) are killed mid-way too.
bool isNote(int index)
{
    return index % 10 == 9;
}

QString captureText(int round, int index)
{
    if (isNote(index))
        return QStringLiteral("Bitte morgen zurückrufen, Angebot %1-%2\r\n").arg(round).arg(index);
    QStringList lines{companyName(round, index)};
    if (index % 2 == 0)
        lines << (index % 4 == 0 ? QStringLiteral("Frau Erika Mustermann") : QStringLiteral("Herr Dr. Hans Beispiel"));
    lines << nth(kStreets, index) + u' ' + QString::number(index % 180 + 1) << nth(kCities, index / 2);
    lines << QStringLiteral("Tel. 0711 %1").arg(100000 + round * 1000 + index);
    if (index % 3 != 0)
        lines << QStringLiteral("E-Mail: info@firma-r%1-n%2.de").arg(round).arg(index);
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The texts of one round as files; the company of each recognisable file.
struct TextBatch {
    QStringList files;
    QHash<QString, QString> companyOf;
};

TextBatch writeTexts(const TempDir& dir, int round, int count)
{
    TextBatch batch;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("texts/round-%1/text-%2.txt").arg(round).arg(i, 3, 10, QChar(u'0'));
        const QString path = dir.write(name, captureText(round, i).toUtf8());
        batch.files << path;
        if (!isNote(i))
            batch.companyOf.insert(path, companyName(round, i));
    }
    return batch;
}

// --- the child process -------------------------------------------------

// What tells that a file was written or replaced.
struct FileStamp {
    explicit FileStamp(const QString& path)
    {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) == 0)
            stamp = {info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
    }
    bool operator==(const FileStamp&) const = default;
    std::tuple<ino_t, off_t, time_t, long> stamp{};
};

// One `kolvara import` run; its standard output is read line by line as it
// arrives, as a user watching the screen would see it.
class ImportProcess {
public:
    ImportProcess(const QString& dataFolder, const QStringList& files)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KOLVARA_DATA_DIR"), dataFolder);
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(KOLVARA_BINARY), QStringList{QStringLiteral("import"), QStringLiteral("--")} + files);
        m_timer.start();
    }

    ~ImportProcess()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }

    bool started() { return m_process.waitForStarted(kWaitMs); }
    bool running() const { return m_process.state() == QProcess::Running; }
    qint64 elapsedMs() const { return m_timer.elapsed(); }

    // Reads output until msFromStart have passed since the start or the
    // program has ended.
    void readUntil(qint64 msFromStart)
    {
        while (running() && elapsedMs() < msFromStart) {
            m_process.waitForReadyRead(static_cast<int>(std::max<qint64>(1, msFromStart - elapsedMs())));
            takeLines();
        }
    }

    // Reads output until count lines have come or the program has ended.
    void readUntilLines(int count)
    {
        while (running() && m_lines.size() < count && elapsedMs() < kWaitMs) {
            m_process.waitForReadyRead(1);
            takeLines();
        }
    }

    // Reads output until the file at path is no longer as stamped or the
    // program has ended; looks often, so a kill right after it falls into
    // what the program does next.
    void readUntilChanged(const QString& path, const FileStamp& stamped)
    {
        while (running() && FileStamp(path) == stamped && elapsedMs() < kWaitMs) {
            m_process.waitForReadyRead(0);
            takeLines();
            QThread::usleep(100);
        }
    }

    // Reads output until path exists or the program has ended.
    void readUntilExists(const QString& path)
    {
        while (running() && !QFileInfo::exists(path) && elapsedMs() < kWaitMs) {
            m_process.waitForReadyRead(1);
            takeLines();
        }
    }

    void kill()
    {
        if (running()) {
            ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
            m_killed = true;
        }
        finish();
    }

    // Waits for the end and takes what is left in the pipe: lines written
    // before a kill were on the screen.
    void finish()
    {
        m_process.waitForFinished(kWaitMs);
        takeLines();
    }

    bool killed() const { return m_killed; }
    bool exitedNormally() const { return m_process.exitStatus() == QProcess::NormalExit; }
    int exitCode() const { return m_process.exitCode(); }
    const QStringList& lines() const { return m_lines; }
    QString errorOutput() { return QString::fromUtf8(m_process.readAllStandardError()); }

private:
    void takeLines()
    {
        m_pending += m_process.readAllStandardOutput();
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
        }
    }

    QProcess m_process;
    QElapsedTimer m_timer;
    QByteArray m_pending;
    QStringList m_lines;
    bool m_killed = false;
};

// The files a run reported as stored, with the record number it named.
QHash<QString, int> reportedStored(const QStringList& lines)
{
    static const QRegularExpression stored(QStringLiteral("^(.*): gespeichert als Datensatz (\\d+)$"));
    QHash<QString, int> numbers;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = stored.match(line);
        if (m.hasMatch())
            numbers.insert(m.captured(1), m.captured(2).toInt());
    }
    return numbers;
}

// A run that ended by itself, not by the kill, must have ended well.
void expectCleanEndIfNotKilled(ImportProcess& run)
{
    if (run.killed())
        return;
    EXPECT_TRUE(run.exitedNormally());
    EXPECT_EQ(run.exitCode(), 0) << run.errorOutput().toStdString();
}

// --- what the data folder must hold ----------------------------------

struct Expectations {
    // Company of every file ever imported: each may be in the table at most once.
    QHash<QString, QString> companyOf;
    // Record number of every file reported stored: its company exactly once, under that number.
    QHash<QString, int> reportedNumber;
};

void expectDataFolderConsistent(const QString& dataFolder, const Expectations& expected)
{
    LocalStore store{DataFolder(dataFolder)};
    ASSERT_TRUE(store.open()) << "Die Datenbank lässt sich nicht mehr öffnen: "
                              << store.messages().join(u'\n').toStdString();
    const AddressTable& table = store.table();

    QSet<int> numbers;
    QHash<QString, QList<int>> numbersOfCompany;
    int highest = 0;
    for (int i = 0; i < table.rowCount(); ++i) {
        const AddressRow& row = table.row(i);
        ASSERT_TRUE(row.number().has_value()) << "row " << i << " has no record number";
        const int number = *row.number();
        EXPECT_FALSE(numbers.contains(number)) << "record number " << number << " given out twice";
        numbers.insert(number);
        highest = std::max(highest, number);
        numbersOfCompany[row.text(col::FIRMENBEZ1)] << number;
    }

    const QSet<QString> imported(expected.companyOf.cbegin(), expected.companyOf.cend());
    for (auto it = numbersOfCompany.cbegin(); it != numbersOfCompany.cend(); ++it) {
        EXPECT_TRUE(imported.contains(it.key())) << "row of no imported file: " << it.key().toStdString();
        EXPECT_EQ(it.value().size(), 1) << it.key().toStdString() << " stored " << it.value().size() << " times";
    }
    for (auto it = expected.reportedNumber.cbegin(); it != expected.reportedNumber.cend(); ++it) {
        const QString company = expected.companyOf.value(it.key());
        EXPECT_EQ(numbersOfCompany.value(company), QList<int>{it.value()})
            << it.key().toStdString() << " was reported as record " << it.value();
    }
    store.close();

    const SettingsFile ini(dataFolder + SettingsFile::fileName());
    const SettingsValues values = ini.readAll();
    EXPECT_GE(values.readInt(settingkeys::DatensatzNr, -1), highest) << "DatensatzNr would give out a used number";
    // The keys written at set-up are still there: the file was not cut short.
    EXPECT_TRUE(values.readBool(settingkeys::Modus1));
    EXPECT_EQ(values.readText(settingkeys::Schwelle), QStringLiteral("85"));
    EXPECT_EQ(values.readText(settingkeys::PathNotDetected), QStringLiteral("NotDetected"));
}

// A named pipe at name in dir, with its folder.
QString makePipe(const TempDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    return path;
}

// Writes text into the pipe once the program opens it to read; false when
// it does not within the test's patience.
bool feedPipe(const QString& path, const QByteArray& text)
{
    QElapsedTimer waited;
    waited.start();
    int fd = -1;
    while ((fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK)) < 0) {
        if (errno != ENXIO || waited.elapsed() > kWaitMs)
            return false;
        QThread::msleep(1);
    }
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

// The files of a round with two pipes among them: the one to feed after
// `before` files, and one never fed `betweenPipes` files later, where the
// program stores what it has and then waits.
struct PipedFiles {
    QStringList files;
    QString fed;
};

PipedFiles withPipes(const TempDir& dir, int round, const TextBatch& batch, int before, int betweenPipes)
{
    PipedFiles piped{batch.files, makePipe(dir, QStringLiteral("texts/round-%1/fed").arg(round))};
    piped.files.insert(before + betweenPipes, makePipe(dir, QStringLiteral("texts/round-%1/waits").arg(round)));
    piped.files.insert(before, piped.fed);
    return piped;
}

QString dataFolderIn(const TempDir& dir)
{
    return dir.filePath(QStringLiteral("data")) + u'/';
}

// A round's texts with two pipes among them (see withPipes()).
struct PipedRound {
    int round = 0;
    int files = 0;
    int beforePipe = 0;
    int betweenPipes = 0;
    // Whether the first pipe is fed; a run not fed waits there.
    bool fed = true;
};

// When the kill falls after the feeding (after the start for a run not
// fed): delayMs later, or as soon as the file watched changes.
struct KillPoint {
    int delayMs = 0;
    QString watched;
};

// One killed run; what it reported goes into expected.
void runKilledRound(const TempDir& dir, const QString& dataFolder, const PipedRound& round, const KillPoint& kill,
                    Expectations& expected)
{
    const TextBatch batch = writeTexts(dir, round.round, round.files);
    expected.companyOf.insert(batch.companyOf);
    const PipedFiles piped = withPipes(dir, round.round, batch, round.beforePipe, round.betweenPipes);

    ImportProcess run(dataFolder, piped.files);
    ASSERT_TRUE(run.started());
    if (round.fed) {
        run.readUntilLines(round.beforePipe);
        // Reported while the program waits at the pipe.
        ASSERT_EQ(run.lines().size(), round.beforePipe);
        const FileStamp stamped(kill.watched);
        ASSERT_TRUE(feedPipe(piped.fed, captureText(round.round, 9).toUtf8())) << run.lines().join(u'\n').toStdString();
        if (!kill.watched.isEmpty())
            run.readUntilChanged(kill.watched, stamped);
    }
    run.readUntil(run.elapsedMs() + kill.delayMs);
    run.kill();
    EXPECT_TRUE(run.killed()) << "the run ended before the kill";
    expectCleanEndIfNotKilled(run);
    expected.reportedNumber.insert(reportedStored(run.lines()));
}

}  // namespace

// A data folder of the test's own, the expectations the runs in it built up,
// and random draws from a seed each test names.
class ImportCrash : public ::testing::Test {
protected:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    void seed(unsigned value) { m_rng.seed(value); }

    const TempDir dir;
    const QString dataFolder = dataFolderIn(dir);
    Expectations expected;

private:
    std::mt19937 m_rng;
};

// The first start creates the database. A kill in the middle of that must not
// leave a file behind that no later start can open.
TEST_F(ImportCrash, KillWhileTheDatabaseIsCreatedLeavesAUsableFolder)
{
    for (int delayMs = 0; delayMs <= 150; delayMs += 15) {
        SCOPED_TRACE(::testing::Message() << "killed " << delayMs << " ms after the settings file appeared");
        const TempDir dir;
        const QString dataFolder = dataFolderIn(dir);
        const TextBatch batch = writeTexts(dir, 0, 3);
        {
            ImportProcess first(dataFolder, batch.files.mid(0, 2));
            ASSERT_TRUE(first.started());
            first.readUntilExists(dataFolder + SettingsFile::fileName());
            first.readUntil(first.elapsedMs() + delayMs);
            first.kill();
            expectCleanEndIfNotKilled(first);
        }
        ImportProcess second(dataFolder, batch.files.mid(2));
        ASSERT_TRUE(second.started());
        second.finish();
        EXPECT_EQ(second.exitCode(), 0) << second.errorOutput().toStdString();
        EXPECT_EQ(reportedStored(second.lines()).size(), 1) << second.lines().join(u'\n').toStdString();
        // What the killed process had half built is cleared away.
        EXPECT_EQ(QDir(dataFolder).entryList({QStringLiteral("*.new")}, QDir::Files), QStringList());
    }
}

// Rounds of a hundred and more files in one data folder, each run killed at
// a random moment, from its first milliseconds to the commit of a group of
// texts and after it.
//
// Before it reads a pipe, the program stores and reports what it has, so a
// pipe among the files ends a group. Each round has two: the first after a
// random number of files, fed once their lines have come, and the second a
// random number of files later, never fed, where the program commits the
// group between the two and then waits. The kill falls a random few
// milliseconds after the feeding: while the group is recognised, numbered,
// inserted or committed, or while the program waits after reporting it.
TEST_F(ImportCrash, KilledImportsKeepEveryReportedRowOnceAndNeverReuseANumber)
{
    constexpr int kRounds = 8;
    constexpr int kFilesPerRound = 150;
    // The first round's kill is timed from the start, so it lands while the
    // program starts up and creates the database.
    constexpr int kStartupKillMs = 150;
    constexpr int kMostFilesBeforePipe = 40;
    constexpr int kMostFilesBetweenPipes = 80;
    constexpr int kJitterMs = 60;
    const unsigned seed = 20240611;
    this->seed(seed);

    for (int round = 0; round < kRounds; ++round) {
        const int beforePipe = between(0, kMostFilesBeforePipe);
        const int betweenPipes = between(1, kMostFilesBetweenPipes);
        const int delayMs = between(0, round == 0 ? kStartupKillMs : kJitterMs);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", kill " << delayMs << " ms after the pipe behind "
                                          << beforePipe << " files, " << betweenPipes << " files before the next (seed "
                                          << seed << ")");
        runKilledRound(dir, dataFolder, PipedRound{round, kFilesPerRound, beforePipe, betweenPipes, round > 0},
                       KillPoint{delayMs, {}}, expected);
    }
    EXPECT_FALSE(expected.reportedNumber.isEmpty()) << "no round got as far as storing a row";

    expectDataFolderConsistent(dataFolder, expected);

    // The program still works on the folder the kills left behind.
    const TextBatch last = writeTexts(dir, kRounds, kFilesPerRound);
    expected.companyOf.insert(last.companyOf);
    ImportProcess run(dataFolder, last.files);
    ASSERT_TRUE(run.started());
    run.finish();
    EXPECT_EQ(run.exitCode(), 0) << run.errorOutput().toStdString();
    const QHash<QString, int> stored = reportedStored(run.lines());
    EXPECT_EQ(stored.size(), last.companyOf.size()) << run.lines().join(u'\n').toStdString();
    EXPECT_EQ(run.lines().value(run.lines().size() - 1),
              QStringLiteral("%1 Dateien: %2 gespeichert, %3 nicht erkannt, 0 nicht gelesen, 0 Fehler")
                  .arg(kFilesPerRound).arg(last.companyOf.size()).arg(kFilesPerRound - last.companyOf.size()));
    expected.reportedNumber.insert(stored);

    expectDataFolderConsistent(dataFolder, expected);
}

// Kills the moment a group's storing has begun: right after its numbers
// reached the settings file (before the insert), and when the database file
// is first written for it (inserting, committing). Rows the kill caught
// uncommitted must be absent, and they were never reported; nothing
// reported may be missing, no number may come twice.
TEST_F(ImportCrash, KillsWhileAGroupIsStoredLoseNothingReported)
{
    const QString triggers[] = {SettingsFile::fileName(), QString::fromLatin1(kDatabaseFileName)};
    constexpr int kRounds = 8;
    constexpr int kFilesPerRound = 100;
    const unsigned seed = 20240612;
    this->seed(seed);
    for (int round = 0; round < kRounds; ++round) {
        const QString& trigger = triggers[round % 2];
        const int beforePipe = between(1, 20);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", killed when " << trigger.toStdString()
                                          << " changed (seed " << seed << ")");
        runKilledRound(dir, dataFolder, PipedRound{round, kFilesPerRound, beforePipe, between(20, 60), true},
                       KillPoint{0, dataFolder + trigger}, expected);
    }
    expectDataFolderConsistent(dataFolder, expected);
}
