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
#include "store/StoreError.h"
#include "tests/LoopbackServer.h"
#include "transfer/TransferLock.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace kolvara {
namespace {

using test::LoopbackServer;

// One workstation: its data folder pointing at the server database, its
// store and the sink captures and imports go through.
class Workstation {
public:
    Workstation(const QString& databaseName, AddressTable::Rows rows = AddressTable::Rows::NewOnly)
    {
        QFile file(m_dir.path() + QStringLiteral("/dbxconnections.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Connection]\nDatabase=%1\nUser_Name=SYSDBA\nPassword=%2\n")
                       .arg(databaseName, test::kServerPassword)
                       .toUtf8());
        file.close();
        m_store = std::make_unique<LocalStore>(DataFolder(m_dir.path()));
        m_opened = m_store->open(rows);
        m_sink = std::make_unique<DatabaseSink>(*m_store, m_settings);
    }

    bool opened() const { return m_opened; }
    QString messages() const { return m_store->messages().join(u'\n'); }
    LocalStore& store() { return *m_store; }
    int counter() const { return m_store->settingsFile().readInt(settingkeys::DatensatzNr); }

    // The record number, or 0 when the text was not stored.
    int capture(const QString& firma, QString* notStored = nullptr)
    {
        TAdresse adresse;
        adresse.Firmenbez1 = firma;
        try {
            return m_sink->storeAddress(adresse);
        } catch (const CaptureNotStored& e) {
            if (notStored)
                *notStored = e.reason();
            return 0;
        }
    }

private:
    QTemporaryDir m_dir;
    TGrundeinstellungen m_settings;
    std::unique_ptr<LocalStore> m_store;
    std::unique_ptr<DatabaseSink> m_sink;
    bool m_opened = false;
};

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

}  // namespace
}  // namespace kolvara
