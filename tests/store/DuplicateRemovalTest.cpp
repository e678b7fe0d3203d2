/*
 * Tests duplicate removal on the address table. findDuplicateGroups lists groups of records that
 * are equal in the compared columns. runDuplicatePass deletes one record from each group, the one
 * with the highest DATENSATZNR, and returns the count. runDuplicateSearch asks first, repeats
 * passes, reloads the table view and reports through the prompts. The fixture opens a store in a
 * fresh data folder and fills it with plain SQL. stored() reads the database and viewed() reads
 * the loaded table, so comparing them shows whether the view was refreshed.
 */
#include "store/DuplicateRemoval.h"

#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressColumns.h"
#include "tests/store/RecordingPrompts.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

#include <QMap>

namespace kolvara {
namespace {

using test::RecordingPrompts;

// Recorded prompt texts begin with a mark: ? for the question asked before any change, i for the
// closing notice; a failure begins with !.
const QString kQuestion = QStringLiteral("? Wollen Sie die Doublettensuche starten und die Doubletten entfernen?");
const QString kDone = QStringLiteral("i Doubletten wurden entfernt!");

class DuplicateRemovalTest : public ::testing::Test {
protected:
    // A record of company firma; extra columns as given.
    void add(int number, const QString& firma, const QMap<int, QString>& extra = {})
    {
        // Every record also gets ORT Ulm; all other columns stay NULL unless given in extra.
        QStringList names{QStringLiteral("DATENSATZNR"), QStringLiteral("FIRMENBEZ1"), QStringLiteral("ORT")};
        QStringList values{QString::number(number), quoted(firma), quoted(QStringLiteral("Ulm"))};
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            names << columnName(it.key());
            values << quoted(it.value());
        }
        test::execSql(*store.database, QStringLiteral("INSERT INTO Addressen (%1) VALUES (%2)")
                                           .arg(names.join(u','), values.join(u',')));
    }
    // count equal records of company firma, numbered from first on.
    void addMany(int count, int first, const QString& firma)
    {
        // Inserts count records in one server-side block, numbered first to first + count - 1; for
        // example, count 103 and first 1 gives 1 to 103.
        test::execSql(*store.database,
                      QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                     "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (%2 + :I, %3); "
                                     "I = I + 1; END END")
                          .arg(count).arg(first).arg(quoted(firma)));
    }
    // Doubles embedded single quotes and wraps the text in quotes. An empty QString becomes '', an
    // empty text rather than NULL, which the group E case relies on.
    static QString quoted(QString text) { return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\''; }

    // Record numbers and companies as the database holds them.
    QStringList stored()
    {
        QStringList rows;
        // The expected lists are ordered by record number, so they rely on rows coming back in
        // that order.
        for (const QVariantList& row : test::databaseRows(*store.database))
            rows << row[col::DATENSATZNR].toString() + u' ' + row[col::FIRMENBEZ1].toString();
        return rows;
    }
    QStringList viewed()
    {
        QStringList rows;
        // The table model changes only on reload, so matching stored() shows that the search
        // refreshed it.
        for (int i = 0; i < store.table->rowCount(); ++i)
            rows << store.table->row(i).text(col::DATENSATZNR) + u' ' + store.table->row(i).text(col::FIRMENBEZ1);
        return rows;
    }
    DuplicateRemovalResult run(RecordingPrompts& prompts)
    {
        return runDuplicateSearch(*store.database, *store.table, prompts);
    }
    // Makes the table model take in rows inserted directly with SQL before a search runs.
    void reopen() { store.table->reload(); }

    test::DataFolder folder;
    // Declared after folder so the folder exists when the store opens in it.
    test::OpenStore store{folder};
};

