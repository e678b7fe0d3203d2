// The transfer on real embedded databases: the local address table of a
// data folder and a target system made by the creation script's statements.
#include "transfer/AddressTransfer.h"
#include "transfer/TargetSystem.h"
#include "transfer/TransferRecords.h"

#include "tests/QtPrinters.h"
#include "tests/store/StoreFixture.h"
#include "tests/transfer/TargetFixture.h"

#include <gtest/gtest.h>

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <future>

namespace kolvara {
namespace {

using test::addRecord;

// Answers the duplicate question as told and keeps what it was asked;
// whileAsked, if set, runs before each answer.
class AnsweringQuestions : public TransferQuestions {
public:
    // The answer defaults to yes.
    explicit AnsweringQuestions(bool answer = true) : m_answer(answer) {}
    bool transferDuplicate(const QString& question) override
    {
        // The question is stored before whileAsked runs, so asked holds it even if the hook
        // changes the data.
        asked << question;
        if (whileAsked)
            whileAsked();
        return m_answer;
    }
    QStringList asked;
    std::function<void()> whileAsked;

private:
    bool m_answer;
};

class TransferTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so folder exists before store and target use it.
    TransferTest() : store(folder), target(folder.file(QStringLiteral("database.fdb"))) {}

    // Each call uses a fresh TargetSystem, and the check confirms that transferAddresses leaves it
    // closed, whatever the outcome.
    TransferOutcome transfer(TransferQuestions& questions)
    {
        TargetSystem system(target.parameters());
        TransferOutcome outcome = transferAddresses(*store.table, system, questions);
        EXPECT_FALSE(system.isOpen());
        return outcome;
    }

    // With the defaults every company gets the same address, so two calls without a street become
    // duplicates; tests pass distinct streets to avoid the question.
    int addCompany(const QString& firma, const QString& strasse = QStringLiteral("Hauptstr. 5"),
                   const QString& plz = QStringLiteral("12345"), const QString& ort = QStringLiteral("Musterstadt"))
    {
        return addRecord(*store.table,
                         {{col::FIRMENBEZ1, firma}, {col::STRASSE, strasse}, {col::PLZ, plz}, {col::ORT, ort}});
    }

