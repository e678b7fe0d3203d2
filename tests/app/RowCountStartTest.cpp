// The window's start finding the row count the last run left in the data
// folder: the real LocalStore, an embedded database in a temporary folder.

#include "app/cli/Cli.h"
#include "app/startup/DataFolderSetup.h"
#include "app/startup/LocalStore.h"
#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdTransaction.h"
#include "store/RememberedRowCount.h"
#include "store/SingleValue.h"
#include "tests/DatabaseTestEnvironment.h"
#include "tests/TempDir.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace kolvara;
using namespace kolvara::test;

namespace {

[[maybe_unused]] const auto* const environment = registerDatabaseTestEnvironment();

// More rows than the window reads before it is shown.
constexpr int kRows = 1200;

class RowCountStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(setUpDataFolder(folder()));
        LocalStore store(folder());
        ASSERT_TRUE(store.open(AddressTable::Rows::NewOnly)) << store.messages().join('\n').toStdString();
        executeCommitted(store.database().attachment(),
                         QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = %1; BEGIN WHILE (i > 0) DO BEGIN "
                                        "INSERT INTO Addressen (DATENSATZNR) VALUES (:i); i = i - 1; END END")
                             .arg(kRows));
    }
    DataFolder folder() const { return DataFolder(dir.path()); }
    QString countFile() const { return dir.filePath(kRowCountFileName); }

    // One start and end of the window: whether the count was there when the
    // table had opened, and the count it showed.
    struct Run {
        bool countAtOnce = false;
        int count = -1;
    };
    Run windowRun()
    {
        LocalStore store(folder());
        EXPECT_TRUE(store.open(AddressTable::Rows::AllLearntLater));
        AddressTable& table = store.table();
        Run run{table.expectedRowCount() >= 0, -1};
        for (int turns = 0; table.expectedRowCount() < 0 && turns < 1000000; ++turns)
            QCoreApplication::processEvents();
        run.count = table.expectedRowCount();
        store.close();
        return run;
    }
    void importText()
    {
        const QString text = dir.write("text.txt", "Musterfirma GmbH\r\nHauptstr. 5\r\n10115 Berlin\r\n");
        qputenv("KOLVARA_DATA_DIR", dir.path().toUtf8());
        QByteArray in, out, err;
        QBuffer inBuf(&in), outBuf(&out), errBuf(&err);
        inBuf.open(QIODevice::ReadOnly);
        outBuf.open(QIODevice::WriteOnly);
        errBuf.open(QIODevice::WriteOnly);
        EXPECT_EQ(runCli({"import", text}, CommandIo{inBuf, outBuf, errBuf}), 0) << err.toStdString();
        qunsetenv("KOLVARA_DATA_DIR");
    }

    TempDir dir;
};

TEST_F(RowCountStartTest, SecondStartShowsTheCountAtOnce)
{
    const Run first = windowRun();
    EXPECT_FALSE(first.countAtOnce);
    EXPECT_EQ(first.count, kRows);
    ASSERT_TRUE(QFile::exists(countFile()));

    const Run second = windowRun();
    EXPECT_TRUE(second.countAtOnce);
    EXPECT_EQ(second.count, kRows);
}

// The import command carries the count on through what it stored.
TEST_F(RowCountStartTest, ImportBetweenStartsCarriesTheCountOn)
{
    windowRun();
    importText();
    const Run next = windowRun();
    EXPECT_TRUE(next.countAtOnce);
    EXPECT_EQ(next.count, kRows + 1);
}

// Another program between two starts, even one that only read: the count
// is counted afresh. (The database named another way stands for it: this
// process counts its transactions apart.)
TEST_F(RowCountStartTest, AnotherProgramBetweenStartsMeansCountingAfresh)
{
    windowRun();
    for (const bool writes : {false, true}) {
        SCOPED_TRACE(writes ? "stored a row" : "only read");
        {
            AttachParameters parameters;
            parameters.database = dir.path() + QStringLiteral("/./AdrData.FDB");
            parameters.user = QString::fromLatin1(kDatabaseUser);
            parameters.password = QString::fromLatin1(kDatabasePassword);
            FirebirdAttachment other(parameters);
            FirebirdTransaction transaction(other, writes ? FirebirdTransaction::Access::Write
                                                          : FirebirdTransaction::Access::Read);
            if (writes)
                transaction.executeImmediate(QStringLiteral("INSERT INTO Addressen (DATENSATZNR) VALUES (99999)"));
            transaction.commit();
        }
        const Run next = windowRun();
        EXPECT_FALSE(next.countAtOnce);
        EXPECT_EQ(next.count, writes ? kRows + 1 : kRows);
    }
}

TEST_F(RowCountStartTest, FileOfAnotherDatabaseIsIgnoredAndReplaced)
{
    RememberedRowCount(countFile(), {dir.filePath("Andere.FDB"), QStringLiteral("1.2")})
        .write(RowCountMark{5, DatabaseMoment{1, 0, 0}, 0});
    const Run run = windowRun();
    EXPECT_FALSE(run.countAtOnce);
    EXPECT_EQ(run.count, kRows);
    EXPECT_TRUE(windowRun().countAtOnce);
}

}  // namespace
