// A target system that runs on a Firebird server, named host/port:path.
#include "transfer/AddressTransfer.h"
#include "transfer/TargetSystem.h"

#include "tests/LoopbackServer.h"
#include "tests/QtPrinters.h"
#include "tests/store/StoreFixture.h"
#include "tests/transfer/TargetFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace kolvara {
namespace {

// Declining every duplicate question means any record whose address the target already holds is
// skipped.
class SayNo : public TransferQuestions {
public:
    bool transferDuplicate(const QString&) override { return false; }
};

using TransferServerTest = test::LoopbackServerTest;

TEST_F(TransferServerTest, TransfersThroughTheServer)
{
    // The database name is built by the loopback server, so every attachment in this test goes
    // through the server instead of an embedded file.
    const test::TargetDatabase target(server.databaseName(QStringLiteral("ziel.fdb")), QStringLiteral("SYSDBA"),
                                      test::kServerPassword);
    target.addCustomer(7, QStringLiteral("Am Markt 1"), QStringLiteral("50667"), QStringLiteral("Köln"));

    test::DataFolder folder;
    test::OpenStore store(folder);
    test::addRecord(*store.table, {{col::FIRMENBEZ1, QStringLiteral("Müller GmbH")},
                                   {col::STRASSE, QStringLiteral("Hauptstr. 5")},
                                   {col::ORT, QStringLiteral("Köln")}});
    // This record matches customer 7 only if case is ignored ("am markt 1" against "Am Markt 1",
    // "KÖLN" against "Köln"); the expected numbers 7 and 1000 show it was skipped.
    test::addRecord(*store.table, {{col::FIRMENBEZ1, QStringLiteral("Schon da KG")},
                                   {col::STRASSE, QStringLiteral("am markt 1")},
                                   {col::PLZ, QStringLiteral("50667")},
                                   {col::ORT, QStringLiteral("KÖLN")}});

    TargetSystem system(target.parameters());
    SayNo no;
    const TransferOutcome outcome = transferAddresses(*store.table, system, no);
    ASSERT_TRUE(outcome.succeeded) << outcome.message.toStdString();
    // 1000 is the first number drawn from the range, and after that one draw NEUENR reads 1001.
    EXPECT_EQ(target.customerNumbers(), (QList<int>{7, 1000}));
    EXPECT_EQ(target.customerValue(1000, QStringLiteral("FIRMA1")), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(target.neueNr(), 1001);

    // A login of its own whose rights come only through the role Kolvara
    // names, as a business system would set it up.
    target.exec(QStringLiteral("CREATE USER KOLVARA PASSWORD 'kolvara'"));
    // The role grants only SELECT and INSERT on BEDARFER and SELECT and UPDATE on NR_KREIS, and
    // the run through it succeeds, so a transfer needs no more rights than these.
    for (const char* statement :
         {"CREATE ROLE ROLENAME", "GRANT SELECT, INSERT ON BEDARFER TO ROLE ROLENAME",
          "GRANT SELECT, UPDATE ON NR_KREIS TO ROLE ROLENAME", "GRANT ROLENAME TO USER KOLVARA"})
        target.exec(QString::fromLatin1(statement));
    TargetParameters restricted = target.parameters();
    restricted.user = QStringLiteral("KOLVARA");
    restricted.password = QStringLiteral("kolvara");
    // The login is KOLVARA, but the role comes from parameters(), so the rights arrive only
    // through that role.
    TargetSystem throughRole(restricted);
    test::addRecord(*store.table, {{col::FIRMENBEZ1, QStringLiteral("Dritte GmbH")},
                                   {col::STRASSE, QStringLiteral("Ringstr. 9")}});
    const TransferOutcome viaRole = transferAddresses(*store.table, throughRole, no);
    ASSERT_TRUE(viaRole.succeeded) << viaRole.message.toStdString();
    // The record of the first run is skipped now: the target holds it.
    EXPECT_EQ(target.customerNumbers(), (QList<int>{7, 1000, 1001}));
    // Without the role the login has no rights on the tables, and the refusal names NR_KREIS in
    // its first line.
    restricted.role.clear();
    TargetSystem withoutRole(restricted);
    QString refusal;
    EXPECT_FALSE(withoutRole.open(&refusal));
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Die Tabelle 'NR_KREIS' konnte nicht geöffnet werden!")))
        << refusal.toStdString();

    // The wrong password gets the server's own words in the second line.
    TargetParameters wrong = target.parameters();
    // The expected message is the fixed first line, then "\r\n", then "Fehlermeldung: " with the
    // server's text.
    wrong.password = QStringLiteral("falsch");
    TargetSystem refused(wrong);
    QString message;
    EXPECT_FALSE(refused.open(&message));
    EXPECT_EQ(message, QStringLiteral("Die Verbindung zur Datenbank konnte nicht hergestellt werden!\r\nFehlermeldung: "
                                      "Your user name and password are not defined. Ask your database administrator "
                                      "to set up a Firebird login."));
}

}  // namespace
}  // namespace kolvara
