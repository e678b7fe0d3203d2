// Several workstations on one database of a Firebird server on loopback:
// each a data folder of its own whose dbxconnections.ini names the same
// server database, storing, clearing and transferring at the same time, and
// the server restarted under them.
#include "app/cli/ImportGroup.h"
#include "app/startup/DataFolderSetup.h"
#include "app/startup/LocalStore.h"
#include "firebird/FirebirdError.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLoad.h"
#include "store/AddressColumns.h"
#include "store/RowKeysClearing.h"
#include "store/SingleValue.h"
#include "store/SharedNumbering.h"
#include "store/StoreAddress.h"
#include "store/StoreError.h"
#include "tests/LoopbackServer.h"
#include "tests/QtPrinters.h"
#include "tests/app/CliRun.h"
#include "tests/transfer/TargetFixture.h"
#include "tests/SharedWorkstation.h"
#include "transfer/TransferLock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace kolvara {
namespace {

using test::LoopbackServer;

using test::Workstation;

struct StoredRow {
    int number;
    QString firma;
};

// The text of a company's address, as a file to import holds it.
QString addressText(const QString& firma)
{
    return firma + QStringLiteral("\r\nHauptstraße 5\r\n10115 Berlin\r\n");
}

// One workstation's `kolvara import`: the texts go through an import group
// as the command feeds it, and every text's report is kept.
class GroupImport {
public:
    explicit GroupImport(Workstation& station)
        : m_loaded(installedSettings(station)), m_settings(m_loaded.record),
          m_group(station.store(), m_settings, m_loaded.adrGrpZeichen1)
    {
    }

    // Stores the group when it is due, as the command does before each text.
    void storeIfDue()
    {
        if (m_group.due())
            m_group.store();
    }
    // Adds the text; report gets its result when its group is stored.
    void add(const QString& firma, ImportGroup::Reporter report)
    {
        m_group.add(addressText(firma), QDateTime::currentDateTime(), std::move(report));
    }
    void store() { m_group.store(); }

    // Imports the texts as one run of the command and returns their results.
    std::vector<ImportResult> run(const QStringList& firms)
    {
        std::vector<ImportResult> results(std::size_t(firms.size()));
        for (qsizetype i = 0; i < firms.size(); ++i) {
            storeIfDue();
            add(firms[i], [&results, i](const ImportResult& result) { results[std::size_t(i)] = result; });
        }
        store();
        return results;
    }

private:
    // The settings a new installation starts with (standard recognition on).
    static LoadedSettings installedSettings(Workstation& station)
    {
        QString error;
        EXPECT_TRUE(setUpDataFolder(station.store().dataFolder(), &error)) << error.toStdString();
        return loadSettings(station.store().settingsFile());
    }

    LoadedSettings m_loaded;
    TGrundeinstellungen m_settings;
    ImportGroup m_group;
};

// The record number a text was reported stored under, 0 for none.
int storedAs(const ImportResult& result)
{
    return result.failure.isEmpty() && result.outcome.kind == ImportOutcome::Kind::Stored ? result.outcome.recordNumber
                                                                                           : 0;
}

QStringList firmsNamed(const QString& prefix, int count)
{
    QStringList firms;
    for (int i = 0; i < count; ++i)
        firms << QStringLiteral("%1 %2 GmbH").arg(prefix).arg(i);
    return firms;
}

class SharedDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!LoopbackServer::available())
            return;
        server = new LoopbackServer;
        serverProblem = server->start();
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        if (!LoopbackServer::available())
            GTEST_SKIP() << "firebird3.0-server is not installed; run scripts/install-deps.sh";
        ASSERT_TRUE(serverProblem.isEmpty()) << serverProblem.toStdString();
        // A database of its own per test, made by the first workstation.
        database = server->databaseName(QStringLiteral("%1.fdb").arg(
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()).replace(u'/', u'_')));
    }

    // Every row of the database, read on a workstation's connection.
    std::vector<StoredRow> rows()
    {
        Workstation reader(database, AddressTable::Rows::All);
        std::vector<StoredRow> all;
        reader.store().table().forEachStoredRow([&all](const AddressRow& row) {
            all.push_back({row.number().value_or(0), row.text(col::FIRMENBEZ1)});
        });
        return all;
    }

    // count workstations on the test's database, each opened.
    std::vector<std::unique_ptr<Workstation>> openWorkstations(int count) const
    {
        std::vector<std::unique_ptr<Workstation>> stations;
        for (int w = 0; w < count; ++w) {
            stations.push_back(std::make_unique<Workstation>(database));
            EXPECT_TRUE(stations.back()->opened()) << stations.back()->messages().toStdString();
        }
        return stations;
    }

    // work(w) for w from 0 to count - 1, each in a thread of its own, all at once.
    static void atOnce(int count, const std::function<void(int)>& work)
    {
        std::vector<std::thread> threads;
        for (int w = 0; w < count; ++w)
            threads.emplace_back(work, w);
        for (std::thread& thread : threads)
            thread.join();
    }

    static std::set<int> numbersOf(const std::vector<StoredRow>& stored)
    {
        std::set<int> numbers;
        for (const StoredRow& row : stored)
            numbers.insert(row.number);
        return numbers;
    }

    static inline LoopbackServer* server = nullptr;
    static inline QString serverProblem;
    QString database;
};

