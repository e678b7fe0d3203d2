// The server path users take when they outgrow one machine: a Firebird
// server on loopback, named in dbxconnections.ini as host/port:path.
#include "store/AddressColumns.h"
#include "store/AddressDatabaseFile.h"
#include "store/StoreAddress.h"
#include "tests/LoopbackServer.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace kolvara {
namespace {

using test::kServerBinary;
using test::kServerPassword;
using test::LoopbackServer;

// Each test gets a running loopback server and an address database created on it before the body
// runs.
class ServerConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skips rather than fails, so machines without the server binary still run every other
        // test.
        if (!QFileInfo::exists(kServerBinary))
            GTEST_SKIP() << "firebird3.0-server is not installed (" << kServerBinary.toStdString()
                         << " missing); run scripts/install-deps.sh";
        // start() returns an empty string on success and a reason otherwise; the assertion prints
        // that reason.
        const QString why = server.start();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        // The database name adr.fdb must match the one writeConnectionFile puts in the ini file,
        // or the store would not find the database the test created.
        createAddressDatabase({server.databaseName(QStringLiteral("adr.fdb")), QStringLiteral("SYSDBA"), kServerPassword});
    }
    void writeConnectionFile(const QString& password)
    {
        // Only the password varies between tests, so the wrong-password test can reuse the same
        // server and database name.
        folder.writeConnectionFile(QStringLiteral("[Connection]\nDatabase=%1\nUser_Name=SYSDBA\nPassword=%2\n")
                                       .arg(server.databaseName(QStringLiteral("adr.fdb")), password));
    }

    LoopbackServer server;
    test::DataFolder folder;
};

TEST_F(ServerConnectionTest, StoresEditsAndDeletesThroughTheServer)
{
    writeConnectionFile(kServerPassword);
    // OpenStore connects through connectLocal on the folder, so the matching databaseName shows
    // the connection file steered it to the server.
    test::OpenStore store(folder);
    EXPECT_EQ(store.database->databaseName(), server.databaseName(QStringLiteral("adr.fdb")));

    // Umlauts in both company lines check that text keeps its characters on the way through the
    // server.
    for (const char* firma : {"Müller GmbH", "Schulz AG"}) {
        TAdresse adresse;
        adresse.Firmenbez1 = QString::fromUtf8(firma);
        adresse.Info = QStringLiteral("Info über ") + adresse.Firmenbez1;
        storeAddress(*store.table, adresse);
    }
    // Row 0 gets an edit and row 1 a removal; a failed count of zero means the server accepted
    // each change.
    store.table->setCurrentIndex(0);
    store.table->edit();
    store.table->setValue(col::ORT, QStringLiteral("Köln"));
    EXPECT_EQ(store.table->post().failed, 0);
    store.table->setCurrentIndex(1);
    EXPECT_EQ(store.table->remove().failed, 0);

    // Reopening reads everything back from the server, so one row with the new town proves both
    // the edit and the delete were written.
    store.reopen();
    ASSERT_EQ(store.table->rowCount(), 1);
    const AddressRow& row = store.table->row(0);
    EXPECT_EQ(row.text(col::FIRMENBEZ1), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(row.text(col::INFO), QStringLiteral("Info über Müller GmbH"));
    EXPECT_EQ(row.text(col::ORT), QStringLiteral("Köln"));
    // No local database file appeared in the data folder, so the server path never falls back to
    // one.
    EXPECT_FALSE(QFile::exists(folder.databasePath()));
}

// The server slows down logins after repeated failures; a connect that
// attached a second time to learn the reason paid seconds on every other try.
TEST_F(ServerConnectionTest, WrongPasswordGivesTheServersMessageAtOnceEveryTime)
{
    writeConnectionFile(QStringLiteral("falsch"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // A fresh AddressDatabase per attempt, so each try is a new login with nothing carried
        // over from the last.
        AddressDatabase database;
        QElapsedTimer timer;
        timer.start();
        const ConnectResult result = database.connectLocal(folder.path());
        EXPECT_LT(timer.elapsed(), 4000) << "attempt " << attempt;
        EXPECT_FALSE(result.connected);
        // Exactly one message: the program's German lead-in joined by CRLF to the server's own
        // text.
        ASSERT_EQ(result.messages.size(), 1);
        EXPECT_EQ(result.messages[0],
                  QStringLiteral("Die Verbindung zur Datenbank konnte nicht hergestellt werden!\r\nFehlermeldung: Your "
                                 "user name and password are not defined. Ask your database administrator to set up a "
                                 "Firebird login."));
    }
}

}  // namespace
}  // namespace kolvara