TEST_F(DuplicateRemovalTest, EachPassTakesTheNewestOfAGroupUntilTheOldestIsLeft)
{
    // Group A holds 4, 9 and 12: the first pass deletes 12, the second deletes 9, and the third
    // finds no group and returns 0.
    for (int number : {12, 4, 9})
        add(number, QStringLiteral("A"));
    add(5, QStringLiteral("B"));
    EXPECT_EQ(runDuplicatePass(store.database->attachment()), 1);
    EXPECT_EQ(stored(), (QStringList{"4 A", "5 B", "9 A"}));
    EXPECT_EQ(runDuplicatePass(store.database->attachment()), 1);
    EXPECT_EQ(stored(), (QStringList{"4 A", "5 B"}));
    EXPECT_EQ(runDuplicatePass(store.database->attachment()), 0);

    for (int number : {12, 9})
        add(number, QStringLiteral("A"));
    reopen();
    RecordingPrompts prompts(true);
    // With 12 and 9 back, the run takes three passes: two delete one record each, and the third
    // deletes nothing, which ends the run as complete.
    const DuplicateRemovalResult result = run(prompts);
    EXPECT_EQ(prompts.seen, (QStringList{kQuestion, kDone}));
    EXPECT_EQ(result.passes, 3);
    EXPECT_EQ(result.deleted, 2);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(stored(), (QStringList{"4 A", "5 B"}));
    EXPECT_EQ(viewed(), stored());
}

TEST_F(DuplicateRemovalTest, OnlyTheComparedColumnsDecide)
{
    // Differ only where nothing is compared: duplicates.
    add(1, QStringLiteral("A"), {{col::INFO, QStringLiteral("eins")}, {col::ANREDE_AP1, QStringLiteral("Herr")}});
    add(2, QStringLiteral("A"), {{col::INFO, QStringLiteral("zwei")}, {col::TITEL_AP1, QStringLiteral("Dr.")},
                                 {col::ANSPRECHPARTNER2, QStringLiteral("Eva Muster")}});
    // Gives each record a different UEBERNAHMEDAT built from its number, another column that is
    // not compared.
    test::execSql(*store.database, QStringLiteral("UPDATE Addressen SET UEBERNAHMEDAT = '2024-01-0' || DATENSATZNR"));
    // Differ in contact person 1 or in a group mark: not duplicates.
    add(3, QStringLiteral("B"), {{col::ANSPRECHPARTNER1, QStringLiteral("Hans Beispiel")}});
    add(4, QStringLiteral("B"), {{col::ANSPRECHPARTNER1, QStringLiteral("Eva Muster")}});
    add(5, QStringLiteral("C"), {{col::ADRGRPZEICHEN2, QStringLiteral("x")}});
    add(6, QStringLiteral("C"));
    // Compared as the database compares: trailing blanks do not count, an
    // empty text is not NULL.
    add(7, QStringLiteral("D"), {{col::STRASSE, QStringLiteral("Weg 1")}});
    // Trailing blanks are ignored by the database comparison, so 7 and 8 form a group; 9 has an
    // empty TELEFON and 10 has NULL, so they do not.
    add(8, QStringLiteral("D"), {{col::STRASSE, QStringLiteral("Weg 1  ")}});
    add(9, QStringLiteral("E"), {{col::TELEFON, QString()}});
    add(10, QStringLiteral("E"));

    const std::vector<DuplicateGroup> groups = findDuplicateGroups(store.database->attachment());
    ASSERT_EQ(groups.size(), 2u);
    // Numbers are optional, since a record number may be NULL; here both groups and their members
    // come in ascending order.
    EXPECT_EQ(groups[0].numbers, (QList<std::optional<int>>{1, 2}));
    EXPECT_EQ(groups[1].numbers, (QList<std::optional<int>>{7, 8}));

    RecordingPrompts prompts(true);
    EXPECT_EQ(run(prompts).deleted, 2);
    // The higher number of each group goes: 2 and 8.
    EXPECT_EQ(stored(), (QStringList{"1 A", "3 B", "4 B", "5 C", "6 C", "7 D", "9 E", "10 E"}));
}

TEST_F(DuplicateRemovalTest, RepeatedRecordNumbersCostNoRecordBeyondOnePerGroupAndPass)
{
    add(7, QStringLiteral("A"));
    add(8, QStringLiteral("A"));
    // The expected result keeps 8 fremd, so the pass must delete only the group member and not
    // every record with that number.
    add(8, QStringLiteral("fremd"));  // shares the number of group A's newest
    add(3, QStringLiteral("B"));
    // Group B's two members share number 3, and only one of them is deleted.
    add(3, QStringLiteral("B"));      // two members with the same number
    EXPECT_EQ(runDuplicatePass(store.database->attachment()), 2);
    EXPECT_EQ(stored(), (QStringList{"3 B", "7 A", "8 fremd"}));
    EXPECT_EQ(runDuplicatePass(store.database->attachment()), 0);
}

