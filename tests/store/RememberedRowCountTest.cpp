// The row count the window remembers between runs: used at the next open
// only while nobody but this process touched the database since, and
// following the view's own changes; on real embedded databases.

#include "store/RememberedRowCount.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressColumns.h"
#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "store/DuplicateRemoval.h"
#include "store/RowKeysClearing.h"
#include "store/TableClearing.h"
#include "tests/store/RecordingPrompts.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace kolvara {
namespace {

// More rows than the first screenful, so that the count is not simply the
// rows read at opening. (The test environment provides the event loop.)
constexpr int kRows = 1500;

class RememberedRowCountTest : public ::testing::Test {
public:
    void SetUp() override
    {
        connect();
        test::execSql(database, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE i INTEGER = %1; BEGIN WHILE (i > 0) DO BEGIN "
            "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:i, 'F' || :i); i = i - 1; END END")
                                    .arg(kRows));
        database.close();
    }
    void TearDown() override
    {
        table.reset();
        database.close();
    }
    void connect()
    {
        const ConnectResult result = database.connectLocal(folder.path());
        ASSERT_TRUE(result.connected) << result.messages.join(u'\n').toStdString();
    }

    // A run of the window: connects, opens the view with what the earlier
    // run remembered, and reports whether the count was there at once.
    bool openRun(const std::optional<RowCountMark>& remembered)
    {
        connect();
        table = std::make_unique<AddressTable>();
        table->setNumberingRule([this] { return ++lastNumber; });
        if (remembered)
            table->rememberRowCount(*remembered);
        table->open(database, AddressTable::Rows::AllLearntLater);
        return table->expectedRowCount() >= 0;
    }
    // Until the background count is there (or the order is learnt).
    int waitForCount()
    {
        for (int turns = 0; table->expectedRowCount() < 0 && turns < 200000; ++turns) {
            QCoreApplication::processEvents();
            if (turns % 100 == 99)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return table->expectedRowCount();
    }
    // The end of a run: what it leaves to remember.
    std::optional<RowCountMark> closeRun()
    {
        table->applyUpdates(-1);
        const std::optional<RowCountMark> mark = table->rowCountToRemember();
        table.reset();
        database.close();
        return mark;
    }
    // A first run that counts and ends, for the count to remember.
    RowCountMark countedRun()
    {
        EXPECT_FALSE(openRun(std::nullopt));
        EXPECT_EQ(waitForCount(), kRows);
        const std::optional<RowCountMark> mark = closeRun();
        EXPECT_TRUE(mark);
        return mark.value_or(RowCountMark{});
    }
    void capture(const QString& firma)
    {
        table->insert();
        table->setValue(col::FIRMENBEZ1, firma);
        ASSERT_EQ(table->post().failed, 0);
    }
    // What the table holds, asked on an attachment of its own.
    int storedRows()
    {
        connect();
        AddressTable view;
        view.open(database, AddressTable::Rows::NewOnly);
        const int rows = view.storedRowCount();
        view.close();
        database.close();
        return rows;
    }
    // Another program at work between two runs, on its own attachment. The
    // database named another way stands for it: this process counts its
    // transactions apart, as it cannot count another program's.
    void otherProgram(const std::function<void(FirebirdAttachment&)>& work)
    {
        AttachParameters parameters;
        const QFileInfo file(folder.databasePath());
        parameters.database = file.absolutePath() + QStringLiteral("/./") + file.fileName();
        parameters.user = QString::fromLatin1(kDatabaseUser);
        parameters.password = QString::fromLatin1(kDatabasePassword);
        FirebirdAttachment other(parameters);
        work(other);
    }

    test::DataFolder folder;
    AddressDatabase database;
    std::unique_ptr<AddressTable> table;
    int lastNumber = kRows;
};

TEST_F(RememberedRowCountTest, CountRememberedIsThereAtTheNextOpenAndStaysExact)
{
    const RowCountMark first = countedRun();
    EXPECT_EQ(first.rows, kRows);

    // Nothing happened in between: the count is there before the event
    // loop ran once, and a run that only looks leaves the same count.
    ASSERT_TRUE(openRun(first));
    EXPECT_EQ(table->expectedRowCount(), kRows);
    EXPECT_TRUE(table->isLearning());
    table->row(table->rowCount() - 1);
    const std::optional<RowCountMark> second = closeRun();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->rows, kRows);

