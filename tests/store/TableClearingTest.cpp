/*
 * Tests clearAddressTable, which asks through a prompts object whether to delete every row and, on
 * yes, empties both the database table and the view. RecordingPrompts records each text shown and
 * gives a fixed answer, so tests check exactly what the user saw. The tests cover confirmation,
 * refusal, an empty table, changes still pending, and a trigger that blocks the delete. The
 * numbering counter in the settings is not reset by clearing.
 */
#include "store/TableClearing.h"

#include "settings/SettingsKeys.h"
#include "store/AddressColumns.h"
#include "tests/store/RecordingPrompts.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

namespace kolvara {
namespace {

using test::RecordingPrompts;

// Recorded texts start with a mark: "? " for this question, "! " for the error shown in the
// refusal test.
const QString kQuestion = QStringLiteral("? Wollen Sie wirklich alle Datensätze löschen?");

class TableClearingTest : public ::testing::Test {
protected:
    // Each row goes through the view and takes a number from the counter, so addRows(5) on a fresh
    // store gives 1 to 5.
    void addRows(int count)
    {
        for (int i = 0; i < count; ++i) {
            table().insert();
            table().setValue(col::FIRMENBEZ1, QStringLiteral("Firma %1").arg(i));
            table().post();
        }
    }
    AddressTable& table() { return *store.table; }
    qsizetype storedRows() { return test::databaseRows(*store.database).size(); }
    int counter() { return folder.settings().readInt(settingkeys::DatensatzNr); }

    test::DataFolder folder;
    test::OpenStore store{folder};
};

TEST_F(TableClearingTest, YesEmptiesDatabaseAndViewAndNumberingGoesOn)
{
    addRows(5);
    RecordingPrompts prompts(true);
    EXPECT_TRUE(clearAddressTable(*store.database, table(), prompts));
    EXPECT_EQ(prompts.seen, QStringList{kQuestion});  // no message when done
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_EQ(table().currentIndex(), -1);
    EXPECT_EQ(storedRows(), 0);
    // The counter stays at 5 after clearing, so the next row added gets number 6.
    EXPECT_EQ(counter(), 5);

    addRows(1);
    EXPECT_EQ(table().row(0).number(), 6);
}

// The deleted rows' old versions are collected on a thread of its own while
// the store goes on: new rows are stored and read meanwhile, and closing
// waits for the collection.
TEST_F(TableClearingTest, StoreGoesOnWhileTheDeletedRowsAreCollected)
{
    // 5000 rows written straight into the database, past the view and the counter; reload makes
    // the view see them.
    test::execSql(*store.database, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE n INTEGER = 1; BEGIN WHILE (n <= 5000) DO BEGIN "
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1, INFO) VALUES (:n, 'F' || :n, 'Info ' || :n); "
        "n = n + 1; END END"));
    table().reload();
    RecordingPrompts prompts(true);
    ASSERT_TRUE(clearAddressTable(*store.database, table(), prompts));
    addRows(2);
    // A reload right after clearing reads only the two new rows, with no failure.
    EXPECT_EQ(table().reload().failed, 0);
    EXPECT_EQ(table().rowCount(), 2);
    // After a reopen, the view and the separate Qt read agree that only the two new rows remain.
    store.reopen();
    EXPECT_EQ(table().rowCount(), 2);
    EXPECT_EQ(storedRows(), 2);
}

TEST_F(TableClearingTest, NoOrAnEmptyTableChangesNothingAndSaysNothing)
{
    // On an empty table a yes still returns true and shows only the question.
    RecordingPrompts yes(true);
    EXPECT_TRUE(clearAddressTable(*store.database, table(), yes));
    EXPECT_EQ(yes.seen, QStringList{kQuestion});

    addRows(3);
    RecordingPrompts no(false);
    EXPECT_FALSE(clearAddressTable(*store.database, table(), no));
    EXPECT_EQ(no.seen, QStringList{kQuestion});
    EXPECT_EQ(table().rowCount(), 3);
    EXPECT_EQ(storedRows(), 3);
}

// Sets up two changes the database refused (an insert and an edit) plus a third edit never posted.
TEST_F(TableClearingTest, ChangesNotYetWrittenAreDroppedNotWrittenAfterwards)
{
    addRows(2);
    table().close();
    test::RejectSwitch rejecting(*store.database);
    table().open(*store.database);
    rejecting.set(true);
    table().insert();
    table().setValue(col::FIRMENBEZ1, QStringLiteral("abgelehnt"));
    table().post();
    table().setCurrentIndex(0);
    table().edit();
    table().setValue(col::ORT, QStringLiteral("Bonn"));
    table().post();
    ASSERT_EQ(table().pendingCount(), 2);
    rejecting.set(false);

    // One row is being edited when the table is cleared.
    table().setCurrentIndex(1);
    table().edit();
    table().setValue(col::ORT, QStringLiteral("Köln"));

    RecordingPrompts prompts(true);
    EXPECT_TRUE(clearAddressTable(*store.database, table(), prompts));
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_EQ(table().pendingCount(), 0);
    EXPECT_EQ(table().state(), AddressTable::State::Browse);
    // Applying afterwards writes nothing, so none of the dropped changes can reach the database
    // later.
    EXPECT_EQ(table().applyUpdates(-1).applied, 0);
    EXPECT_EQ(storedRows(), 0);
}

TEST_F(TableClearingTest, RefusedDeletionLeavesEveryRowAndSaysWhy)
{
    addRows(4);
    const AddressDatabase& db = *store.database;
    test::execSql(db, QStringLiteral("CREATE EXCEPTION KEEP_ROW 'Zeile geschützt'"));
    // Protects row 3 alone; the other three rows would be deletable.
    test::execSql(db, QStringLiteral("CREATE TRIGGER KEEP_THIRD FOR ADDRESSEN BEFORE DELETE AS "
                                     "BEGIN IF (OLD.DATENSATZNR = 3) THEN EXCEPTION KEEP_ROW; END"));

    RecordingPrompts prompts(true);
    EXPECT_FALSE(clearAddressTable(*store.database, table(), prompts));
    ASSERT_EQ(prompts.seen.size(), 2);
    EXPECT_TRUE(prompts.seen[1].startsWith(
        QStringLiteral("! Die Datensätze konnten nicht gelöscht werden!\r\nFehlermeldung: ")))
        << prompts.seen[1].toStdString();
    EXPECT_TRUE(prompts.seen[1].contains(QStringLiteral("Zeile geschützt")));
    // All four rows remain, so one refused row stops the whole deletion; the second prompt carries
    // the database's message.
    EXPECT_EQ(storedRows(), 4);
    EXPECT_EQ(table().rowCount(), 4);
}

}  // namespace
}  // namespace kolvara