TEST_F(SharedDatabaseTest, FirstStartCreatesTheServerDatabaseWithItsTable)
{
    Workstation first(database);
    ASSERT_TRUE(first.opened()) << first.messages().toStdString();
    EXPECT_TRUE(first.store().database().isShared());
    EXPECT_EQ(first.capture(QStringLiteral("Erste GmbH")), 1);
    Workstation second(database);
    ASSERT_TRUE(second.opened()) << second.messages().toStdString();
    EXPECT_EQ(second.capture(QStringLiteral("Zweite GmbH")), 2);
}

// Four workstations importing at once, one of them with its own counter
// ahead (numbers it handed out while its database was still local): every
// number once, that workstation's all above its counter, and each counter
// at the last number its workstation handed out.
TEST_F(SharedDatabaseTest, WorkstationsStoringAtOnceNeverShareANumber)
{
    constexpr int kWorkstations = 4;
    constexpr int kEach = 60;
    const std::vector<std::unique_ptr<Workstation>> stations = openWorkstations(kWorkstations);
    ASSERT_FALSE(HasFailure());
    stations[2]->store().settingsFile().writeInt(settingkeys::DatensatzNr, 500);

    std::vector<std::vector<int>> given(kWorkstations);
    atOnce(kWorkstations, [&](int w) {
        for (int i = 0; i < kEach; ++i)
            given[w].push_back(stations[w]->capture(QStringLiteral("Firma %1-%2").arg(w).arg(i)));
    });

    const std::vector<StoredRow> stored = rows();
    ASSERT_EQ(stored.size(), std::size_t(kWorkstations * kEach));
    const std::set<int> numbers = numbersOf(stored);
    EXPECT_EQ(numbers.size(), stored.size());
    EXPECT_GT(*std::min_element(given[2].begin(), given[2].end()), 500);
    for (int w = 0; w < kWorkstations; ++w) {
        EXPECT_EQ(std::count(given[w].begin(), given[w].end(), 0), 0) << "workstation " << w;
        EXPECT_EQ(stations[w]->counter(), given[w].back()) << "workstation " << w;
    }
}

// Four workstations running `kolvara import` at once, each storing a group
// at a time: every text reported stored under a number of its own, the row
// holding it, and each counter at the last number its workstation handed
// out.
TEST_F(SharedDatabaseTest, WorkstationsImportingInGroupsAtOnceNeverShareANumber)
{
    constexpr int kWorkstations = 4;
    constexpr int kEach = 500;
    const std::vector<std::unique_ptr<Workstation>> stations = openWorkstations(kWorkstations);
    ASSERT_FALSE(HasFailure());
    std::vector<std::vector<ImportResult>> results(kWorkstations);
    atOnce(kWorkstations, [&](int w) {
        results[std::size_t(w)] = GroupImport(*stations[std::size_t(w)]).run(firmsNamed(QStringLiteral("Werk %1").arg(w), kEach));
    });

    std::map<int, QString> reported;
    for (int w = 0; w < kWorkstations; ++w) {
        const QStringList firms = firmsNamed(QStringLiteral("Werk %1").arg(w), kEach);
        for (int i = 0; i < kEach; ++i) {
            const int number = storedAs(results[std::size_t(w)][std::size_t(i)]);
            ASSERT_NE(number, 0) << firms[i].toStdString() << ": " << results[std::size_t(w)][std::size_t(i)].failure.toStdString();
            EXPECT_TRUE(reported.emplace(number, firms[i]).second) << "number " << number << " reported twice";
        }
        EXPECT_EQ(stations[std::size_t(w)]->counter(), storedAs(results[std::size_t(w)].back())) << "workstation " << w;
    }
    const std::vector<StoredRow> stored = rows();
    ASSERT_EQ(stored.size(), std::size_t(kWorkstations * kEach));
    for (const StoredRow& row : stored)
        EXPECT_EQ(reported[row.number], row.firma) << "number " << row.number;
}

