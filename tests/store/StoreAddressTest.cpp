/*
 * Tests storeAddress, which adds a TAdresse record to an open AddressTable, gives it the next
 * number from the DatensatzNr counter in the folder's settings and writes it to the database.
 * Results are checked both in the table view and in rows read back over a separate Qt connection,
 * with reopen used where a restart matters. The failure tests require a StoreError with a German
 * message and an unchanged row count, pending list and counter. StoreRejectedTest adds a
 * RejectSwitch trigger so the database itself refuses writes.
 */
#include "store/AddressColumns.h"
#include "settings/SettingsKeys.h"
#include "store/StoreAddress.h"
#include "store/StoreError.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

namespace kolvara {
namespace {

using test::DataFolder;
using test::OpenStore;

// folder is declared before store because members are built in declaration order and OpenStore
// keeps a reference to the folder.
class StoreAddressTest : public ::testing::Test {
protected:
    // Stores a record with only the company line set; returns its number.
    int storeCompany(const QString& firma)
    {
        TAdresse adresse;
        adresse.Firmenbez1 = firma;
        storeAddress(*store.table, adresse);
        // Reads the number of the row storeAddress left current; the dereference assumes that row
        // has a number.
        return *store.table->row(store.table->currentIndex()).number();
    }
    QList<int> numbersInDatabase()
    {
        QList<int> numbers;
        for (const QVariantList& row : test::databaseRows(*store.database))
            numbers << row[col::DATENSATZNR].toInt();
        return numbers;
    }
    QList<int> numbersInView()
    {
        QList<int> numbers;
        for (int i = 0; i < store.table->rowCount(); ++i)
            numbers << *store.table->row(i).number();
        return numbers;
    }
    // The default of -1 comes back while the key is absent, which the tests use to show no number
    // was ever handed out.
    int counter() { return folder.settings().readInt(settingkeys::DatensatzNr, -1); }

