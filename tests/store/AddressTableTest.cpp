/*
 * Runs AddressTable on a real embedded database from StoreFixture. The fixture stores three rows
 * through the table itself, and some tests add rows by SQL and reopen the store. Tests cover
 * opening order, rows read on demand, a view of new rows only, AddressStatements reading every row
 * with one or two readers, and post, remove and cancel. Others cover a missing column, changes
 * kept pending while a RejectSwitch makes the database refuse writes, and AddressTableModel
 * following the table.
 */
#include "store/AddressColumns.h"
#include "store/AddressStatements.h"
#include "store/AddressTableModel.h"
#include "settings/SettingsKeys.h"
#include "store/StoreError.h"
#include "store/StoreAddress.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QSignalSpy>

namespace kolvara {
namespace {

using test::DataFolder;
using test::OpenStore;

// Three stored rows, numbered 1 to 3, with FIRMENBEZ1 "A", "B", "C".
class AddressTableTest : public ::testing::Test {
protected:
    // Stores through the table's own insert and post, so the numbering rule gives these rows 1 to
    // 3.
    void SetUp() override
    {
        for (const char* firma : {"A", "B", "C"}) {
            table().insert();
            table().setValue(col::FIRMENBEZ1, QString::fromLatin1(firma));
            table().post();
        }
    }
    AddressTable& table() { return *store.table; }
    // Reads one column either from the database or from the view's rows. Comparing the two shows
    // whether a change reached storage or stayed in the view.
    QStringList column(int c, bool fromDatabase)
    {
        QStringList values;
        if (fromDatabase) {
            for (const QVariantList& row : test::databaseRows(*store.database))
                values << row[c].toString();
        } else {
            for (int i = 0; i < table().rowCount(); ++i)
                values << table().row(i).text(c);
        }
        return values;
    }
    // Leaves the table in the edit state; a later post, cancel or move to another row ends it.
    void editCurrent(int c, const QString& value)
    {
        table().edit();
        table().setValue(c, value);
    }