// A row the database refuses in a group on the server: the others of the
// group are stored, the refused text is kept as a file with the reason, and
// its number, given out to nobody, goes to the next text.
TEST_F(SharedDatabaseTest, ARowRefusedInAGroupIsKeptAndItsNumberGoesToTheNextText)
{
    Workstation a(database);
    ASSERT_TRUE(a.opened()) << a.messages().toStdString();
    executeCommitted(a.store().database().attachment(),
                     QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT NUR_ERLAUBTE CHECK (FIRMENBEZ1 NOT STARTING WITH "
                                    "'Abgelehnt')").arg(kAddressTable));
    const std::vector<ImportResult> first
        = GroupImport(a).run({QStringLiteral("Erste GmbH"), QStringLiteral("Abgelehnt GmbH"), QStringLiteral("Dritte GmbH")});
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(storedAs(first[0]), 1);
    EXPECT_EQ(first[1].outcome.kind, ImportOutcome::Kind::NotStored);
    EXPECT_TRUE(first[1].outcome.reason.contains(QStringLiteral("NUR_ERLAUBTE"))) << first[1].outcome.reason.toStdString();
    EXPECT_TRUE(QFileInfo::exists(first[1].outcome.unrecognisedFile)) << first[1].outcome.unrecognisedFile.toStdString();
    EXPECT_EQ(storedAs(first[2]), 3);

    const std::vector<ImportResult> next = GroupImport(a).run({QStringLiteral("Vierte GmbH"), QStringLiteral("Fünfte GmbH")});
    EXPECT_EQ(storedAs(next[0]), 2);
    EXPECT_EQ(storedAs(next[1]), 4);
    EXPECT_EQ(numbersOf(rows()), (std::set<int>{1, 2, 3, 4}));
}