    DataFolder folder;
    OpenStore store{folder};
};

TEST_F(StoreAddressTest, WritesEveryColumnAsTheRecordHoldsIt)
{
    TAdresse adresse;
    adresse.Firmenbez1 = QStringLiteral("Müller & Söhne GmbH");
    adresse.FirmenBez2 = QStringLiteral(" Niederlassung Süd ");
    adresse.FirmenBez3 = QString();
    adresse.Ansprechpartner1 = QStringLiteral("Hans Beispiel");
    adresse.Anrede_AP1 = QStringLiteral("Herr ");
    adresse.Titel_AP1 = QStringLiteral("Dr. ");
    adresse.Ansprechpartner2 = QStringLiteral("Łucja Żółć");
    adresse.Anrede_AP2 = QStringLiteral("Frau ");
    adresse.Titel_AP2 = QStringLiteral("Prof. ");
    adresse.Strasse = QStringLiteral("Hauptstraße 12");
    adresse.plz = QStringLiteral("80331");
    adresse.Ort = QStringLiteral("München");
    adresse.Land = QStringLiteral("D");
    adresse.Telefon = QStringLiteral("+49 89 1234567");
    adresse.Fax = QStringLiteral("+49 89 1234568");
    adresse.Email = QStringLiteral("info@müller.de");
    adresse.Internet = QStringLiteral("www.müller.de");
    adresse.AdrGrpzeichen1 = QStringLiteral("Messe");
    adresse.AdrGrpZeichen2 = QStringLiteral("Süd");
    // Longer than one BLOB segment, with characters outside the BMP.
    adresse.Info = QStringLiteral("Gegründet 1950 😀 ").repeated(3000);
    adresse.Datenquelle = QStringLiteral("Katalog 2024");
    // The milliseconds must survive too, because after reopen the view's value is compared as a
    // QVariant, not as text.
    const QDateTime now(QDate(2024, 5, 17), QTime(14, 33, 7, 123));

    storeAddress(*store.table, adresse, now);

    // Expected values in column order: number 1 first, the null FirmenBez3 as an empty but
    // non-null string, blanks kept as given, and the last five columns NULL.
    const QVariantList expected{1,
                                adresse.Firmenbez1,
                                adresse.FirmenBez2,
                                QString(""),
                                adresse.Ansprechpartner1,
                                adresse.Anrede_AP1,
                                adresse.Titel_AP1,
                                adresse.Ansprechpartner2,
                                adresse.Anrede_AP2,
                                adresse.Titel_AP2,
                                adresse.Strasse,
                                adresse.plz,
                                adresse.Ort,
                                adresse.Land,
                                adresse.Telefon,
                                adresse.Fax,
                                adresse.Email,
                                adresse.Internet,
                                QStringLiteral("Messe"),
                                QStringLiteral("Süd"),
                                adresse.Info,
                                QStringLiteral("Katalog 2024"),
                                now,
                                QVariant(),
                                QVariant(),
                                QVariant(),
                                QVariant(),
                                QVariant()};
    const QList<QVariantList> rows = test::databaseRows(*store.database);
    ASSERT_EQ(rows.size(), 1);
    // Both null-ness and text are compared, since toString alone cannot tell NULL from an empty
    // string; the column name is printed on failure.
    for (int c = 0; c < col::Count; ++c) {
        EXPECT_EQ(rows[0][c].isNull(), expected[c].isNull()) << columnName(c).toStdString();
        EXPECT_EQ(rows[0][c].toString(), expected[c].toString()) << columnName(c).toStdString();
    }

    // The view read back from the database holds the same.
    store.reopen();
    ASSERT_EQ(store.table->rowCount(), 1);
    // This time the view's own read path supplies the values, and they must equal the expected
    // QVariants.
    for (int c = 0; c < col::Count; ++c)
        EXPECT_EQ(store.table->row(0).value(c), expected[c]) << columnName(c).toStdString();
}

TEST_F(StoreAddressTest, InfoOfEveryLengthReadsBackUnchanged)
{
    // Around the length up to which the view reads INFO inline instead of
    // as a BLOB, in bytes of UTF-8.
    const QStringList infos{QString(""),
                            QString(250, u'a'),
                            QString(251, u'a'),
                            QString(125, u'ü'),
                            QStringLiteral("😀").repeated(62) + QStringLiteral("xy"),
                            QStringLiteral("😀").repeated(62) + QStringLiteral("xyz"),
                            QStringLiteral("Zeile 1\r\nZeile 2\tTab"),
                            QString(70000, u'ß')};
    for (const QString& info : infos) {
        TAdresse adresse;
        adresse.Info = info;
        storeAddress(*store.table, adresse);
    }
    // A row inserted through the view instead of storeAddress, and it has the highest number, so
    // it reads back last.
    store.table->insert();  // INFO stays NULL
    store.table->post();

    store.reopen();
    ASSERT_EQ(store.table->rowCount(), infos.size() + 1);
    for (int i = 0; i < infos.size(); ++i)
        EXPECT_EQ(store.table->row(i).value(col::INFO).toString(), infos[i]) << "row " << i;
    EXPECT_TRUE(store.table->row(infos.size()).isNull(col::INFO));
}

TEST_F(StoreAddressTest, NumbersGoOnFromTheCounterAcrossRestartsAndAfterItIsSetByHand)
{
    // The first store on a fresh folder takes number 1 and writes 1 back as the counter.
    EXPECT_EQ(storeCompany("A"), 1);
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(storeCompany("B"), 2);

    // Reopen rebuilds database and table, but the counter lives in the settings file, so numbering
    // goes on with 3.
    store.reopen();
    EXPECT_EQ(storeCompany("C"), 3);

    folder.settings().writeInt(settingkeys::DatensatzNr, 100);
    EXPECT_EQ(storeCompany("D"), 101);

    // Set below numbers in use: numbers repeat, and the new row takes its
    // place in number order.
    folder.settings().writeInt(settingkeys::DatensatzNr, 1);
    // Counter 1 gives 2, which is already taken; in number order 1, 2, 2, 3, 101 the new row lands
    // at index 2, after the older 2.
    EXPECT_EQ(storeCompany("E"), 2);
    EXPECT_EQ(store.table->currentIndex(), 2);
    EXPECT_EQ(numbersInView(), QList<int>({1, 2, 2, 3, 101}));
    EXPECT_EQ(numbersInDatabase(), QList<int>({1, 2, 2, 3, 101}));
    EXPECT_EQ(counter(), 2);
}

// The numbering rule runs at insert, so the cancelled row had already taken 1 and the next store
// gets 2.
TEST_F(StoreAddressTest, AnInsertThatIsCancelledStillUsesUpItsNumber)
{
    store.table->insert();
    store.table->cancel();
    EXPECT_EQ(store.table->rowCount(), 0);
    EXPECT_EQ(storeCompany("A"), 2);
}

// storeAddress does not look for an existing equal address.
TEST_F(StoreAddressTest, SameAddressTwiceGivesTwoRows)
{
    storeCompany("A");
    storeCompany("A");
    EXPECT_EQ(numbersInDatabase(), QList<int>({1, 2}));
}

TEST_F(StoreAddressTest, ValueTooLongIsRefusedBeforeANumberIsGivenOut)
{
    TAdresse adresse;
    // One character over the 200 the error message names for ORT.
    adresse.Ort = QString(201, u'x');
    try {
        storeAddress(*store.table, adresse);
        FAIL() << "stored";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Die Adresse konnte nicht gespeichert werden: Der Text für ORT ist "
                                                  "mit 201 Zeichen zu lang; die Spalte fasst höchstens 200 Zeichen."));
    }
    EXPECT_EQ(store.table->rowCount(), 0);
    EXPECT_EQ(store.table->pendingCount(), 0);
    // Still -1: the length check ran before the counter was read, so the next store gets 1.
    EXPECT_EQ(counter(), -1);
    EXPECT_EQ(storeCompany("A"), 1);
}

