// The view that shows its first screenful at once and learns the rest of the
// row order while it is in use (AddressTable::Rows::AllLearntLater), on a
// real embedded database of a few thousand rows.

#include "store/AddressColumns.h"
#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "store/AddressTableModel.h"
#include "store/StoreError.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <thread>
#include <optional>
#include <vector>

namespace kolvara {
namespace {

// Enough rows that the first screenful is a small part of them and the
// rest comes in several steps.
constexpr int kRows = 3000;

// The event loop learning runs in (the store tests have none of their own).
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "store_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

class RowOrderLearningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        const ConnectResult result = database.connectLocal(folder.path());
        ASSERT_TRUE(result.connected) << result.messages.join(u'\n').toStdString();
        // Stored from the highest number down, so the table's own order is
        // not the view's; two rows without a number and one number twice.
        test::execSql(database, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE i INTEGER = %1; BEGIN WHILE (i > 0) DO BEGIN "
            "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:i, 'F' || :i); i = i - 1; END END")
                                    .arg(kRows - 3));
        test::execSql(database, QStringLiteral("INSERT INTO Addressen (FIRMENBEZ1) VALUES ('ohne 1')"));
        test::execSql(database, QStringLiteral("INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (500, 'F500b')"));
        test::execSql(database, QStringLiteral("INSERT INTO Addressen (FIRMENBEZ1) VALUES ('ohne 2')"));
        table = openTable(AddressTable::Rows::AllLearntLater);
        table->setNumberingRule([this] { return ++lastNumber; });
        tester = std::make_unique<QAbstractItemModelTester>(&model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override
    {
        tester.reset();
        m_model.reset();
        table.reset();
        database.close();
    }

    std::unique_ptr<AddressTable> openTable(AddressTable::Rows rows)
    {
        auto opened = std::make_unique<AddressTable>();
        opened->open(database, rows);
        return opened;
    }
    AddressTableModel& model()
    {
        if (!m_model)
            m_model = std::make_unique<AddressTableModel>(*table);
        return *m_model;
    }
    // Runs the event loop until the order is learnt.
    void learnInBackground()
    {
        for (int turns = 0; table->isLearning() && turns < 1000000; ++turns)
            QCoreApplication::processEvents();
        ASSERT_FALSE(table->isLearning());
    }
    static std::vector<QString> firmen(AddressTable& view)
    {
        std::vector<QString> names;
        for (int i = 0; i < view.rowCount(); ++i)
            names.push_back(view.row(i).text(col::FIRMENBEZ1));
        return names;
    }
    // The view as one read at once shows the table now.
    std::vector<QString> fullOrder() { return firmen(*openTable(AddressTable::Rows::All)); }
    void capture(const QString& firma)
    {
        table->insert();
        table->setValue(col::FIRMENBEZ1, firma);
        ASSERT_EQ(table->post().failed, 0);
    }

    test::DataFolder folder;
    AddressDatabase database;
    std::unique_ptr<AddressTable> table;
    std::unique_ptr<AddressTableModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    int lastNumber = kRows;
};

TEST_F(RowOrderLearningTest, ShowsTheFirstScreenfulAtOnceAndLearnsTheRestInViewOrder)
{
    const std::vector<QString> expected = fullOrder();
    ASSERT_EQ(expected.size(), std::size_t(kRows));
    ASSERT_TRUE(table->isLearning());
    const std::vector<QString> first = firmen(*table);
    ASSERT_GE(first.size(), std::size_t(100));
    ASSERT_LT(first.size(), std::size_t(kRows) / 2);
    EXPECT_EQ(first, std::vector<QString>(expected.begin(), expected.begin() + first.size()));
    EXPECT_EQ(table->currentIndex(), 0);
    EXPECT_EQ(model().rowCount(), table->rowCount());

    learnInBackground();
    EXPECT_EQ(firmen(*table), expected);
    EXPECT_EQ(model().rowCount(), kRows);
    EXPECT_EQ(table->rowsLearnt(), kRows);
}

// A capture, an edit and a deletion while the order is being learnt: the
// captured row ends where its number belongs (the end) and stays current,
// nothing comes twice and the deleted row does not come back.
TEST_F(RowOrderLearningTest, ChangesWhileLearningEndWhereTheyBelong)
{
    table->setCurrentIndex(5);
    table->edit();
    table->setValue(col::FIRMENBEZ1, QStringLiteral("geändert"));
    ASSERT_EQ(table->post().failed, 0);
    table->setCurrentIndex(6);
    ASSERT_EQ(table->remove().failed, 0);
    capture(QStringLiteral("erfasst"));
    EXPECT_EQ(table->currentIndex(), table->rowCount() - 1);

    learnInBackground();
    EXPECT_EQ(firmen(*table), fullOrder());
    EXPECT_EQ(table->rowCount(), kRows);  // one deleted, one captured
    EXPECT_EQ(table->currentIndex(), kRows - 1);
    EXPECT_EQ(table->value(col::FIRMENBEZ1).toString(), QStringLiteral("erfasst"));
    EXPECT_EQ(table->row(5).text(col::FIRMENBEZ1), QStringLiteral("geändert"));
}

// What needs every row waits for the order instead of working on the first
// ones: learning it at once, and the keys for clearing the rows shown.
TEST_F(RowOrderLearningTest, WhatNeedsEveryRowWaitsForTheWholeOrder)
{
    int progressCalls = 0;
    table->learnAllRows([&] { ++progressCalls; });
    EXPECT_GT(progressCalls, 0);
    EXPECT_FALSE(table->isLearning());
    EXPECT_EQ(firmen(*table), fullOrder());

    table->reload();
    ASSERT_TRUE(table->isLearning());
    EXPECT_EQ(table->shownRows().count(), kRows);
    EXPECT_FALSE(table->isLearning());
    EXPECT_EQ(table->rowCount(), kRows);
}

// The view closed while it learns (the window closed during the wait, or
// between two steps), or read afresh: learning stops, nothing is left behind,
// and a reload starts over.
TEST_F(RowOrderLearningTest, ClosingOrReloadingWhileLearningEndsTheReading)
{
    table->learnAllRows([this] {
        if (table->isOpen())
            table->close();
    });
    EXPECT_FALSE(table->isOpen());
    EXPECT_FALSE(table->isLearning());
    EXPECT_EQ(table->rowCount(), 0);

    table->open(database, AddressTable::Rows::AllLearntLater);
    QCoreApplication::processEvents();
    table->reload();
    EXPECT_TRUE(table->isLearning());
    EXPECT_LT(table->rowCount(), kRows);
    learnInBackground();
    EXPECT_EQ(firmen(*table), fullOrder());

    // Destroyed while learning, before the database closes.
    table->reload();
    ASSERT_TRUE(table->isLearning());
    tester.reset();
    m_model.reset();
    table.reset();
    QCoreApplication::processEvents();
}

// The connection attached anew while learning (a server back after going
// away): the reading goes on after the rows already learnt, none twice.
TEST_F(RowOrderLearningTest, LearningGoesOnAfterReattaching)
{
    bool reattached = false;
    table->learnAllRows([&] {
        if (reattached)
            return;
        reattached = true;
        ASSERT_TRUE(database.reattach().isEmpty());
        table->reattach(database);
    });
    ASSERT_TRUE(reattached);
    EXPECT_EQ(firmen(*table), fullOrder());
}

// The wait for the whole order ends when told to, and learning goes on in
// the background; the rows still to come are counted meanwhile (on an
// attachment of their own), so the view knows how many it will hold.
TEST_F(RowOrderLearningTest, WaitEndsWhenCancelledWhileTheRowsToComeAreCounted)
{
    test::execSql(database, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 20000; BEGIN WHILE (i > 10000) DO BEGIN "
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:i, 'F' || :i); i = i - 1; END END"));
    table->reload();
    const int rows = kRows + 10000;
    int calls = 0;
    EXPECT_FALSE(table->learnAllRowsUnlessStopped([&] {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(table->isLearning());

    int expected = -1;
    for (int wait = 0; expected < 0 && table->isLearning() && wait < 6; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        table->learnAllRowsUnlessStopped([&] {
            expected = table->expectedRowCount();
            return false;
        });
    }
    ASSERT_TRUE(table->isLearning()) << "learnt before the count came";
    EXPECT_EQ(expected, rows);
    EXPECT_LT(table->rowsLearnt(), rows);

    learnInBackground();
    EXPECT_EQ(table->rowCount(), rows);
    EXPECT_EQ(table->expectedRowCount(), rows);
    EXPECT_EQ(firmen(*table), fullOrder());
}

// A table no bigger than the first screenful is known whole at opening.
TEST_F(RowOrderLearningTest, SmallTableIsKnownAtOpening)
{
    test::execSql(database, QStringLiteral("DELETE FROM Addressen WHERE DATENSATZNR > 10 OR DATENSATZNR IS NULL"));
    table->reload();
    EXPECT_FALSE(table->isLearning());
    EXPECT_EQ(table->rowCount(), 10);
}

}  // namespace
}  // namespace kolvara