    test::DataFolder folder;
    test::OpenStore store;
    test::TargetDatabase target;
};

TEST_F(TransferTest, NumbersFollowTheNumberRangeAndItIsAdvancedOnce)
{
    // Three distinct streets mean no duplicates, so no question is asked.
    addCompany(QStringLiteral("Eins"), QStringLiteral("A-Weg 1"));
    addCompany(QStringLiteral("Zwei"), QStringLiteral("B-Weg 2"));
    addCompany(QStringLiteral("Drei"), QStringLiteral("C-Weg 3"));
    AnsweringQuestions questions;
    const TransferOutcome outcome = transfer(questions);

    EXPECT_TRUE(outcome.succeeded) << outcome.message.toStdString();
    EXPECT_EQ(outcome.message, QStringLiteral("3 Datensätze wurden übertragen!"));
    EXPECT_TRUE(questions.asked.isEmpty());
    // Numbers are drawn from the range in table order, starting at 1000; NEUENR ends at 1000 + 3 =
    // 1003.
    EXPECT_EQ(target.customerNumbers(), (QList<int>{1000, 1001, 1002}));
    EXPECT_EQ(target.neueNr(), 1003);
    EXPECT_EQ(target.customerValue(1001, QStringLiteral("FIRMA1")), QStringLiteral("Zwei"));
    ASSERT_EQ(outcome.records.size(), 3);
    EXPECT_EQ(outcome.records[2].customer, 1002);
    // The local table is left alone.
    EXPECT_EQ(store.table->rowCount(), 3);
}

TEST_F(TransferTest, EveryWrittenColumnReachesTheDatabaseAndTheOthersStayEmpty)
{
    // INFO holds 5000 'ü' followed by "Ende", 5004 characters in all, with two bytes per 'ü' in
    // UTF-8.
    addRecord(*store.table, {{col::FIRMENBEZ1, QStringLiteral("Müller & Söhne GmbH")},
                             {col::FIRMENBEZ2, QStringLiteral("Werk Süd")},
                             {col::STRASSE, QStringLiteral("Große Allee")},
                             {col::HAUSNUMMER, QStringLiteral("12")},
                             {col::PLZ, QStringLiteral("80331")},
                             {col::ORT, QStringLiteral("München")},
                             {col::FAX, QStringLiteral("089 2")},
                             {col::INFO, QString(5000, u'ü') + QStringLiteral("Ende")},
                             {col::ANREDE, QStringLiteral("Herr")},
                             {col::NAME, QStringLiteral("Meier")},
                             {col::UEBERNAHMEDAT, QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53))}});
    AnsweringQuestions questions;
    ASSERT_TRUE(transfer(questions).succeeded);

    const auto value = [this](const char* column) { return target.customerValue(1000, QString::fromLatin1(column)); };
    // ANREDE is written as "Firma" although the local record says "Herr"; the local ANREDE and
    // NAME end up in ZUHAENDEN and BRIEFANR1 instead.
    EXPECT_EQ(value("ANREDE"), QStringLiteral("Firma"));
    EXPECT_EQ(value("FIRMA1"), QStringLiteral("Müller & Söhne GmbH"));
    EXPECT_EQ(value("FIRMA2"), QStringLiteral("Werk Süd"));
    EXPECT_EQ(value("FIRMA3"), QStringLiteral(""));
    // The street and the house number are joined with one space.
    EXPECT_EQ(value("STRASSE"), QStringLiteral("Große Allee 12"));
    EXPECT_EQ(value("ORT"), QStringLiteral("München"));
    EXPECT_EQ(value("LAND"), QStringLiteral("D"));
    EXPECT_EQ(value("TELEFAX"), QStringLiteral("089 2"));
    // ANREDE and NAME are joined with three spaces.
    EXPECT_EQ(value("ZUHAENDEN"), QStringLiteral("Herr   Meier"));
    EXPECT_EQ(value("BRIEFANR1"), QStringLiteral("Sehr geehrter Herr Meier,"));
    // CHAR_LENGTH counts characters, so 5004 means the text arrived whole; SUBSTRING from 5000
    // gives the last 'ü' plus "Ende".
    EXPECT_EQ(target.rows(QStringLiteral("SELECT CAST(CHAR_LENGTH(INFORMATION) AS VARCHAR(12)), "
                                         "CAST(SUBSTRING(INFORMATION FROM 5000) AS VARCHAR(10)) FROM BEDARFER")),
              (QList<QStringList>{{QStringLiteral("5004"), QStringLiteral("üEnde")}}));
    // NEUDAT comes back in Firebird's text form of a timestamp, with four fractional digits.
    EXPECT_EQ(value("NEUDAT"), QStringLiteral("2026-03-14 09:26:53.0000"));
    for (const char* one : {"SPRACHCODE", "GSNR", "BEDSTATUS", "MWSTCODE"})
        EXPECT_EQ(value(one), QStringLiteral("1")) << one;
    EXPECT_EQ(value("WAEHRCODE"), QStringLiteral("EUR"));
    // NULL, not an empty string, shows these columns are not written at all.
    for (const char* untouched : {"KREDITLIMIT", "LETZTERKONTAKT", "BEMERKUNG"})
        EXPECT_TRUE(value(untouched).isNull()) << untouched;
}

TEST_F(TransferTest, DuplicateQuestionAnsweredYesAndNo)
{
    // The lowercase street and city still match the local "Hauptstr. 5 / 12345 / Musterstadt", so
    // the first company is a duplicate.
    target.addCustomer(500, QStringLiteral("hauptstr. 5"), QStringLiteral("12345"), QStringLiteral("musterstadt"));
    const int number = addCompany(QStringLiteral("Müller GmbH"));
    addCompany(QStringLiteral("Anderswo AG"), QStringLiteral("Nebenweg 1"));

    AnsweringQuestions no(false);
    const TransferOutcome skipped = transfer(no);
    ASSERT_TRUE(skipped.succeeded) << skipped.message.toStdString();
    ASSERT_EQ(no.asked.size(), 1);
    // The question gives the local record number, the company, then the street and "PLZ Ort" on
    // their own lines, all joined by "\r\n".
    EXPECT_EQ(no.asked[0], QStringLiteral("Datensatz Nr: %1\r\nMüller GmbH\r\n\r\n\r\nHauptstr. 5\r\n12345 Musterstadt"
                                          "\r\n\r\nexistiert bereits!\r\nSoll der Datensatz übernommen werden?")
                               .arg(number));
    ASSERT_EQ(skipped.records.size(), 2);
    // A skipped record keeps its local record number as text in record.
    EXPECT_TRUE(skipped.records[0].skipped());
    EXPECT_EQ(skipped.records[0].record, QString::number(number));
    // The second line appears because one record was skipped.
    EXPECT_EQ(skipped.message, QStringLiteral("1 Datensätze wurden übertragen!\r\n1 Datensatz wurde übersprungen, "
                                              "weil das Zielsystem die Adresse schon hat."));
    // No number was drawn for the skipped record.
    EXPECT_EQ(target.customerNumbers(), (QList<int>{500, 1000}));
    // 1001 shows that only the one written record drew a number.
    EXPECT_EQ(target.neueNr(), 1001);

    AnsweringQuestions yes(true);
    // The second run asks twice: Müller still matches customer 500, and Anderswo now matches
    // customer 1000 from the first run. Both answers are yes, so they get 1001 and 1002.
    const TransferOutcome handedOver = transfer(yes);
    ASSERT_TRUE(handedOver.succeeded);
    // Both are known now: the second one from the first run.
    EXPECT_EQ(yes.asked.size(), 2);
    EXPECT_EQ(target.customerNumbers(), (QList<int>{500, 1000, 1001, 1002}));
}