TEST_F(StoreAddressTest, ClosedTableIsReportedAndNothingChanges)
{
    // Default-constructed and never opened.
    AddressTable closed;
    TAdresse adresse;
    try {
        storeAddress(closed, adresse);
        FAIL() << "stored";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Die Adresse konnte nicht gespeichert werden: Die Tabelle "
                                                  "'Addressen' ist nicht geöffnet."));
    }
    EXPECT_EQ(counter(), -1);
}

// SetUp closes the view before installing the trigger and reopens it afterwards.
class StoreRejectedTest : public StoreAddressTest {
protected:
    void SetUp() override
    {
        store.table->close();
        rejecting = std::make_unique<test::RejectSwitch>(*store.database);
        store.table->open(*store.database);
    }
    std::unique_ptr<test::RejectSwitch> rejecting;
};

TEST_F(StoreRejectedTest, RowTheDatabaseRejectsIsTakenBackSoLaterStoresWork)
{
    // Stores A as number 1 before any write is refused.
    storeCompany("A");
    rejecting->set(true);
    try {
        storeCompany("B");
        FAIL() << "stored";
    } catch (const StoreError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Die Adresse konnte nicht gespeichert werden: ")));
        EXPECT_TRUE(error.message().contains(QStringLiteral("abgelehnt durch den Test"))) << error.message().toStdString();
    }
    // The refused row is gone from the view and from the pending list, yet number 2 stays used, so
    // C gets 3.
    EXPECT_EQ(numbersInView(), QList<int>({1}));
    EXPECT_EQ(store.table->pendingCount(), 0);

    rejecting->set(false);
    EXPECT_EQ(storeCompany("C"), 3);
    EXPECT_EQ(numbersInDatabase(), QList<int>({1, 3}));
}

TEST_F(StoreRejectedTest, OlderChangeThatKeepsFailingDoesNotStopTheStore)
{
    storeCompany("A");
    rejecting->set(true);
    store.table->edit();
    store.table->setValue(col::ORT, QStringLiteral("Bonn"));
    // The refused edit stays as one pending change.
    EXPECT_EQ(store.table->post().failed, 1);
    rejecting->set(false);
    // The row goes away behind the view's back: its change can never succeed.
    test::execSql(*store.database, QStringLiteral("DELETE FROM Addressen"));

    // Storing B succeeds with number 2 even though the older change is still pending and now names
    // a row that is gone.
    EXPECT_EQ(storeCompany("B"), 2);
    EXPECT_EQ(numbersInDatabase(), QList<int>({2}));
    EXPECT_EQ(store.table->pendingCount(), 1);
    EXPECT_TRUE(store.table->pendingError(0).contains(QStringLiteral("nicht mehr vorhanden")));
}

}  // namespace
}  // namespace kolvara