// The server goes away while it carries out the commit of a group: the rows
// are stored, but the answer never comes. The workstation attaches again,
// finds the group's captures stored and reports each text once under its
// number, without storing it a second time; numbering goes on after them.
//
// To have the commit go through without its answer, a commit trigger copies
// the group's rows in a transaction of their own and then waits for the
// server to be restarted under it; the group's own transaction dies with the
// server.
TEST_F(SharedDatabaseTest, AGroupWhoseCommitAnswerIsLostWithARestartIsReportedOnceAndStoredOnce)
{
    Workstation a(database);
    ASSERT_TRUE(a.opened()) << a.messages().toStdString();
    executeCommitted(a.store().database().attachment(),
                     QStringLiteral(
                         "CREATE TRIGGER ANTWORT_VERLOREN ON TRANSACTION COMMIT AS "
                         "DECLARE N INTEGER; DECLARE F VARCHAR(200); DECLARE C INTEGER = 0; DECLARE X INTEGER; DECLARE S TIMESTAMP; "
                         "BEGIN "
                         "IF (RDB$GET_CONTEXT('USER_SESSION', 'KOPIERT') IS NULL) THEN BEGIN "
                         "  FOR SELECT DATENSATZNR, FIRMENBEZ1 FROM %1 WHERE RDB$RECORD_VERSION = CURRENT_TRANSACTION "
                         "      AND FIRMENBEZ1 STARTING WITH 'Verloren' INTO :N, :F DO BEGIN "
                         "    X = RDB$SET_CONTEXT('USER_SESSION', 'KOPIERT', '1'); "
                         "    C = C + 1; "
                         "    IN AUTONOMOUS TRANSACTION DO INSERT INTO %1 (DATENSATZNR, FIRMENBEZ1) VALUES (:N, :F); "
                         "  END "
                         "  IF (C > 0) THEN BEGIN "
                         "    S = CAST('NOW' AS TIMESTAMP); "
                         "    WHILE (DATEDIFF(SECOND FROM S TO CAST('NOW' AS TIMESTAMP)) < 60) DO X = 0; "
                         "  END "
                         "END "
                         "END")
                         .arg(kAddressTable));
    const QStringList firms = firmsNamed(QStringLiteral("Verloren"), 5);

    std::vector<ImportResult> results;
    std::thread importing([&] { results = GroupImport(a).run(firms); });
    {
        Workstation watching(database);
        const QString copied = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FIRMENBEZ1 STARTING WITH 'Verloren'")
                                   .arg(kAddressTable);
        for (int tries = 0; tries < 600 && queryIntReadOnly(watching.store().database().attachment(), copied) < 5; ++tries)
            QThread::msleep(50);
    }
    ASSERT_EQ(server->restart(), QString());
    importing.join();

    ASSERT_EQ(results.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(storedAs(results[std::size_t(i)]), i + 1)
            << firms[i].toStdString() << ": " << results[std::size_t(i)].failure.toStdString()
            << results[std::size_t(i)].outcome.reason.toStdString();
    EXPECT_EQ(rows().size(), 5u) << "rows stored twice";
    EXPECT_EQ(a.counter(), 5);
    EXPECT_EQ(GroupImport(a).run({QStringLiteral("Danach GmbH")}).front().outcome.recordNumber, 6);
}

TEST_F(SharedDatabaseTest, ATypedNumberMovesNumberingOnForEveryoneButNeverBelowTheHighestStored)
{
    Workstation a(database);
    Workstation b(database);
    for (int i = 0; i < 3; ++i)
        a.capture(QStringLiteral("Firma %1").arg(i));

    const QString refused = b.store().acceptTypedNumber(2);
    EXPECT_EQ(refused, QStringLiteral("Die Datensatz-Nr. 2 ist kleiner als die höchste gespeicherte Nummer 3. "
                                      "Bitte geben Sie mindestens 3 ein."));
    EXPECT_EQ(b.store().acceptTypedNumber(100), QString());
    EXPECT_EQ(a.capture(QStringLiteral("Nach dem Sprung")), 101);
    EXPECT_EQ(b.capture(QStringLiteral("Danach")), 102);
}

// "Tabelle löschen" and clearing after a transfer take what the view shows;
// rows other workstations store meanwhile, before and during the deletion,
// stay.
TEST_F(SharedDatabaseTest, ClearingDeletesTheShownRowsAndKeepsThoseStoredElsewhere)
{
    Workstation other(database);
    for (int i = 0; i < 40; ++i)
        other.capture(QStringLiteral("Gezeigt %1").arg(i));
    Workstation viewer(database, AddressTable::Rows::All);
    ASSERT_EQ(viewer.store().table().rowCount(), 40);
    EXPECT_EQ(clearTableQuestion(viewer.store().database(), viewer.store().table()),
              QStringLiteral("Wollen Sie wirklich alle 40 angezeigten Datensätze löschen?"));

    std::atomic<bool> clearing = true;
    std::vector<int> storedMeanwhile;
    std::thread storing([&] {
        for (int i = 0; clearing || i < 5; ++i) {
            if (const int number = other.capture(QStringLiteral("Später %1").arg(i)))
                storedMeanwhile.push_back(number);
        }
    });
    const ClearingResult cleared = clearShownAddresses(viewer.store().database(), viewer.store().table());
    clearing = false;
    storing.join();

    EXPECT_EQ(cleared.failure, QString());
    EXPECT_EQ(cleared.deleted, 40);
    EXPECT_EQ(viewer.store().table().rowCount(), 0);
    const std::vector<StoredRow> left = rows();
    EXPECT_EQ(numbersOf(left), std::set<int>(storedMeanwhile.begin(), storedMeanwhile.end()));
    for (const StoredRow& row : left)
        EXPECT_TRUE(row.firma.startsWith(QStringLiteral("Später"))) << row.firma.toStdString();
}

TEST_F(SharedDatabaseTest, OneTransferOfTheSharedTableAtATime)
{
    Workstation a(database);
    Workstation b(database);
    QString refusal;
    {
        const std::unique_ptr<TransferLock> first = TransferLock::take(a.store().database(), &refusal);
        ASSERT_TRUE(first) << refusal.toStdString();
        EXPECT_FALSE(TransferLock::take(b.store().database(), &refusal));
        EXPECT_EQ(refusal, transferRunningMessage());
    }
    EXPECT_TRUE(TransferLock::take(b.store().database(), &refusal)) << refusal.toStdString();
}

// The server restarted between two captures: the next one attaches anew
// and is stored. While the server is away captures are refused (kept as
// files by the capture), without using up a number, and after the pause the
// workstation attaches again by itself.
TEST_F(SharedDatabaseTest, AfterTheServerRestartsStoringGoesOnWithoutAGapInTheNumbers)
{
    Workstation a(database);
    ASSERT_EQ(a.capture(QStringLiteral("Vorher")), 1);

    ASSERT_EQ(server->restart(), QString());
    EXPECT_EQ(a.capture(QStringLiteral("Nach dem Neustart")), 2);

    server->stop();
    QString notStored;
    EXPECT_EQ(a.capture(QStringLiteral("Server weg"), &notStored), 0);
    EXPECT_TRUE(notStored.startsWith(QStringLiteral("Keine Verbindung zum Datenbankserver"))) << notStored.toStdString();
    EXPECT_EQ(a.capture(QStringLiteral("Immer noch weg"), &notStored), 0);
    EXPECT_TRUE(a.store().recovery().isAway());
    EXPECT_EQ(a.counter(), 2);

    ASSERT_EQ(server->restart(), QString());
    int number = 0;
    for (int attempt = 0; attempt < 100 && number == 0; ++attempt) {
        number = a.capture(QStringLiteral("Wieder da"));
        if (number == 0)
            QThread::msleep(100);
    }
    EXPECT_EQ(number, 3);
    EXPECT_EQ(numbersOf(rows()), (std::set<int>{1, 2, 3}));
}

// Texts stored by several workstations in threads, each until told to stop
// (and at least `atLeast` more after that), with what was reported stored
// and what not (an import keeps that as a file): each text as a capture
// stores it, or a group at a time as `kolvara import` stores them.
class Importers {
public:
    enum class Storing { Captures, Groups };

    Importers(const QString& database, int count, Storing storing = Storing::Captures) : m_storing(storing)
    {
        for (int w = 0; w < count; ++w)
            m_stations.push_back(std::make_unique<Workstation>(database));
        m_stored.resize(m_stations.size());
        m_kept.resize(m_stations.size());
    }
    ~Importers() { finish(); }

    void start(int atLeast)
    {
        for (std::size_t w = 0; w < m_stations.size(); ++w) {
            m_threads.emplace_back([this, w, atLeast] {
                if (m_storing == Storing::Captures)
                    capture(w, atLeast);
                else
                    importInGroups(w, atLeast);
            });
        }
    }
    void waitForStored(int count) const
    {
        for (int tries = 0; tries < 3000 && m_storedCount < count; ++tries)
            QThread::msleep(10);
    }
    void stop() { m_stop = true; }
    void finish()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
    }
    // Firm and number of every text reported stored.
    std::vector<StoredRow> stored() const
    {
        std::vector<StoredRow> all;
        for (const auto& station : m_stored)
            all.insert(all.end(), station.begin(), station.end());
        return all;
    }
    QStringList kept() const
    {
        QStringList all;
        for (const QStringList& station : m_kept)
            all << station;
        return all;
    }
    std::size_t size() const { return m_stations.size(); }
    const std::vector<StoredRow>& storedBy(std::size_t w) const { return m_stored[w]; }

private:
    static QString firmOf(std::size_t w, int i) { return QStringLiteral("Firma %1-%2").arg(w).arg(i); }

    void capture(std::size_t w, int atLeast)
    {
        int storedAfterStop = 0;
        for (int i = 0; i < 3000 && (!m_stop || storedAfterStop < atLeast); ++i) {
            const QString firm = firmOf(w, i);
            const bool stopped = m_stop;
            took(w, firm, m_stations[w]->capture(firm), stopped, storedAfterStop);
        }
    }

    // Recognition takes one text at a time over all threads (each
    // workstation is a process of its own in use); the groups are stored at
    // the same time.
    void importInGroups(std::size_t w, int atLeast)
    {
        GroupImport import(*m_stations[w]);
        int storedAfterStop = 0;
        for (int i = 0; i < 3000 && (!m_stop || storedAfterStop < atLeast); ++i) {
            import.storeIfDue();
            const QString firm = QStringLiteral("Werk %1-%2 GmbH").arg(w).arg(i);
            const bool stopped = m_stop;
            const std::lock_guard recognising(m_recognising);
            import.add(firm, [this, w, firm, stopped, &storedAfterStop](const ImportResult& result) {
                took(w, firm, storedAs(result), stopped, storedAfterStop);
            });
        }
        import.store();
    }

    void took(std::size_t w, const QString& firm, int number, bool stopped, int& storedAfterStop)
    {
        if (number) {
            m_stored[w].push_back({number, firm});
            ++m_storedCount;
            storedAfterStop += stopped ? 1 : 0;
        } else {
            m_kept[w] << firm;
            QThread::msleep(20);
        }
    }

    Storing m_storing;
    std::mutex m_recognising;
    std::vector<std::unique_ptr<Workstation>> m_stations;
    std::vector<std::thread> m_threads;
    std::vector<std::vector<StoredRow>> m_stored;
    std::vector<QStringList> m_kept;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_storedCount = 0;
};