    // Declared before store, so the folder is built first and destroyed last; store is constructed
    // from it.
    DataFolder folder;
    OpenStore store{folder};
};

TEST_F(AddressTableTest, OpensInRecordNumberOrderWhateverOrderRowsWereStoredIn)
{
    // This row bypasses the table, so it shows only after reopen.
    test::execSql(*store.database,
                  QStringLiteral("INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (2, 'später, kleiner')"));
    store.reopen();
    // The late row numbered 2 sits among the 2s, not at the end, and the table opens on index 0 in
    // Browse.
    EXPECT_EQ(column(col::DATENSATZNR, false), QStringList({"1", "2", "2", "3"}));
    EXPECT_EQ(table().currentIndex(), 0);
    EXPECT_EQ(table().state(), AddressTable::State::Browse);
}

// Keys and numbers come from the database in batches: rows across several
// batches, stored out of order, with numbers that take the most digits or none.
TEST_F(AddressTableTest, OpensManyRowsWithUnusualNumbersInOrder)
{
    // Stores 100 down to 4 in falling order: 97 rows, read in several batches.
    test::execSql(*store.database, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 100; BEGIN WHILE (i > 3) DO BEGIN "
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:i, 'F' || :i); i = i - 1; END END"));
    test::execSql(*store.database, QStringLiteral(
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (2147483647, 'F2147483647')"));
    test::execSql(*store.database, QStringLiteral(
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (-2147483648, 'F-2147483648')"));
    test::execSql(*store.database, QStringLiteral("INSERT INTO Addressen (FIRMENBEZ1) VALUES ('ohne')"));
    store.reopen();

    // The three fixture rows, the 97 from the loop, and the highest, lowest and numberless rows.
    ASSERT_EQ(table().rowCount(), 3 + 97 + 3);
    // The numberless row comes first and the lowest number second; the highest comes last.
    EXPECT_TRUE(table().row(0).isNull(col::DATENSATZNR));
    EXPECT_EQ(table().row(0).text(col::FIRMENBEZ1), u"ohne");
    EXPECT_EQ(table().row(1).text(col::DATENSATZNR), u"-2147483648");
    EXPECT_EQ(table().row(table().rowCount() - 1).text(col::FIRMENBEZ1), u"F2147483647");
    // From index 5 on, index i holds number i - 1 (index 2 holds 1), up to the row before the
    // last.
    for (int i = 5; i < table().rowCount() - 1; ++i) {
        const AddressRow& row = table().row(i);
        ASSERT_EQ(row.number().value_or(-1), i - 1);
        EXPECT_EQ(row.text(col::FIRMENBEZ1), QStringLiteral("F%1").arg(i - 1));
    }
}

// Storing without a window: the view holds only what it adds, numbered on
// after the rows it never read; the database holds them all.
TEST_F(AddressTableTest, ViewOfNewRowsOnlyReadsNoStoredRows)
{
    // A second table on the same database; its numbers come from the settings file through
    // takeNextRecordNumber.
    AddressTable newOnly;
    const SettingsFile settings = folder.settings();
    newOnly.setNumberingRule([settings] { return takeNextRecordNumber(settings); });
    // NewOnly reads no rows (rowCount 0, current -1) but still reports the 3 stored rows and their
    // highest number.
    newOnly.open(*store.database, AddressTable::Rows::NewOnly);
    EXPECT_EQ(newOnly.rowCount(), 0);
    EXPECT_EQ(newOnly.currentIndex(), -1);
    EXPECT_EQ(newOnly.storedRowCount(), 3);
    EXPECT_EQ(newOnly.highestNumber(), 3);

    newOnly.insert();
    newOnly.setValue(col::FIRMENBEZ1, QStringLiteral("D"));
    EXPECT_EQ(newOnly.post().failed, 0);
    EXPECT_EQ(newOnly.rowCount(), 1);
    // The added row gets 4, following the highest stored number.
    EXPECT_EQ(newOnly.value(col::DATENSATZNR).toInt(), 4);
    EXPECT_EQ(column(col::FIRMENBEZ1, true), QStringList({"A", "B", "C", "D"}));
    // Reloading a NewOnly view drops its added rows from the view; the database keeps D.
    EXPECT_EQ(newOnly.reload().failed, 0);
    EXPECT_EQ(newOnly.rowCount(), 0);
}

// Rows are read as they are asked for, and those read longest ago are
// dropped again: scrolling through more rows than are kept shows every row
// right, and a dropped row read again can be edited.
TEST_F(AddressTableTest, RowsAreReadWhenAskedForAndDroppedRowsComeBack)
{
    // Adds 4 to 8000 to the fixture's rows, so index i holds number i + 1. Reading them all in
    // order drops the earliest rows read.
    test::execSql(*store.database, QStringLiteral("EXECUTE BLOCK AS DECLARE n INTEGER = 4; BEGIN "
                                                  "WHILE (n <= 8000) DO BEGIN "
                                                  "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:n, 'F' || :n); "
                                                  "n = n + 1; END END"));
    store.reopen();
    ASSERT_EQ(table().rowCount(), 8000);
    for (int i = 3; i < table().rowCount(); ++i) {
        const AddressRow& row = table().row(i);
        ASSERT_EQ(row.number(), i + 1);
        ASSERT_EQ(row.text(col::FIRMENBEZ1), QStringLiteral("F%1").arg(i + 1));
    }
    // Row 0 was dropped while scrolling and is read again; its edit must reach the row that holds
    // A in the database.
    table().setCurrentIndex(0);
    editCurrent(col::ORT, QStringLiteral("Köln"));
    EXPECT_EQ(table().post().failed, 0);
    EXPECT_EQ(table().row(0).text(col::FIRMENBEZ1), QStringLiteral("A"));
    EXPECT_EQ(column(col::ORT, true).first(), QStringLiteral("Köln"));
    EXPECT_EQ(table().row(7999).text(col::FIRMENBEZ1), QStringLiteral("F8000"));
}

// All rows in number order, those without a number first, negative
// numbers in place, rows of equal number in the order they were stored;
// over many batches. With two readers, one takes the even numbers and one
// the odd, and the merge must give the same. A long INFO makes a reader go
// on from its row with another statement: wherever it is (among the rows
// without a number, among rows of equal number, last), no row is lost,
// repeated or cut.
using Readers = AddressStatements::Readers;
// Parameters: one or two readers, times the row that carries the long INFO.
class AllStoredRowsTest : public AddressTableTest,
                          public ::testing::WithParamInterface<std::tuple<Readers, const char*>> {
};

TEST_P(AllStoredRowsTest, AreReadInOnePassInNumberOrder)
{
    // B2 shares number 2 with B. The rows 1003 down to 4 each get their own INFO. Negative and
    // numberless rows are stored out of order.
    const auto [readers, longInfoRow] = GetParam();
    test::execSql(*store.database, QStringLiteral("INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (2, 'B2')"));
    test::execSql(*store.database, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE n INTEGER = 1003; BEGIN WHILE (n >= 4) DO BEGIN "
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1, INFO) VALUES (:n, 'F' || :n, 'kurz ' || :n); "
        "n = n - 1; END END"));
    for (const char* row : {"(-2, 'M2')", "(NULL, 'ohne')", "(-3, 'M3')", "(NULL, 'ohne2')"})
        test::execSql(*store.database, QStringLiteral("INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES ")
                                           + QString::fromLatin1(row));
    // 3000 characters of ä, placed by SQL on the row the parameter names.
    const QString longInfo(3000, u'ä');
    test::execSql(*store.database, QStringLiteral("UPDATE Addressen SET INFO = '%1' WHERE FIRMENBEZ1 = '%2'")
                                       .arg(longInfo, QString::fromLatin1(longInfoRow)));
    QStringList seen;
    QString infoSeen;
    // Reads through AddressStatements on the attachment directly, not through the table.
    AddressStatements(store.database->attachment()).forEachRow([&](const AddressRow& row) {
        seen << row.text(col::DATENSATZNR) + u':' + row.text(col::FIRMENBEZ1);
        // Every other row above 3 must carry its own short INFO, so a reader that mixed up rows
        // fails here.
        if (row.text(col::FIRMENBEZ1) == QLatin1StringView(longInfoRow))
            infoSeen = row.text(col::INFO);
        else if (row.number() > 3)
            ASSERT_EQ(row.text(col::INFO), QStringLiteral("kurz %1").arg(*row.number()));
    }, readers);
    // Numberless rows come first in the order stored (ohne before ohne2), then -3 before -2, and
    // equal numbers in the order stored (B before B2).
    QStringList expected{":ohne", ":ohne2", "-3:M3", "-2:M2", "1:A", "2:B", "2:B2", "3:C"};
    for (int n = 4; n <= 1003; ++n)
        expected << QStringLiteral("%1:F%1").arg(n);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(infoSeen, longInfo);
}

INSTANTIATE_TEST_SUITE_P(Readers, AllStoredRowsTest,
                         ::testing::Combine(::testing::Values(Readers::One, Readers::Two),
                                            ::testing::Values("ohne2", "B2", "F1003")),
                         [](const auto& info) {
                             // Names each case like "TwoLongInfoInB2".
                             return std::string(std::get<0>(info.param) == Readers::One ? "One" : "Two")
                                 + "LongInfoIn" + std::get<1>(info.param);
                         });

// The view's own pass gives what the database holds, in number order.
TEST_F(AddressTableTest, AllStoredRowsAreReadInOnePassInNumberOrder)
{
    QStringList seen;
    // The table's own pass gives the fixture rows in number order.
    table().forEachStoredRow([&](const AddressRow& row) { seen << row.text(col::FIRMENBEZ1); });
    EXPECT_EQ(seen, QStringList({"A", "B", "C"}));
}

TEST_F(AddressTableTest, PostWritesTheRowAtOnce)
{
    table().setCurrentIndex(1);
    editCurrent(col::ORT, QStringLiteral("Köln"));
    // The row is written at once: applied is 1 and nothing stays pending.
    const ApplyResult result = table().post();
    EXPECT_EQ(result.applied, 1);
    EXPECT_EQ(column(col::ORT, true), QStringList({"", "Köln", ""}));
    EXPECT_EQ(table().pendingCount(), 0);

    // Changed again: written again, through the same row key.
    editCurrent(col::ORT, QStringLiteral("Bonn"));
    table().post();
    EXPECT_EQ(column(col::ORT, true), QStringList({"", "Bonn", ""}));
}

TEST_F(AddressTableTest, MovingAwayFromAnEditedRowPostsIt)
{
    // Moving to another row posts the pending edit and returns the table to Browse.
    table().setCurrentIndex(0);
    editCurrent(col::FAX, QStringLiteral("0221 1"));
    table().setCurrentIndex(2);
    EXPECT_EQ(table().state(), AddressTable::State::Browse);
    EXPECT_EQ(column(col::FAX, true), QStringList({"0221 1", "", ""}));
}

TEST_F(AddressTableTest, DeleteRemovesTheRowFromTheDatabaseAtOnce)
{
    table().setCurrentIndex(1);
    // Removing index 1 of 3 keeps the current index at 1 (now C). Removing the last row moves to
    // 0, removing the only row leaves -1, and removing from an empty table applies nothing.
    EXPECT_EQ(table().remove().applied, 1);
    EXPECT_EQ(column(col::FIRMENBEZ1, true), QStringList({"A", "C"}));
    EXPECT_EQ(table().currentIndex(), 1);

    table().remove();
    EXPECT_EQ(table().currentIndex(), 0);
    table().remove();
    EXPECT_EQ(table().currentIndex(), -1);
    EXPECT_TRUE(column(col::FIRMENBEZ1, true).isEmpty());
    EXPECT_EQ(table().remove().applied, 0);
}

TEST_F(AddressTableTest, CancelRestoresTheEditAndWritesNothing)
{
    table().setCurrentIndex(0);
    editCurrent(col::FIRMENBEZ1, QStringLiteral("geändert"));
    EXPECT_EQ(table().row(0).text(col::FIRMENBEZ1), QStringLiteral("geändert"));
    // Cancel restores the view's old value; the database never held the edit.
    table().cancel();
    EXPECT_EQ(column(col::FIRMENBEZ1, false), QStringList({"A", "B", "C"}));
    EXPECT_EQ(column(col::FIRMENBEZ1, true), QStringList({"A", "B", "C"}));
}

TEST(AddressTableEmpty, EditingOnAnEmptyTableStoresANewNumberedRow)
{
    DataFolder folder;
    OpenStore store(folder);
    // edit on an empty table switches to Insert. The stored row gets number 1 and no
    // UEBERNAHMEDAT.
    store.table->edit();
    EXPECT_EQ(store.table->state(), AddressTable::State::Insert);
    store.table->post();
    const QList<QVariantList> rows = test::databaseRows(*store.database);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][col::DATENSATZNR].toInt(), 1);
    EXPECT_TRUE(rows[0][col::UEBERNAHMEDAT].isNull());
}

TEST(AddressTableOpen, TableWithoutAColumnIsReportedAndStaysClosed)
{
    DataFolder folder;
    OpenStore store(folder);
    // The table is closed before the column is dropped, then opened again.
    store.table->close();
    test::execSql(*store.database, QStringLiteral("ALTER TABLE Addressen DROP HAUSNUMMER"));
    try {
        store.table->open(*store.database);
        FAIL() << "opened";
    } catch (const StoreError& error) {
        // The German message starts with a fixed header and names the missing column. The table
        // stays closed with no rows.
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("Die Tabelle 'Addressen' konnte nicht geöffnet werden!\r\nFehlermeldung: ")));
        EXPECT_TRUE(error.message().contains(QStringLiteral("HAUSNUMMER"))) << error.message().toStdString();
    }
    EXPECT_FALSE(store.table->isOpen());
    EXPECT_EQ(store.table->rowCount(), 0);
}