    ASSERT_TRUE(openRun(second));
    EXPECT_EQ(table->expectedRowCount(), kRows);
}

// Whatever another program did between two runs, even only reading, moves
// the database on: the count is not taken over but counted afresh.
TEST_F(RememberedRowCountTest, AnotherProgramBetweenRunsMeansCountingAfresh)
{
    const auto run = [](const QString& sql) {
        return [sql](FirebirdAttachment& other) {
            FirebirdTransaction transaction(other, sql.isEmpty() ? FirebirdTransaction::Access::Read
                                                                 : FirebirdTransaction::Access::Write);
            if (!sql.isEmpty())
                transaction.executeImmediate(sql);
            transaction.commit();
        };
    };
    const struct {
        const char* what;
        QString sql;
        int rowsAfter;
    } cases[] = {
        {"row added", QStringLiteral("INSERT INTO Addressen (DATENSATZNR) VALUES (99999)"), kRows + 1},
        {"row deleted", QStringLiteral("DELETE FROM Addressen WHERE DATENSATZNR = 7"), kRows - 1},
        {"only read", QString(), kRows},
    };
    RowCountMark mark = countedRun();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = storedRows();
        otherProgram(run(c.sql));
        const int expected = before + c.rowsAfter - kRows;
        EXPECT_FALSE(openRun(mark));
        EXPECT_EQ(waitForCount(), expected);
        const std::optional<RowCountMark> next = closeRun();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->rows, expected);
        mark = *next;
    }
}