std::map<QString, int> occurrences(const QStringList& firms)
{
    std::map<QString, int> counted;
    for (const QString& firm : firms)
        ++counted[firm];
    return counted;
}

// kolvara transfer --clear on one workstation while three others import:
// every text reported stored is in the target or still in the table, once,
// and the count in the message is what went over and was cleared.
TEST_F(SharedDatabaseTest, TransferWithClearingWhileOthersImportLosesNothingAndHandsNothingOverTwice)
{
    Workstation transferring(database);
    ASSERT_TRUE(transferring.opened()) << transferring.messages().toStdString();
    transferring.store().settingsFile().writeText(settingkeys::ButtonUebertrag.name, u"ON");
    const test::TargetDatabase target(QDir(transferring.dataFolder()).filePath(QStringLiteral("database.fdb")));
    Importers importers(database, 3);
    importers.start(20);
    importers.waitForStored(60);

    qputenv("KOLVARA_DATA_DIR", transferring.dataFolder().toUtf8());
    const test::CliRun run = test::runCommand({QStringLiteral("transfer"), QStringLiteral("--clear")});
    qunsetenv("KOLVARA_DATA_DIR");
    importers.finish();

    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QStringList inTarget;
    for (const QStringList& row : target.rows(QStringLiteral("SELECT FIRMA1 FROM BEDARFER")))
        inTarget << row.value(0);
    const QRegularExpressionMatch cleared
        = QRegularExpression(QStringLiteral("(\\d+) Datens\\S+ aus der Tabelle gelöscht")).match(QString::fromUtf8(run.out));
    ASSERT_TRUE(cleared.hasMatch()) << run.out.toStdString();
    EXPECT_EQ(cleared.captured(1).toInt(), inTarget.size());
    EXPECT_GE(inTarget.size(), 60);

    QStringList everywhere = inTarget;
    for (const StoredRow& row : rows())
        everywhere << row.firma;
    const std::map<QString, int> counted = occurrences(everywhere);
    const std::vector<StoredRow> reported = importers.stored();
    EXPECT_EQ(counted.size(), reported.size());
    for (const StoredRow& row : reported) {
        const auto found = counted.find(row.firma);
        EXPECT_TRUE(found != counted.end() && found->second == 1)
            << row.firma.toStdString() << " is in the target and the table " << (found == counted.end() ? 0 : found->second)
            << " times";
    }
}