TEST_F(TransferTest, RecordsOfOneRunAreKnownToTheLaterOnes)
{
    addCompany(QStringLiteral("Erste"));
    // "HAUPTSTR. 5 " differs from the first company only in case and a trailing space, yet it
    // matches that company's address, written earlier in the same run.
    addCompany(QStringLiteral("Zweite"), QStringLiteral("HAUPTSTR. 5 "));
    AnsweringQuestions no(false);
    const TransferOutcome outcome = transfer(no);
    ASSERT_TRUE(outcome.succeeded);
    EXPECT_EQ(no.asked.size(), 1);
    // With the answer no, only the first company reaches the target.
    EXPECT_EQ(target.customerCount(), 1);
}

// The records are walked once for the questions and once for writing; what
// is written is what was asked about, or nothing.
TEST_F(TransferTest, RecordsChangedWhileTheUserIsAskedAreWrittenAsTheyWereSeen)
{
    target.addCustomer(500, QStringLiteral("A-Weg 1"), QStringLiteral("12345"), QStringLiteral("Musterstadt"));
    addCompany(QStringLiteral("Eins"), QStringLiteral("A-Weg 1"));
    addCompany(QStringLiteral("Zwei"), QStringLiteral("B-Weg 2"));
    const int third = addCompany(QStringLiteral("Drei"), QStringLiteral("C-Weg 3"));
    AnsweringQuestions questions;
    // Another workstation changes, deletes and adds rows meanwhile.
    questions.whileAsked = [&] {
        // These changes bypass the table object, so only a fresh read of the database would see
        // them.
        test::execSql(*store.database, QStringLiteral("UPDATE Addressen SET FIRMENBEZ1 = 'Geändert'"));
        test::execSql(*store.database, QStringLiteral("DELETE FROM Addressen WHERE DATENSATZNR = %1").arg(third));
        test::execSql(*store.database, QStringLiteral("INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (99, 'Neu')"));
    };
    TargetSystem system(target.parameters());
    // SnapshotRecords reads the records through the store's attachment instead of through the
    // table object.
    SnapshotRecords records(store.database->attachment());
    const TransferOutcome outcome = transferAddresses(records, system, questions);

    ASSERT_TRUE(outcome.succeeded) << outcome.message.toStdString();
    EXPECT_EQ(questions.asked.size(), 1);
    // The values are those seen before the hook: "Eins" instead of "Geändert", "Drei" although its
    // row was deleted, and no row for the record inserted as 99.
    EXPECT_EQ(target.rows(QStringLiteral("SELECT FIRMA1 FROM BEDARFER WHERE BEDARFERNR >= 1000 ORDER BY BEDARFERNR")),
              (QList<QStringList>{{QStringLiteral("Eins")}, {QStringLiteral("Zwei")}, {QStringLiteral("Drei")}}));
    // The snapshot still holds the three keys of its first walk.
    EXPECT_EQ(records.keys().size(), 3u);
}