class PendingChangesTest : public AddressTableTest {
protected:
    // The table is closed while the switch is created and opened again afterwards; set(true) then
    // makes writes fail with "abgelehnt durch den Test".
    void SetUp() override
    {
        AddressTableTest::SetUp();
        table().close();
        rejecting = std::make_unique<test::RejectSwitch>(*store.database);
        table().open(*store.database);
    }
    std::unique_ptr<test::RejectSwitch> rejecting;
};

TEST_F(PendingChangesTest, RejectedPostStaysPendingAndIsRetriedWithTheNextWrite)
{
    rejecting->set(true);
    editCurrent(col::ORT, QStringLiteral("Bonn"));
    const ApplyResult failed = table().post();
    // The refused post reports one failure naming record number 1. The view keeps Bonn as a
    // pending change, and the database keeps the old value.
    EXPECT_EQ(failed.failed, 1);
    ASSERT_EQ(failed.errors.size(), 1);
    EXPECT_TRUE(failed.errors[0].startsWith(QStringLiteral("Der Datensatz Nr. 1 konnte nicht gespeichert werden: ")))
        << failed.errors[0].toStdString();
    EXPECT_TRUE(failed.errors[0].contains(QStringLiteral("abgelehnt durch den Test")));
    EXPECT_TRUE(table().hasPendingChange(0));
    EXPECT_EQ(column(col::ORT, false), QStringList({"Bonn", "", ""}));
    EXPECT_EQ(column(col::ORT, true), QStringList({"", "", ""}));

    rejecting->set(false);
    table().setCurrentIndex(2);
    editCurrent(col::ORT, QStringLiteral("Essen"));
    // The next successful post also retries the pending change, so two rows are applied.
    EXPECT_EQ(table().post().applied, 2);
    EXPECT_EQ(table().pendingCount(), 0);
    EXPECT_EQ(column(col::ORT, true), QStringList({"Bonn", "", "Essen"}));
}