// The server restarted while three workstations import: each goes on once
// it is back; every text is a row reported stored or was reported not stored
// (the import keeps it as a file), never both, also when the server carried
// out a commit whose answer it never sent; the numbers are unique and
// without a gap, since a capture that was not stored uses up none. The same
// for texts stored one by one as captures and a group at a time as
// `kolvara import` stores them.
QString storingName(Importers::Storing storing)
{
    return storing == Importers::Storing::Captures ? QStringLiteral("Captures") : QStringLiteral("Groups");
}

void PrintTo(Importers::Storing storing, std::ostream* os)
{
    *os << storingName(storing).toStdString();
}

class ServerRestartTest : public SharedDatabaseTest, public ::testing::WithParamInterface<Importers::Storing> {};

TEST_P(ServerRestartTest, ImportsGoOnAfterTheServerRestartsInTheirMiddle)
{
    Importers importers(database, 3, GetParam());
    importers.start(15);
    importers.waitForStored(60);
    ASSERT_EQ(server->restart(), QString());
    importers.stop();
    importers.finish();

    for (std::size_t w = 0; w < importers.size(); ++w)
        EXPECT_GE(importers.storedBy(w).size(), std::size_t(15)) << "workstation " << w;
    const std::vector<StoredRow> stored = rows();
    QStringList storedFirms;
    for (const StoredRow& row : stored)
        storedFirms << row.firma;
    QStringList reportedFirms;
    for (const StoredRow& row : importers.stored())
        reportedFirms << row.firma;
    const QStringList kept = importers.kept();
    for (const auto& [firm, times] : occurrences(storedFirms))
        EXPECT_EQ(times, 1) << firm.toStdString() << " stored twice";
    for (const QString& firm : reportedFirms)
        EXPECT_TRUE(storedFirms.contains(firm)) << firm.toStdString() << " reported stored, but lost";
    for (const QString& firm : storedFirms) {
        EXPECT_TRUE(reportedFirms.contains(firm)) << firm.toStdString() << " stored, but reported not stored";
        EXPECT_FALSE(kept.contains(firm)) << firm.toStdString() << " stored and kept as a file";
    }
    const std::set<int> numbers = numbersOf(stored);
    EXPECT_EQ(numbers.size(), stored.size());
    EXPECT_EQ(*numbers.rbegin(), static_cast<int>(stored.size())) << "numbers skipped";
}