TEST_F(TransferTest, ViewThatChangesBetweenTheWalksWritesNothing)
{
    target.addCustomer(500, QStringLiteral("A-Weg 1"), QStringLiteral("12345"), QStringLiteral("Musterstadt"));
    addCompany(QStringLiteral("Eins"), QStringLiteral("A-Weg 1"));
    addCompany(QStringLiteral("Zwei"), QStringLiteral("B-Weg 2"));
    AnsweringQuestions questions;
    // A record added through the table while the question waits makes the second walk differ from
    // the first.
    questions.whileAsked = [&] { addCompany(QStringLiteral("Dazwischen"), QStringLiteral("D-Weg 4")); };
    const TransferOutcome outcome = transfer(questions);

    EXPECT_FALSE(outcome.succeeded);
    // Nothing is written, no records are reported, only customer 500 remains and the range stays
    // at 1000.
    EXPECT_TRUE(outcome.records.isEmpty());
    EXPECT_EQ(outcome.message, QStringLiteral("Die gespeicherten Datensätze haben sich während der Übertragung "
                                              "geändert.\r\nEs wurde nichts in das Zielsystem übertragen."));
    EXPECT_EQ(target.customerCount(), 1);
    EXPECT_EQ(target.neueNr(), 1000);
}

// With no records no number is drawn, yet the run counts as a success and reports 0.
TEST_F(TransferTest, EmptyTableDrawsNothing)
{
    AnsweringQuestions questions;
    const TransferOutcome outcome = transfer(questions);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.message, QStringLiteral("0 Datensätze wurden übertragen!"));
    EXPECT_EQ(target.neueNr(), 1000);
    EXPECT_EQ(target.customerCount(), 0);
}

TEST_F(TransferTest, RefusedRowWritesNothing)
{
    // The constraint makes the target refuse the second of three rows.
    target.exec(QStringLiteral("ALTER TABLE BEDARFER ADD CONSTRAINT KEIN_TEST CHECK (FIRMA1 <> 'Abgelehnt KG')"));
    addCompany(QStringLiteral("Gut GmbH"), QStringLiteral("A-Weg 1"));
    const int refused = addCompany(QStringLiteral("Abgelehnt KG"), QStringLiteral("B-Weg 2"));
    addCompany(QStringLiteral("Auch gut GmbH"), QStringLiteral("C-Weg 3"));
    AnsweringQuestions questions;
    const TransferOutcome outcome = transfer(questions);

    EXPECT_FALSE(outcome.succeeded);
    EXPECT_TRUE(outcome.records.isEmpty());
    EXPECT_TRUE(outcome.message.startsWith(
        QStringLiteral("Das Zielsystem hat den Datensatz Nr. %1 abgelehnt.\r\nFehlermeldung: ").arg(refused)))
        << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("KEIN_TEST")));
    EXPECT_TRUE(outcome.message.endsWith(QStringLiteral("Es wurde nichts in das Zielsystem übertragen.")));
    // The row before the refused one is not kept either, and the range stays at 1000, so rows and
    // range change together or not at all.
    EXPECT_EQ(target.customerCount(), 0);
    EXPECT_EQ(target.neueNr(), 1000);
}

TEST_F(TransferTest, MissingNumberRangeStopsBeforeAnything)
{
    // The range code is looked up with its case, so 'bdf' counts as missing.
    target.exec(QStringLiteral("UPDATE NR_KREIS SET NRCODE = 'bdf'"));
    addCompany(QStringLiteral("Müller GmbH"));
    target.addCustomer(500, QStringLiteral("Hauptstr. 5"), QStringLiteral("12345"), QStringLiteral("Musterstadt"));
    AnsweringQuestions questions;
    const TransferOutcome outcome = transfer(questions);

    EXPECT_FALSE(outcome.succeeded);
    // No question is asked although customer 500 matches, so the range is checked before any
    // duplicate question.
    EXPECT_TRUE(questions.asked.isEmpty());
    EXPECT_EQ(outcome.message, QStringLiteral("Im Zielsystem fehlt der Nummernkreis 'BDF' mit Unternummer 1 (Tabelle "
                                              "NR_KREIS).\r\nEs wurde nichts in das Zielsystem übertragen."));
    // The range row is left as it was, and only the customer added here exists.
    EXPECT_EQ(target.rows(QStringLiteral("SELECT NRCODE FROM NR_KREIS")), (QList<QStringList>{{QStringLiteral("bdf")}}));
    EXPECT_EQ(target.customerCount(), 1);
}

