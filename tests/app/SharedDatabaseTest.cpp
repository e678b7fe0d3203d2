// Several workstations on one database of a Firebird server on loopback:
// each a data folder of its own whose dbxconnections.ini names the same
// server database, storing, clearing and transferring at the same time, and
// the server restarted under them.
#include "app/startup/LocalStore.h"
#include "firebird/FirebirdError.h"
#include "settings/SettingsKeys.h"
#include "store/AddressColumns.h"
#include "store/RowKeysClearing.h"
#include "store/SingleValue.h"
#include "store/SharedNumbering.h"
#include "store/StoreAddress.h"
#include "store/StoreError.h"
#include "tests/LoopbackServer.h"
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
#include <map>
#include <memory>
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
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())));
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
    std::vector<std::unique_ptr<Workstation>> stations;
    for (int w = 0; w < kWorkstations; ++w) {
        stations.push_back(std::make_unique<Workstation>(database));
        ASSERT_TRUE(stations.back()->opened()) << stations.back()->messages().toStdString();
    }
    stations[2]->store().settingsFile().writeInt(settingkeys::DatensatzNr, 500);

    std::vector<std::vector<int>> given(kWorkstations);
    std::vector<std::thread> threads;
    for (int w = 0; w < kWorkstations; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < kEach; ++i)
                given[w].push_back(stations[w]->capture(QStringLiteral("Firma %1-%2").arg(w).arg(i)));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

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
// and what not (an import keeps that as a file).
class Importers {
public:
    Importers(const QString& database, int count)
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
                int storedAfterStop = 0;
                for (int i = 0; i < 3000 && (!m_stop || storedAfterStop < atLeast); ++i) {
                    const QString firm = QStringLiteral("Firma %1-%2").arg(w).arg(i);
                    const bool stopped = m_stop;
                    if (const int number = m_stations[w]->capture(firm)) {
                        m_stored[w].push_back({number, firm});
                        ++m_storedCount;
                        storedAfterStop += stopped ? 1 : 0;
                    } else {
                        m_kept[w] << firm;
                        QThread::msleep(20);
                    }
                }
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
// without a gap, since a capture that was not stored uses up none.
TEST_F(SharedDatabaseTest, ImportsGoOnAfterTheServerRestartsInTheirMiddle)
{
    Importers importers(database, 3);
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