INSTANTIATE_TEST_SUITE_P(CapturesAndGroups, ServerRestartTest,
                         ::testing::Values(Importers::Storing::Captures, Importers::Storing::Groups),
                         [](const auto& info) { return storingName(info.param).toStdString(); });

// The claim of a number under a capture's identity: asked again for the same
// capture it is the same number (a retry after a lost answer), and the number
// of a capture given back goes to the next capture unless a row holds it.
TEST_F(SharedDatabaseTest, ANumberIsClaimedOncePerCaptureAndANotStoredOneIsHandedOutAgain)
{
    Workstation a(database);
    ASSERT_TRUE(a.opened()) << a.messages().toStdString();
    SharedNumbering& numbering = a.store().sharedNumbering();
    const auto take = [&](const CaptureId& capture) {
        return numbering.take(a.store().database().attachment(), a.store().settingsFile(), {}, capture);
    };
    const CaptureId first = newCaptureId();
    EXPECT_EQ(take(first), 1);
    EXPECT_EQ(take(first), 1);
    EXPECT_EQ(a.store().storedNumberOf(first), std::nullopt);

    numbering.giveBack(first);
    const CaptureId second = newCaptureId();
    EXPECT_EQ(take(second), 1) << "the number of a capture not stored is handed out again";
    EXPECT_EQ(take(newCaptureId()), 2);

    // The retry of second stores its row under its number, and the number
    // stays with the row.
    a.store().setCapture(second);
    TAdresse adresse;
    adresse.Firmenbez1 = QStringLiteral("Wiederholt");
    storeAddress(a.store().table(), adresse);
    a.store().setCapture({});
    EXPECT_EQ(a.store().storedNumberOf(second), 1);
    numbering.giveBack(second);
    EXPECT_EQ(take(newCaptureId()), 3);
}

// A request cut off on the server after the generator's step but before its
// claim (a server going down in between) leaves a number nobody holds: the
// workstation whose request that may have been fills it in once it is
// back, but never numbers skipped by a typed one.
TEST_F(SharedDatabaseTest, ANumberCountedButNeverClaimedIsHandedOutAgainButNoneATypedNumberSkipped)
{
    Workstation a(database);
    Workstation b(database);
    ASSERT_EQ(a.capture(QStringLiteral("Vorher")), 1);
    ASSERT_EQ(server->restart(), QString());
    ASSERT_TRUE(b.store().recovery().recover());
    queryInt(b.store().database().attachment(),
             QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(QString::fromLatin1(kRecordNumberGenerator)));
    EXPECT_EQ(b.capture(QStringLiteral("Daneben")), 3);
    EXPECT_EQ(a.capture(QStringLiteral("Lücke")), 2);

    ASSERT_EQ(b.store().acceptTypedNumber(10), QString());
    ASSERT_EQ(server->restart(), QString());
    EXPECT_EQ(a.capture(QStringLiteral("Nach dem Sprung")), 11);
}

}  // namespace
}  // namespace kolvara