TEST_F(TransferTest, TargetThatCannotBeOpenedGivesTheTwoLineMessage)
{
    addCompany(QStringLiteral("Müller GmbH"));
    TargetParameters parameters = target.parameters();
    // The path points to a file that does not exist, so attaching fails, and the server text names
    // that file.
    parameters.database = folder.file(QStringLiteral("fehlt.fdb"));
    TargetSystem system(parameters);
    AnsweringQuestions questions;
    const TransferOutcome outcome = transferAddresses(*store.table, system, questions);
    EXPECT_FALSE(outcome.succeeded);
    const QStringList lines = outcome.message.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2) << outcome.message.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Die Verbindung zur Datenbank konnte nicht hergestellt werden!"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Fehlermeldung: ")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("fehlt.fdb"))) << lines[1].toStdString();
}

// --- the target system on its own ---

// Counts one new customer without an address and gives the rows that write
// it with this number.
CustomerRows oneCustomer(TargetSystem& system, int number)
{
    // Counts one customer with an empty address, so finish expects exactly one written row.
    system.addCustomer(u"", u"", u"");
    // The returned callable writes one row with the given number under the label "Nr. 1".
    return [number](const CustomerRowWriter& write) { write(QStringLiteral("Nr. 1"), bedarferValues(AddressRow(), number)); };
}

class TargetSystemTest : public ::testing::Test {
protected:
    TargetSystemTest() : target(dir.file(QStringLiteral("ziel.fdb"))) {}

    test::DataFolder dir;
    test::TargetDatabase target;
};

TEST_F(TargetSystemTest, CodeIsComparedWithItsCase)
{
    TargetSystem system(target.parameters());
    QString message;
    ASSERT_TRUE(system.open(&message)) << message.toStdString();
    // Number range codes are compared case-sensitively: drawing from "bdf" throws, and successive
    // draws from "BDF" give 1000 and then 1001.
    EXPECT_TRUE(system.hasNumberRange(u"BDF"));
    EXPECT_FALSE(system.hasNumberRange(u"bdf"));
    EXPECT_THROW(system.drawNumber(u"bdf"), TransferError);
    EXPECT_EQ(system.drawNumber(u"BDF"), 1000);
    EXPECT_EQ(system.drawNumber(u"BDF"), 1001);
}

TEST_F(TargetSystemTest, ConcurrentChangeOfTheNumberRangeWritesNothing)
{
    TargetSystem system(target.parameters());
    QString message;
    ASSERT_TRUE(system.open(&message)) << message.toStdString();
    const CustomerRows rows = oneCustomer(system, system.drawNumber(u"BDF"));
    // Another user draws 1000 and 1001 meanwhile.
    target.exec(QStringLiteral("UPDATE NR_KREIS SET NEUENR = 1002 WHERE NRCODE = 'BDF'"));

    // finish sees that NEUENR changed, writes nothing, leaves 1002 in place and closes the system.
    const FinishResult result = system.finish(rows);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.message, QStringLiteral("Der Nummernkreis 'BDF' wurde inzwischen von einem anderen Benutzer "
                                             "geändert.\r\nEs wurde nichts in das Zielsystem übertragen."));
    EXPECT_EQ(target.customerCount(), 0);
    EXPECT_EQ(target.neueNr(), 1002);
    EXPECT_FALSE(system.isOpen());
}

