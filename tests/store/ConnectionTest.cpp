/*
 * Tests how the address store finds and opens its database. connectionSetup builds connection
 * parameters either from the built-in location in the data folder or from a [Connection] section
 * of a connection file there, and AddressDatabase::connectLocal uses them to open or create the
 * database with its Addressen table. Failure cases are table-driven: each expects some messages,
 * then one final message made of a fixed prefix and the engine's own text. Two tests start a
 * separate holder process, wait for its "verbunden" line while it stays connected, and stop it by
 * closing its standard input before going on.
 */
#include "store/AddressColumns.h"
#include "store/AddressDatabase.h"
#include "store/AddressDatabaseFile.h"
#include "store/ConnectionParameters.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace kolvara {
namespace {

using test::DataFolder;
using test::execSql;

// Prefix of the last message on every failed connect; the tests compare with startsWith or by
// concatenation, so it must match the program's text exactly, including the CR LF line break.
const QString kFailed = QStringLiteral("Die Verbindung zur Datenbank konnte nicht hergestellt werden!\r\nFehlermeldung: ");

QString currentUser(const AddressDatabase& database)
{
    // Asks the engine which user the session runs as; trimmed so the comparison does not depend on
    // trailing blanks.
    return test::queryText(database, QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE")).trimmed();
}

TEST(ConnectionSetup, BuiltInParametersNameTheFileInTheDataFolder)
{
    const DataFolder folder;
    // With no connection file, the parameters are three lines in this order: database, user,
    // password. The database is the file name appended directly to folder.path(), which therefore
    // ends with a separator.
    const ConnectionSetup setup = connectionSetup(QString(), folder.path(), QStringLiteral("AdrData.FDB"),
                                                  QStringLiteral("SYSDBA"), QStringLiteral("plumbtide"));
    EXPECT_FALSE(setup.fromConnectionFile);
    EXPECT_TRUE(setup.messages.isEmpty());
    EXPECT_EQ(setup.parameters.lines(),
              QStringList({QStringLiteral("Database=") + folder.path() + "AdrData.FDB",
                           QStringLiteral("User_Name=SYSDBA"), QStringLiteral("Password=plumbtide")}));

    // The first argument is a server prefix placed before the folder. Here the folder has no
    // trailing separator, yet the result is server:/daten/AdrData.FDB, so one is added when
    // missing. The lower-case key still finds the Database line, so value lookup ignores case.
    const ConnectionSetup remote = connectionSetup(QStringLiteral("server:"), QStringLiteral("/daten"),
                                                   QStringLiteral("AdrData.FDB"), QStringLiteral("SYSDBA"),
                                                   QStringLiteral("x"));
    EXPECT_EQ(remote.parameters.value(u"database"), QStringLiteral("server:/daten/AdrData.FDB"));
}

TEST(ConnectionSetup, ConnectionFileComesFirstSoItsUserAndPasswordWin)
{
    const DataFolder folder;
    // A decoy [Other] section comes first; only keys under [Connection] count, so the database
    // must be host/3051:/srv/adr.fdb and not /falsch.fdb.
    folder.writeConnectionFile(QStringLiteral("[Other]\nDatabase=/falsch.fdb\n"
                                              "[Connection]\nDriverName=Firebird\nDatabase=host/3051:/srv/adr.fdb\n"
                                              "User_Name=ALICE\nPassword=geheim\n"));
    // Built-in user and password are passed, yet the file's values win; fromConnectionFile records
    // that the file was used.
    const ConnectionSetup setup = connectionSetup(QString(), folder.path(), QStringLiteral("AdrData.FDB"),
                                                  QStringLiteral("SYSDBA"), QStringLiteral("plumbtide"));
    EXPECT_TRUE(setup.fromConnectionFile);
    EXPECT_TRUE(setup.messages.isEmpty());
    EXPECT_EQ(setup.parameters.value(u"Database"), QStringLiteral("host/3051:/srv/adr.fdb"));
    EXPECT_EQ(setup.parameters.value(u"User_Name"), QStringLiteral("ALICE"));
    EXPECT_EQ(setup.parameters.value(u"Password"), QStringLiteral("geheim"));
}

TEST(AddressDatabaseConnect, CreatesTheDatabaseWithTableAddressenInTheDataFolder)
{
    const DataFolder folder;
    AddressDatabase database;
    // On an empty folder, connectLocal creates AdrData.FDB and the table there without producing
    // any message.
    const ConnectResult result = database.connectLocal(folder.path());
    ASSERT_TRUE(result.connected) << result.messages.join(u'\n').toStdString();
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(database.databaseName(), folder.path() + "AdrData.FDB");
    EXPECT_TRUE(QFile::exists(folder.databasePath()));

    const QStringList names = test::databaseColumnNames(database);
    // Exactly one column per index from 0 to col::Count - 1, in the order of the indices.
    ASSERT_EQ(names.size(), col::Count);
    for (int c = 0; c < col::Count; ++c)
        EXPECT_EQ(names[c], columnName(c));
    // With no connection file the session runs as the built-in user.
    EXPECT_EQ(currentUser(database), QStringLiteral("SYSDBA"));
}

TEST(AddressDatabaseConnect, KeepsAnExistingDatabaseAndAddsAMissingTable)
{
    const DataFolder folder;
    {
        // The first session creates the database and stores one record; its block ends the session
        // before the next one opens.
        AddressDatabase database;
        ASSERT_TRUE(database.connectLocal(folder.path()).connected);
        execSql(database, QStringLiteral("INSERT INTO Addressen (DATENSATZNR) VALUES (7)"));
    }
    {
        AddressDatabase database;
        // Reconnecting must keep the existing file and its record instead of creating it anew.
        ASSERT_TRUE(database.connectLocal(folder.path()).connected);
        EXPECT_EQ(test::databaseRows(database).size(), 1);
        // Leaves a database without Addressen; the next connect must add the table back with all
        // columns.
        execSql(database, QStringLiteral("DROP TABLE Addressen"));
    }
    AddressDatabase database;
    ASSERT_TRUE(database.connectLocal(folder.path()).connected);
    EXPECT_EQ(test::databaseColumnNames(database).size(), col::Count);
}

TEST(AddressDatabaseConnect, ConnectionFileNamesTheDatabaseAndTheUser)
{
    const DataFolder folder;
    const DataFolder elsewhere;
    const QString path = elsewhere.file(QStringLiteral("Firma.fdb"));
    // The database lies outside the data folder, so only the connection file can lead the program
    // to it.
    createAddressDatabase({path, QStringLiteral("SYSDBA"), QStringLiteral("x")});
    folder.writeConnectionFile(QStringLiteral("[Connection]\nDatabase=%1\nUser_Name=ALICE\nPassword=geheim\n").arg(path));

    AddressDatabase database;
    const ConnectResult result = database.connectLocal(folder.path());
    ASSERT_TRUE(result.connected) << result.messages.join(u'\n').toStdString();
    EXPECT_EQ(database.databaseName(), path);
    EXPECT_EQ(currentUser(database), QStringLiteral("ALICE"));
    // No AdrData.FDB in the data folder shows the built-in path was never used.
    EXPECT_FALSE(QFile::exists(folder.databasePath()));
}

// One failing case: a nullptr connectionFile means none is written; firstMessages are the messages
// expected before the final failure message.
struct FailingConnection {
    const char* name;
    const char* connectionFile;  // nullptr: none
    bool dataFolderExists;
    QStringList firstMessages;
};

class FailingConnectTest : public ::testing::TestWithParam<FailingConnection> {};

TEST_P(FailingConnectTest, ReportsTheTwoLineMessageWithTheDatabaseError)
{
    const FailingConnection& c = GetParam();
    const DataFolder folder;
    if (c.connectionFile)
        folder.writeConnectionFile(QString::fromUtf8(c.connectionFile));
    // For the missing-folder case, a subfolder that was never created is passed, keeping the
    // trailing separator.
    const QString dataFolder = c.dataFolderExists ? folder.path() : folder.path() + "fehlt/";

    AddressDatabase database;
    const ConnectResult result = database.connectLocal(dataFolder);
    EXPECT_FALSE(result.connected);
    EXPECT_FALSE(database.isOpen());
    // Exactly firstMessages plus one final failure message; on a wrong count all messages are
    // printed.
    ASSERT_EQ(result.messages.size(), c.firstMessages.size() + 1) << result.messages.join(u'\n').toStdString();
    EXPECT_EQ(result.messages.mid(0, c.firstMessages.size()), c.firstMessages);
    const QString last = result.messages.last();
    EXPECT_TRUE(last.startsWith(kFailed)) << last.toStdString();
    // More than ten characters after the prefix shows that the engine's error text was appended.
    EXPECT_GT(last.size(), kFailed.size() + 10) << "the database's own message follows";
}

// ConnectionFileWithoutSection expects one extra message because a file without [Connection]
// yields no parameters. NoServerListening points at port 1 on the local host, where the connect is
// expected to fail. The lambda names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingConnectTest,
    ::testing::Values(
        FailingConnection{"MissingDatabaseInConnectionFile", "[Connection]\nDatabase=/gibt/es/nicht.fdb\n", true, {}},
        FailingConnection{"ConnectionFileWithoutSection", "[Andere]\nDatabase=/x.fdb\n", true,
                          {QStringLiteral("Verbindungsparameter konnten nicht geladen werden!")}},
        FailingConnection{"DataFolderMissing", nullptr, false, {}},
        FailingConnection{"NoServerListening", "[Connection]\nDatabase=127.0.0.1/1:/tmp/x.fdb\n", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AddressDatabaseConnect, SecondProcessGetsAClearMessageWhileTheFirstHoldsTheDatabase)
{
    const DataFolder folder;
    QProcess holder;
    // The holder program named by this macro connects to the folder's database and stays connected
    // until its standard input closes.
    holder.start(QStringLiteral(KOLVARA_HOLD_DATABASE), {folder.path()});
    // Waits up to 30 seconds for the holder's first line; "verbunden" means it has connected.
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    ASSERT_EQ(holder.readLine().trimmed(), "verbunden");

    AddressDatabase database;
    const ConnectResult busy = database.connectLocal(folder.path());
    EXPECT_FALSE(busy.connected);
    ASSERT_EQ(busy.messages.size(), 1);
    // While the holder is attached, the connect fails with a single message: the prefix, then a
    // fixed text naming the database path in German quotation marks, instead of the raw engine
    // error.
    EXPECT_EQ(busy.messages[0], kFailed + QStringLiteral("Die Datenbank \u201E") + folder.databasePath()
                                    + QStringLiteral("\u201C wird gerade von einem anderen Programm benutzt (etwa "
                                                     "einem geöffneten Kolvara-Fenster). Bitte beenden Sie dieses "
                                                     "Programm und versuchen Sie es erneut."));

    // Closing the holder's input ends its read loop, so it exits and releases the database; after
    // that the same folder connects again.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_TRUE(database.connectLocal(folder.path()).connected);
}

// Normal users cannot write the engine's shared default lock folder; every
// process of the program uses the user's own runtime folder instead, unless
// FIREBIRD_LOCK names one.
TEST(AddressDatabaseConnect, EngineLocksGoToTheUsersOwnFolder)
{
    const DataFolder folder;
    const DataFolder runtime;
    const DataFolder chosen;
    // First run: FIREBIRD_LOCK is removed, so lock files must go to kolvara-firebird under the
    // given XDG_RUNTIME_DIR. Second run: FIREBIRD_LOCK names its own folder, which must be used
    // instead.
    for (const bool environmentNamesOne : {false, true}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("FIREBIRD_LOCK"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (environmentNamesOne)
            environment.insert(QStringLiteral("FIREBIRD_LOCK"), chosen.path());
        QProcess holder;
        holder.setProcessEnvironment(environment);
        holder.start(QStringLiteral(KOLVARA_HOLD_DATABASE), {folder.path()});
        ASSERT_TRUE(holder.waitForReadyRead(30000));
        EXPECT_EQ(holder.readLine().trimmed(), "verbunden");

        // runtime.path() ends with a separator, so this is a subfolder of it.
        const QString own = runtime.path() + QStringLiteral("kolvara-firebird");
        const QString used = environmentNamesOne ? chosen.path() : own;
        // The lock folder in use holds at least one file while the holder is connected.
        EXPECT_FALSE(QDir(used).entryList(QDir::Files).isEmpty()) << used.toStdString();
        if (!environmentNamesOne) {
            // The own folder must grant nothing to group or others: its permissions masked with
            // these bits must be empty.
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            EXPECT_EQ(QFileInfo(own).permissions() & others, QFile::Permissions());
        }
        holder.closeWriteChannel();
        ASSERT_TRUE(holder.waitForFinished(30000));
    }
}

}  // namespace
}  // namespace kolvara
