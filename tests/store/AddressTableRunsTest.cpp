// The view over a table whose rows it holds mostly as runs of record
// numbers: holes, numbers twice, rows without a number, more rows than are
// kept read, and changes in the middle of runs, on a real embedded database.
#include "store/AddressColumns.h"
#include "store/AddressTable.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace kolvara {
namespace {

// Rows numbered 1 to 7000 without the thousands (holes), 2500 three times,
// 6001 twice and two rows without a number: more rows than the view keeps
// read, so that scrolling through them puts rows back into runs.
class AddressTableRunsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::execSql(*store.database, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE i INTEGER = 7000; BEGIN WHILE (i > 0) DO BEGIN "
            "IF (MOD(i, 1000) <> 0) THEN INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:i, 'F' || :i); "
            "i = i - 1; END END"));
        for (const char* row : {"2500, 'F2500b'", "2500, 'F2500c'", "6001, 'F6001b'", "NULL, 'ohne 1'", "NULL, 'ohne 2'"})
            test::execSql(*store.database, QStringLiteral("INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (%1)")
                                               .arg(QString::fromLatin1(row)));
        store.reopen();
    }
    AddressTable& table() { return *store.table; }

    // "number name" of a row; "- name" without a number.
    static QString shown(const QVariant& number, const QVariant& name)
    {
        return (number.isNull() ? QStringLiteral("-") : number.toString()) + u' ' + name.toString();
    }
    // Rows of the same number in the order of their names: the order among
    // them is the engine's.
    static QStringList tiesSorted(QStringList rows)
    {
        const auto numberOf = [](const QString& row) {
            const QString n = row.section(u' ', 0, 0);
            return n == u"-" ? std::numeric_limits<qint64>::min() : n.toLongLong();
        };
        std::stable_sort(rows.begin(), rows.end(), [&](const QString& a, const QString& b) {
            return numberOf(a) != numberOf(b) ? numberOf(a) < numberOf(b) : a < b;
        });
        return rows;
    }
    QStringList inDatabase()
    {
        QStringList rows;
        for (const QVariantList& row : test::databaseRows(*store.database))
            rows << shown(row[col::DATENSATZNR], row[col::FIRMENBEZ1]);
        return tiesSorted(rows);
    }
    QString inView(int index)
    {
        const AddressRow& row = table().row(index);
        return shown(row.value(col::DATENSATZNR), row.value(col::FIRMENBEZ1));
    }
    // Every row read forwards, then backwards (the rows read first were
    // dropped again by then and are read anew).
    QStringList readForwardsAndBackwards()
    {
        QStringList forwards;
        for (int i = 0; i < table().rowCount(); ++i)
            forwards << inView(i);
        for (int i = table().rowCount() - 1; i >= 0; --i)
            EXPECT_EQ(inView(i), forwards[i]) << "row " << i;
        return forwards;
    }
    int indexOf(const QString& row)
    {
        for (int i = 0; i < table().rowCount(); ++i) {
            if (inView(i) == row)
                return i;
        }
        return -1;
    }

    test::DataFolder folder;
    test::OpenStore store{folder};
};

TEST_F(AddressTableRunsTest, EveryRowShowsItsOwnValues)
{
    const QStringList expected = inDatabase();
    ASSERT_EQ(expected.size(), 7000 - 7 + 5);
    ASSERT_EQ(table().rowCount(), expected.size());
    EXPECT_EQ(tiesSorted(readForwardsAndBackwards()), expected);
}

// A row renumbered by an edit to the number of a row not read yet, an
// insert numbered like a row in the middle of a run and a deletion in the
// middle of a run: each row still shows its own values (the one not read
// yet is read through its number, which two rows have now), and a reload
// puts the renumbered row where it belongs.
TEST_F(AddressTableRunsTest, ChangesInTheMiddleOfRunsKeepEveryRowItsOwn)
{
    // Two rows without a number, 1 to 5000 without five thousands, 2500
    // twice more: only the rows around 5001 are read for the edit.
    const int renumbered = 2 + 4995 + 2;
    table().setCurrentIndex(renumbered);
    ASSERT_EQ(inView(renumbered), QStringLiteral("5001 F5001"));
    table().edit();
    table().setValue(col::DATENSATZNR, 3500);
    ASSERT_EQ(table().post().failed, 0);
    EXPECT_EQ(inView(2 + 3497 + 2 - 1), QStringLiteral("3500 F3500"));

    table().setNumberingRule([] { return 3000 - 1; });
    table().insert();
    table().setValue(col::FIRMENBEZ1, QStringLiteral("neu"));
    ASSERT_EQ(table().post().failed, 0);
    EXPECT_EQ(inView(table().currentIndex() - 1), QStringLiteral("2999 F2999"));
    EXPECT_EQ(inView(table().currentIndex()), QStringLiteral("2999 neu"));

    table().setCurrentIndex(indexOf(QStringLiteral("1500 F1500")));
    ASSERT_EQ(table().remove().failed, 0);

    const QStringList shownRows = readForwardsAndBackwards();
    EXPECT_EQ(shownRows[renumbered], QStringLiteral("3500 F5001"));  // one row more and one less before it
    EXPECT_EQ(shownRows.count(QStringLiteral("3500 F3500")), 1);
    EXPECT_EQ(tiesSorted(shownRows), inDatabase());

    table().reload();
    EXPECT_EQ(tiesSorted(readForwardsAndBackwards()), inDatabase());
    EXPECT_EQ(std::abs(indexOf(QStringLiteral("3500 F3500")) - indexOf(QStringLiteral("3500 F5001"))), 1);
}

// Clearing what the view shows names most rows by runs of numbers: rows
// stored after the view read the order stay, in a hole or above.
TEST_F(AddressTableRunsTest, ClearingDeletesTheRowsShownAndNoRowStoredSince)
{
    const AddressTable::ShownRows shownRows = table().shownRows();
    EXPECT_EQ(shownRows.count(), table().rowCount());
    EXPECT_LT(shownRows.runs.size(), std::size_t(20));
    test::execSql(*store.database, QStringLiteral("INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (3000, 'Loch')"));
    test::execSql(*store.database, QStringLiteral("INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (9000, 'oben')"));

    EXPECT_EQ(table().deleteRowsAndForget(shownRows), 7000 - 7 + 5);
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_EQ(inDatabase(), (QStringList{"3000 Loch", "9000 oben"}));
}

}  // namespace
}  // namespace kolvara