// The view's own changes move the count it leaves, and the next run takes
// it over: it must be what the table holds.
TEST_F(RememberedRowCountTest, OwnChangesFollowTheCountToTheNextRun)
{
    const struct {
        const char* what;
        std::function<void(RememberedRowCountTest&)> change;
    } cases[] = {
        {"captures", [](RememberedRowCountTest& t) { t.capture(QStringLiteral("neu 1")); t.capture(QStringLiteral("neu 2")); }},
        {"deleted row", [](RememberedRowCountTest& t) { t.table->setCurrentIndex(3); ASSERT_EQ(t.table->remove().failed, 0); }},
        {"captured and deleted", [](RememberedRowCountTest& t) { t.capture(QStringLiteral("kurz")); ASSERT_EQ(t.table->remove().failed, 0); }},
        {"edited", [](RememberedRowCountTest& t) { t.table->edit(); t.table->setValue(col::ORT, QStringLiteral("Bonn")); ASSERT_EQ(t.table->post().failed, 0); }},
        {"duplicates removed", [](RememberedRowCountTest& t) {
             t.capture(QStringLiteral("F1"));
             t.capture(QStringLiteral("F2"));
             test::RecordingPrompts prompts;
             EXPECT_EQ(removeDuplicates(t.database, *t.table, prompts).deleted, 2);
         }},
        {"table cleared", [](RememberedRowCountTest& t) { EXPECT_TRUE(clearShownAddresses(t.database, *t.table).failure.isEmpty()); }},
        {"all rows deleted", [](RememberedRowCountTest& t) { EXPECT_TRUE(deleteAllAddresses(t.database, *t.table).isEmpty()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RowCountMark start = countedRun();
        ASSERT_TRUE(openRun(start));
        c.change(*this);
        const std::optional<RowCountMark> left = closeRun();
        ASSERT_TRUE(left);
        EXPECT_EQ(left->rows, storedRows());
        ASSERT_TRUE(openRun(left));
        EXPECT_EQ(table->expectedRowCount(), left->rows);
        table.reset();
        database.close();
        // The next case starts from the full table again.
        connect();
        test::execSql(database, QStringLiteral("DELETE FROM Addressen"));
        test::execSql(database, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE i INTEGER = %1; BEGIN WHILE (i > 0) DO BEGIN "
            "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:i, 'F' || :i); i = i - 1; END END")
                                    .arg(kRows));
        database.close();
    }
}

// Another program's transaction begun before the window read the order and
// committed after: the order read does not hold its row, and nothing that
// came after its start shows it. No count is left that could miss it.
TEST_F(RememberedRowCountTest, TransactionOfAnotherProgramActiveAtOpeningLeavesNoCount)
{
    otherProgram([this](FirebirdAttachment& other) {
        FirebirdTransaction transaction(other, FirebirdTransaction::Access::Write);
        transaction.executeImmediate(QStringLiteral("INSERT INTO Addressen (DATENSATZNR) VALUES (77777)"));
        EXPECT_FALSE(openRun(std::nullopt));
        transaction.commit();
        EXPECT_GE(waitForCount(), kRows);
        for (int turns = 0; table->isLearning() && turns < 1000000; ++turns)
            QCoreApplication::processEvents();
        EXPECT_FALSE(closeRun());
    });
    EXPECT_EQ(storedRows(), kRows + 1);
}

// Rows written past the view (here on the program's own connection, as a
// part that does not tell the view would) leave no count to remember.
TEST_F(RememberedRowCountTest, WritesPastTheViewGiveUpTheCount)
{
    const RowCountMark start = countedRun();
    ASSERT_TRUE(openRun(start));
    test::execSql(database, QStringLiteral("INSERT INTO Addressen (DATENSATZNR) VALUES (88888)"));
    EXPECT_FALSE(closeRun());
}

// A capture while the order is still read, before any count is there: the
// count left holds it.
TEST_F(RememberedRowCountTest, CaptureBeforeTheCountIsCountedOnce)
{
    EXPECT_FALSE(openRun(std::nullopt));
    capture(QStringLiteral("früh"));
    EXPECT_EQ(waitForCount(), kRows + 1);
    const std::optional<RowCountMark> left = closeRun();
    if (left)
        EXPECT_EQ(left->rows, kRows + 1);
}

class RowCountFileTest : public ::testing::Test {
protected:
    void writeText(const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QByteArray text()
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    test::DataFolder folder;
    QString path = folder.file(QString::fromLatin1(kRowCountFileName));
    CountedDatabase database{QStringLiteral("/daten/AdrData.FDB"), QStringLiteral("60000.1234")};
};

TEST_F(RowCountFileTest, ReadsBackWhatWasWrittenForTheSameDatabaseOnly)
{
    const RowCountMark mark{10'000'000, DatabaseMoment{123456, 17, 3}, 0x1234567890abcdefULL};
    ASSERT_TRUE(RememberedRowCount(path, database).write(mark));
    EXPECT_EQ(RememberedRowCount(path, database).read(), mark);
    EXPECT_FALSE(RememberedRowCount(path, {database.name + QStringLiteral("x"), database.created}).read());
    EXPECT_FALSE(RememberedRowCount(path, {database.name, QStringLiteral("60000.1235")}).read());
    EXPECT_FALSE(RememberedRowCount(path, {database.name, QString()}).read());

    // Nothing to remember: the file goes.
    ASSERT_TRUE(RememberedRowCount(path, database).write(std::nullopt));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(RememberedRowCount(path, database).read());
}

TEST_F(RowCountFileTest, DamagedOrForeignFileIsIgnored)
{
    ASSERT_TRUE(RememberedRowCount(path, database).write(RowCountMark{42, DatabaseMoment{99, 0, 0}, 5}));
    const QByteArray good = text();
    const QByteArray damaged[] = {
        QByteArray(),
        good.left(good.size() - 1),
        good.left(good.size() / 2),
        QByteArray(good).replace("rows=42", "rows=4x"),
        QByteArray(good).replace("rows=42", "rows=-42"),
        QByteArray(good).replace("transaction=99", "transaction="),
        QByteArray(good).replace("Kolvara row count 1", "Kolvara row count 2"),
        good + "extra=1\n",
        QByteArray("[KOLVARA]\nDatensatzNr=5\n"),
        QByteArray(20000, 'x'),
        QByteArray("\xff\xfe\x00\x01", 4),
    };
    for (const QByteArray& content : damaged) {
        SCOPED_TRACE(content.left(80).toStdString());
        writeText(content);
        EXPECT_FALSE(RememberedRowCount(path, database).read());
    }
}

}  // namespace
}  // namespace kolvara