TEST_F(DuplicateRemovalTest, ARunStopsAfter101PassesWithoutAMessage)
{
    // 103 equal records need 102 deletions, one per pass; the run stops at 101 passes with
    // complete false, no closing notice and records 1 and 2 left.
    addMany(103, 1, QStringLiteral("A"));
    reopen();
    RecordingPrompts first(true);
    const DuplicateRemovalResult result = run(first);
    EXPECT_EQ(first.seen, QStringList{kQuestion});
    EXPECT_EQ(result.passes, 101);
    EXPECT_EQ(result.deleted, 101);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(stored(), (QStringList{"1 A", "2 A"}));
    EXPECT_EQ(viewed(), stored());

    RecordingPrompts second(true);
    // A second run removes the last duplicate and finishes, so the notice appears this time.
    EXPECT_EQ(run(second).deleted, 1);
    EXPECT_EQ(second.seen, (QStringList{kQuestion, kDone}));
}

TEST_F(DuplicateRemovalTest, ThousandsOfGroupsGoInOnePass)
{
    // Numbers 0 to 3199 with company F plus the number mod 1600, so records i and i + 1600 share a
    // company, giving 1600 pairs.
    test::execSql(*store.database,
                  QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3200) DO BEGIN "
                                 "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:I, 'F' || MOD(:I, 1600)); "
                                 "I = I + 1; END END"));
    EXPECT_EQ(findDuplicateGroups(store.database->attachment()).size(), 1600u);
    // One pass removes the higher record of each pair and leaves 0 to 1599.
    EXPECT_EQ(runDuplicatePass(store.database->attachment()), 1600);
    const QStringList left = stored();
    ASSERT_EQ(left.size(), 1600);
    EXPECT_EQ(left.first(), QStringLiteral("0 F0"));
    EXPECT_EQ(left.last(), QStringLiteral("1599 F1599"));
}

TEST_F(DuplicateRemovalTest, NoChangesNothingAndATableWithoutDuplicatesSaysSoAllTheSame)
{
    add(1, QStringLiteral("A"));
    add(2, QStringLiteral("A"));
    RecordingPrompts no(false);
    // Answering no ends the run before any pass and leaves the data unchanged.
    EXPECT_EQ(run(no).passes, 0);
    EXPECT_EQ(no.seen, QStringList{kQuestion});
    EXPECT_EQ(stored(), (QStringList{"1 A", "2 A"}));

    // With only record 1 of A left there are no duplicates; the run still makes one pass, deletes
    // nothing and shows the notice.
    test::execSql(*store.database, QStringLiteral("DELETE FROM Addressen WHERE DATENSATZNR = 2"));
    RecordingPrompts yes(true);
    const DuplicateRemovalResult result = run(yes);
    EXPECT_EQ(yes.seen, (QStringList{kQuestion, kDone}));
    EXPECT_EQ(result.passes, 1);
    EXPECT_EQ(result.deleted, 0);
}

TEST_F(DuplicateRemovalTest, RefusedDeletionEndsTheRunAndKeepsThatPassWhole)
{
    add(1, QStringLiteral("A"));
    add(2, QStringLiteral("A"));
    add(3, QStringLiteral("B"));
    add(4, QStringLiteral("B"));
    // Another program holds record 4 in a change it has not committed.
    AddressDatabase other;
    ASSERT_TRUE(other.connectLocal(folder.path()).connected);
    FirebirdTransaction holding(other.attachment(), FirebirdTransaction::Access::Write);
    // A second connection changes record 4 inside an open write transaction, so the pass cannot
    // delete it.
    holding.executeImmediate(QStringLiteral("UPDATE Addressen SET ORT = 'Bonn' WHERE DATENSATZNR = 4"));

    RecordingPrompts prompts(true);
    const DuplicateRemovalResult result = run(prompts);
    EXPECT_TRUE(result.failed);
    // Zero deleted, although record 2 of group A was free: the whole pass is undone when one
    // deletion fails.
    EXPECT_EQ(result.deleted, 0);
    ASSERT_EQ(prompts.seen.size(), 2);
    EXPECT_TRUE(prompts.seen[1].startsWith(
        QStringLiteral("! Die Doubletten konnten nicht entfernt werden!\r\nFehlermeldung: ")))
        << prompts.seen[1].toStdString();
    // Rolling back frees record 4; all four records are still there.
    holding.rollback();
    EXPECT_EQ(stored(), (QStringList{"1 A", "2 A", "3 B", "4 B"}));
}

}  // namespace
}  // namespace kolvara