TEST_F(PendingChangesTest, ErrorLimitStopsAtTheFirstFailureOnlyWhenGiven)
{
    rejecting->set(true);
    for (int row : {0, 1}) {
        table().setCurrentIndex(row);
        editCurrent(col::PLZ, QStringLiteral("5000%1").arg(row));
        table().post();
    }
    ASSERT_EQ(table().pendingCount(), 2);
    // applyUpdates(0) stops at the first failure and -1 tries every pending change; with the
    // switch off, 0 writes both because none fails.
    EXPECT_EQ(table().applyUpdates(0).failed, 1);
    EXPECT_EQ(table().applyUpdates(-1).failed, 2);

    rejecting->set(false);
    EXPECT_EQ(table().applyUpdates(0).applied, 2);
    EXPECT_EQ(column(col::PLZ, true), QStringList({"50000", "50001", ""}));
}

TEST_F(PendingChangesTest, InsertThatFailedIsWrittenLaterAndCanThenBeEdited)
{
    rejecting->set(true);
    table().insert();
    table().setValue(col::FIRMENBEZ1, QStringLiteral("D"));
    // The refused insert is not in the database. After applyUpdates writes it, the row can be
    // edited and posted like any stored row.
    EXPECT_EQ(table().post().failed, 1);
    EXPECT_EQ(column(col::FIRMENBEZ1, true), QStringList({"A", "B", "C"}));

    rejecting->set(false);
    EXPECT_EQ(table().applyUpdates(-1).applied, 1);
    editCurrent(col::ORT, QStringLiteral("Ulm"));
    table().post();
    EXPECT_EQ(column(col::FIRMENBEZ1, true), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(column(col::ORT, true), QStringList({"", "", "", "Ulm"}));
}

TEST_F(PendingChangesTest, DeletingARowWithAPendingChangeSettlesIt)
{
    rejecting->set(true);
    // Row 4 never reaches the database; row 1 has an edit that cannot be written.
    table().insert();
    table().post();
    table().setCurrentIndex(0);
    editCurrent(col::ORT, QStringLiteral("Bonn"));
    table().post();
    ASSERT_EQ(table().pendingCount(), 2);

    // Removing row 4 (never stored) and row 1 (pending edit) leaves no pending change and no
    // failure, although the switch is still on.
    table().setCurrentIndex(3);
    table().remove();
    table().setCurrentIndex(0);
    const ApplyResult result = table().remove();
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(table().pendingCount(), 0);
    EXPECT_EQ(column(col::FIRMENBEZ1, true), QStringList({"B", "C"}));
}

TEST_F(PendingChangesTest, RevertGivesBackWhatTheDatabaseHolds)
{
    rejecting->set(true);
    table().setCurrentIndex(1);
    editCurrent(col::FIRMENBEZ1, QStringLiteral("neu"));
    table().post();
    // revertRow drops the pending change and shows B again.
    table().revertRow(1);
    EXPECT_EQ(table().pendingCount(), 0);
    EXPECT_EQ(column(col::FIRMENBEZ1, false), QStringList({"A", "B", "C"}));
}

TEST_F(PendingChangesTest, ReloadDropsChangesThatCannotBeWrittenAndSaysWhich)
{
    editCurrent(col::ORT, QStringLiteral("Bonn"));
    rejecting->set(true);
    table().post();
    rejecting->set(false);
    // The row is deleted behind the table's back, so its pending edit has no row left to update.
    test::execSql(*store.database, QStringLiteral("DELETE FROM Addressen WHERE DATENSATZNR = 1"));

    // reload reports the edit it could not write, with this exact German text, clears it and no
    // longer shows the row.
    const ApplyResult result = table().reload();
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_EQ(result.errors[0], QStringLiteral("Der Datensatz Nr. 1 konnte nicht gespeichert werden: Der Datensatz "
                                               "ist in der Datenbank nicht mehr vorhanden."));
    EXPECT_EQ(table().pendingCount(), 0);
    EXPECT_EQ(column(col::FIRMENBEZ1, false), QStringList({"B", "C"}));
}

// Messages of the qt.modeltest category, collected by the handler below.
QStringList modelTesterComplaints;

// Keeps only qt.modeltest messages; all others are dropped, not passed on to the previous handler.
void collectModelTesterComplaints(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (QLatin1StringView(context.category) == QLatin1StringView("qt.modeltest"))
        modelTesterComplaints << message;
}

TEST_F(AddressTableTest, ModelFollowsTheTableAndWritesEditsAtOnce)
{
    modelTesterComplaints.clear();
    // The scope guard puts the previous handler back even when the test ends early.
    const QtMessageHandler previous = qInstallMessageHandler(collectModelTesterComplaints);
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    AddressTableModel model(table());
    // In Warning mode the tester reports through the message log, so its complaints land in the
    // list checked at the end.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy refused(&model, &AddressTableModel::editRefused);

    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(col::UEBERNAHMEDAT, Qt::Horizontal).toString(), QStringLiteral("UEBERNAHMEDAT"));
    EXPECT_TRUE(model.setData(model.index(2, col::EMAIL), QStringLiteral("a@b.de")));
    EXPECT_EQ(column(col::EMAIL, true), QStringList({"", "", "a@b.de"}));

    // 51 characters exceed PLZ. setData returns false and editRefused fires once with a reason
    // naming PLZ. The cell stays empty and the table goes back to Browse.
    EXPECT_FALSE(model.setData(model.index(1, col::PLZ), QString(51, u'1')));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0][0].toString().contains(QStringLiteral("PLZ")));
    EXPECT_EQ(model.data(model.index(1, col::PLZ)).toString(), QString());
    EXPECT_EQ(table().state(), AddressTable::State::Browse);

    // The insert shows at once as a fourth row numbered 4; cancel removes it again.
    table().insert();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(3, col::DATENSATZNR)).toString(), QStringLiteral("4"));
    table().cancel();
    table().setCurrentIndex(0);
    table().remove();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, col::FIRMENBEZ1)).toString(), QStringLiteral("B"));
    table().reload();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(modelTesterComplaints.isEmpty()) << modelTesterComplaints.join(u'\n').toStdString();
}

}  // namespace
}  // namespace kolvara
