// The address browser of one workstation while others store into and delete
// from the same server database (a Firebird server on loopback).
#include "gui/AddressBrowser.h"
#include "store/AddressColumns.h"
#include "store/AddressTable.h"
#include "store/MaintenancePrompts.h"
#include "store/SingleValue.h"
#include "store/TableClearing.h"
#include "tests/SharedWorkstation.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <functional>

namespace kolvara::test {
namespace {

class FollowingWorkstationsTest : public LoopbackServerTest {
protected:
    QString database() const { return server.databaseName(QStringLiteral("geteilt.fdb")); }

    static QStringList firmsShown(const QAbstractItemModel& model)
    {
        QStringList firms;
        for (int row = 0; row < model.rowCount(); ++row)
            firms << model.index(row, col::FIRMENBEZ1).data().toString();
        return firms;
    }

    static void deleteElsewhere(Workstation& station, const QString& numbers)
    {
        executeCommitted(station.store().database().attachment(),
                         QStringLiteral("DELETE FROM Addressen WHERE DATENSATZNR IN (%1)").arg(numbers));
    }
};

TEST_F(FollowingWorkstationsTest, RowsStoredElsewhereAppearEveryFewSecondsAndTheCurrentRowStays)
{
    Workstation elsewhere(database());
    elsewhere.capture(QStringLiteral("Eins"));
    elsewhere.capture(QStringLiteral("Zwei"));
    Workstation here(database(), AddressTable::Rows::All);
    AddressBrowser browser(here.store().table());
    browser.show();
    here.store().table().setCurrentIndex(1);
    ASSERT_EQ(browser.L_DSCount->text(), QStringLiteral("2/2"));

    elsewhere.capture(QStringLiteral("Drei"));
    here.capture(QStringLiteral("Vier"));
    elsewhere.capture(QStringLiteral("Fünf"));

    const QAbstractItemModel& grid = *browser.DBGridEh1->model();
    QTRY_COMPARE_WITH_TIMEOUT(grid.rowCount(), 5, 4 * AddressBrowser::kFollowIntervalMs);
    EXPECT_EQ(firmsShown(grid), (QStringList{"Eins", "Zwei", "Drei", "Vier", "Fünf"}));
    EXPECT_EQ(browser.L_DSCount->text(), QStringLiteral("4/5"));
}

// Older rows deleted elsewhere (below what the regular look reads) leave the
// view when the window gets the focus, or when the grid comes to read them;
// they never show as empty rows.
TEST_F(FollowingWorkstationsTest, RowsDeletedElsewhereLeaveTheViewInsteadOfShowingEmpty)
{
    Workstation elsewhere(database());
    for (const char* firm : {"Eins", "Zwei", "Drei", "Vier", "Fünf"})
        elsewhere.capture(QString::fromUtf8(firm));
    Workstation here(database(), AddressTable::Rows::All);
    AddressTable& table = here.store().table();
    AddressBrowser browser(table);
    const QAbstractItemModel& grid = *browser.DBGridEh1->model();

    deleteElsewhere(elsewhere, QStringLiteral("1, 3"));
    browser.show();
    browser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&browser));
    EXPECT_EQ(firmsShown(grid), (QStringList{"Zwei", "Vier", "Fünf"}));
    EXPECT_EQ(browser.L_DSCount->text(), QStringLiteral("1/3"));

    // Another table: its first rows not read yet when deleted elsewhere.
    Workstation reader(database(), AddressTable::Rows::All);
    deleteElsewhere(elsewhere, QStringLiteral("2"));
    EXPECT_TRUE(reader.store().table().row(0).isNull(col::FIRMENBEZ1));
    QCoreApplication::processEvents();
    ASSERT_EQ(reader.store().table().rowCount(), 2);
    EXPECT_EQ(reader.store().table().row(0).text(col::FIRMENBEZ1), QStringLiteral("Vier"));
}

// "Tabelle löschen" deletes the rows it named in its question, even when
// others store rows and the window looks for them while the question is open.
TEST_F(FollowingWorkstationsTest, ClearingDeletesTheRowsNamedInTheQuestionWhileOthersStore)
{
    struct Prompts : MaintenancePrompts {
        std::function<void()> whileAsking;
        QString asked;
        bool confirm(const QString& question) override
        {
            asked = question;
            whileAsking();
            return true;
        }
        void inform(const QString&) override {}
        void reportError(const QString& message) override { ADD_FAILURE() << message.toStdString(); }
    } prompts;
    Workstation elsewhere(database());
    elsewhere.capture(QStringLiteral("Eins"));
    elsewhere.capture(QStringLiteral("Zwei"));
    Workstation here(database(), AddressTable::Rows::All);
    AddressTable& table = here.store().table();
    prompts.whileAsking = [&] {
        elsewhere.capture(QStringLiteral("Während der Frage"));
        EXPECT_FALSE(table.followOtherWorkstations(true));
    };

    EXPECT_TRUE(clearAddressTable(here.store().database(), table, prompts));
    EXPECT_EQ(prompts.asked, QStringLiteral("Wollen Sie wirklich alle 2 angezeigten Datensätze löschen?"));
    EXPECT_TRUE(table.followOtherWorkstations(true));
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.row(0).text(col::FIRMENBEZ1), QStringLiteral("Während der Frage"));
}

// A window over more rows than its first screenful, opened as the program
// opens it: while it learns the order, rows stored elsewhere and here come
// in, one row is deleted elsewhere; once learnt and followed it shows what a
// view read at once shows, each row once and in place.
TEST_F(FollowingWorkstationsTest, ViewLearningItsOrderEndsLikeOneReadAtOnce)
{
    Workstation elsewhere(database());
    executeCommitted(elsewhere.store().database().attachment(), QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 1000; BEGIN WHILE (i > 0) DO BEGIN "
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (-:i, 'F' || :i); i = i - 1; END END"));
    Workstation here(database(), AddressTable::Rows::AllLearntLater);
    AddressTable& table = here.store().table();
    AddressBrowser browser(table);
    ASSERT_TRUE(table.isLearning());
    EXPECT_FALSE(table.followOtherWorkstations(true));

    elsewhere.capture(QStringLiteral("Dort"));
    here.capture(QStringLiteral("Hier"));
    deleteElsewhere(elsewhere, QStringLiteral("-500"));
    QTRY_VERIFY_WITH_TIMEOUT(!table.isLearning(), 60000);
    table.followOtherWorkstations(true);

    Workstation reference(database(), AddressTable::Rows::All);
    AddressBrowser referenceBrowser(reference.store().table());
    const QStringList shown = firmsShown(*browser.DBGridEh1->model());
    // Joined, so that a difference reads as text.
    EXPECT_EQ(shown.join(u',').toStdString(), firmsShown(*referenceBrowser.DBGridEh1->model()).join(u',').toStdString());
    EXPECT_EQ(shown.size(), 1000 + 2 - 1);
    EXPECT_EQ(shown.back(), QStringLiteral("Hier"));
}

}  // namespace
}  // namespace kolvara::test