TEST_F(TargetSystemTest, NumberRangeBeingChangedIsWaitedFor)
{
    // Another user's change still open while Kolvara finishes: committed, it
    // makes the transfer write nothing; rolled back, the transfer goes on.
    for (const bool otherCommits : {true, false}) {
        TargetSystem system(target.parameters());
        QString message;
        ASSERT_TRUE(system.open(&message)) << message.toStdString();
        const CustomerRows rows = oneCustomer(system, system.drawNumber(u"BDF"));

        // A second attachment with its own transaction plays the other user.
        FirebirdAttachment other(AttachParameters{target.database(), QStringLiteral("sysdba"),
                                                  QStringLiteral("plumbtide")});
        FirebirdTransaction change(other, FirebirdTransaction::Access::Write);
        FirebirdStatement draw(other);
        // The update stays uncommitted, so its row lock blocks finish.
        draw.prepare(change, QStringLiteral("UPDATE NR_KREIS SET NEUENR = NEUENR + 5"));
        draw.execute(change);

        // finish runs on another thread because it blocks; system and rows are captured by
        // reference and outlive the future, since get() is called below.
        auto finishing = std::async(std::launch::async, [&system, &rows] { return system.finish(rows); });
        // Still running after 300 ms shows that finish waits for the lock instead of failing at
        // once.
        EXPECT_EQ(finishing.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        if (otherCommits)
            change.commit();
        else
            change.rollback();
        const FinishResult result = finishing.get();
        // First pass: the commit raises NEUENR from 1000 to 1005, so nothing is written. Second
        // pass: the system draws 1005, the other +5 is rolled back, and finish writes 1005 and
        // sets NEUENR to 1006.
        EXPECT_EQ(result.written, !otherCommits) << result.message.toStdString();
        if (otherCommits)
            EXPECT_TRUE(result.message.startsWith(QStringLiteral("Der Nummernkreis 'BDF' wurde inzwischen")));
    }
    EXPECT_EQ(target.customerNumbers(), (QList<int>{1005}));
    EXPECT_EQ(target.neueNr(), 1006);
}

TEST_F(TargetSystemTest, RowsOtherThanCountedWriteNothing)
{
    // One customer is counted but 0 or 2 rows are written (number and number + 1); either mismatch
    // writes nothing and gives the records-changed message.
    for (const int given : {0, 2}) {
        TargetSystem system(target.parameters());
        QString message;
        ASSERT_TRUE(system.open(&message)) << message.toStdString();
        const int number = system.drawNumber(u"BDF");
        system.addCustomer(u"", u"", u"");
        const FinishResult result = system.finish([&](const CustomerRowWriter& write) {
            for (int i = 0; i < given; ++i)
                write(QStringLiteral("Nr. 1"), bedarferValues(AddressRow(), number + i));
        });
        EXPECT_FALSE(result.written) << given;
        EXPECT_EQ(result.message, recordsChangedMessage()) << given;
    }
    EXPECT_EQ(target.customerCount(), 0);
    EXPECT_EQ(target.neueNr(), 1000);
}

TEST_F(TargetSystemTest, FinishWithoutOpenOrAfterDiscardWritesNothing)
{
    TargetSystem system(target.parameters());
    // finish without open has nothing to do and counts as written, with no message.
    FinishResult result = system.finish();
    EXPECT_TRUE(result.written);
    EXPECT_TRUE(result.message.isEmpty());

    QString message;
    ASSERT_TRUE(system.open(&message));
    const CustomerRows rows = oneCustomer(system, system.drawNumber(u"BDF"));
    // After discard the drawn number and the counted customer are dropped: finish writes 0 rows
    // and the range stays at 1000.
    system.discard();
    result = system.finish(rows);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.rows, 0);
    EXPECT_EQ(target.customerCount(), 0);
    EXPECT_EQ(target.neueNr(), 1000);
}

TEST_F(TargetSystemTest, OpenReadsTheAddressesOfTheCustomers)
{
    target.addCustomer(1, QStringLiteral("Hauptstr. 5 "), QStringLiteral("12345"), QStringLiteral("Musterstadt"));
    target.exec(QStringLiteral("INSERT INTO BEDARFER (BEDARFERNR) VALUES (2)"));
    TargetSystem system(target.parameters());
    QString message;
    ASSERT_TRUE(system.open(&message));
    // Matching ignores case and trailing spaces: "Hauptstr. 5 " in the target matches "HAUPTSTR.
    // 5".
    EXPECT_TRUE(system.holdsAddress(u"HAUPTSTR. 5", u"12345", u"musterstadt"));
    // Customer 2 has NULL address columns and matches three empty strings.
    EXPECT_TRUE(system.holdsAddress(u"", u"", u""));
    // "Hauptstr." does not match "Hauptstr. 5", so the whole value is compared and a prefix is not
    // enough.
    EXPECT_FALSE(system.holdsAddress(u"Hauptstr.", u"12345", u"Musterstadt"));
}

TEST_F(TargetSystemTest, MissingCustomerTableIsNamed)
{
    target.exec(QStringLiteral("DROP TABLE BEDARFER"));
    TargetSystem system(target.parameters());
    QString message;
    // Without BEDARFER, open fails naming that table and leaves the system closed.
    EXPECT_FALSE(system.open(&message));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Die Tabelle 'BEDARFER' konnte nicht geöffnet werden!\r\nFehlermeldung: ")))
        << message.toStdString();
    EXPECT_FALSE(system.isOpen());
}

}  // namespace
}  // namespace kolvara
