// kolvara transfer on a real data folder: its settings file, its local
// database and a target database.fdb beside them.
#include "app/cli/Cli.h"

#include "tests/QtPrinters.h"
#include "tests/store/StoreFixture.h"
#include "tests/transfer/TargetFixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

namespace kolvara {
namespace {

// Exit status and both output streams of one command run; status stays -1 until runCli has set it.
struct CommandRun {
    int status = -1;
    QString out;
    QString err;
};

class TransferCommandTest : public ::testing::Test {
protected:
    // target is built from folder, which is declared before it and is therefore constructed first.
    // Every test starts with the transfer switched on and the command pointed at this folder
    // through the environment; the destructor removes the variable again.
    TransferCommandTest() : target(folder.file(QStringLiteral("database.fdb")))
    {
        writeSettings("ButtonUebertrag=ON\n");
        qputenv("KOLVARA_DATA_DIR", folder.path().toUtf8());
    }
    ~TransferCommandTest() override { qunsetenv("KOLVARA_DATA_DIR"); }

    // Opening write-only replaces the whole file, so each call sets all keys anew under the
    // KOLVARA section. A failed ASSERT here only leaves this helper, and the test goes on.
    void writeSettings(const QByteArray& lines) const
    {
        QFile file(folder.file(QStringLiteral("Kolvara.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[KOLVARA]\n" + lines);
    }

    // Stores records with these companies at street, postcode and city of
    // their own unless `street` is given.
    void store(const QStringList& companies, const QString& street = {}) const
    {
        // A store opened for these rows alone; it closes at the end of the call, before the
        // command opens the folder.
        test::OpenStore local(folder);
        for (const QString& company : companies)
            test::addRecord(*local.table, {{col::FIRMENBEZ1, company},
                                           {col::STRASSE, street.isEmpty() ? company + QStringLiteral("weg 1") : street},
                                           {col::PLZ, QStringLiteral("12345")},
                                           {col::ORT, QStringLiteral("Musterstadt")}});
    }

    // Opens the store anew, so it counts what the command left in the database.
    int localCount() const
    {
        test::OpenStore local(folder);
        return local.table->rowCount();
    }

    // terminal: standard error is one, and progress is shown there.
    CommandRun run(const QStringList& args, bool terminal = true) const
    {
        QByteArray in, out, err;
        QBuffer inBuf(&in), outBuf(&out), errBuf(&err);
        inBuf.open(QIODevice::ReadOnly);
        outBuf.open(QIODevice::WriteOnly);
        errBuf.open(QIODevice::WriteOnly);
        CommandRun result;
        // The subcommand is always transfer, and standard input stays empty.
        result.status = runCli(QStringList{QStringLiteral("transfer")} + args, CommandIo{inBuf, outBuf, errBuf, terminal});
        result.out = QString::fromUtf8(out);
        result.err = QString::fromUtf8(err);
        return result;
    }

    test::DataFolder folder;
    test::TargetDatabase target;
};

TEST_F(TransferCommandTest, PrintsEachRecordAndKeepsTheTableWithoutClear)
{
    store({QStringLiteral("Alpha"), QStringLiteral("Beta")});
    const CommandRun result = run({});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // Customer numbers in the target start at 1000 and follow the record order.
    EXPECT_EQ(result.out, QStringLiteral("Datensatz 1 \u2192 Kunde 1000\nDatensatz 2 \u2192 Kunde 1001\n"
                                         "2 Datensätze wurden übertragen!\n"));
    // Progress goes to standard error only because run defaults to a terminal.
    EXPECT_TRUE(result.err.contains(QStringLiteral("Kunden geschrieben: 2 von 2")));
    EXPECT_EQ(target.customerNumbers(), (QList<int>{1000, 1001}));
    // Without --clear the local rows stay after a successful transfer.
    EXPECT_EQ(localCount(), 2);

    store({QStringLiteral("Gamma")});
    const CommandRun intoAFile = run({}, false);
    EXPECT_EQ(intoAFile.status, 0) << intoAFile.err.toStdString();
    // When standard error is not a terminal, nothing at all is written there.
    EXPECT_EQ(intoAFile.err, "");
}

TEST_F(TransferCommandTest, DuplicatesAreSkippedUnlessAskedFor)
{
    // Customer 1 in the target shares street, postcode and city with Alpha, while Beta gets its
    // own street, Betaweg 1.
    target.addCustomer(1, QStringLiteral("Hauptstr. 5"), QStringLiteral("12345"), QStringLiteral("Musterstadt"));
    store({QStringLiteral("Alpha")}, QStringLiteral("Hauptstr. 5"));
    store({QStringLiteral("Beta")});

    CommandRun result = run({QStringLiteral("--duplicates"), QStringLiteral("skip"), QStringLiteral("--clear")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // In skip mode Alpha is reported but not written, Beta takes 1000, and --clear deletes both
    // local rows, including the skipped one.
    EXPECT_EQ(result.out, QStringLiteral("Datensatz 1 übersprungen: das Zielsystem hat die Adresse schon\n"
                                         "Datensatz 2 \u2192 Kunde 1000\n"
                                         "1 Datensätze wurden übertragen!\n"
                                         "1 Datensatz wurde übersprungen, weil das Zielsystem die Adresse schon hat.\n"
                                         "2 Datensätze aus der Tabelle gelöscht.\n"));
    EXPECT_EQ(localCount(), 0);

    store({QStringLiteral("Gamma")}, QStringLiteral("Hauptstr. 5"));
    // With --duplicates transfer, Gamma is written despite the same address and takes 1001, the
    // next number after Beta's.
    result = run({QStringLiteral("--duplicates"), QStringLiteral("transfer")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(target.customerNumbers(), (QList<int>{1, 1000, 1001}));
}

struct FailureCase {
    // name names the test and is all that PrintTo shows; targetChange is SQL run on the target
    // first; message must appear in standard error.
    const char* name;
    const char* targetChange;
    const char* message;
};

// Lets gtest print a case by its name in failure output instead of as raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* out)
{
    *out << failure.name;
}

class TransferCommandFailureTest : public TransferCommandTest, public ::testing::WithParamInterface<FailureCase> {};

// Nothing reaches the target, the table stays, nothing is printed on
// standard output, and --clear clears nothing.
TEST_P(TransferCommandFailureTest, LeavesTheTableAndExitsWithOne)
{
    // The target is changed before any local record exists.
    target.exec(QString::fromUtf8(GetParam().targetChange));
    store({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
    const CommandRun result = run({QStringLiteral("--clear")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, QString());
    EXPECT_TRUE(result.err.contains(QString::fromUtf8(GetParam().message))) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("Es wurde nichts in das Zielsystem übertragen.")));
    EXPECT_EQ(localCount(), 3);
    // The target ends with no customer even though Alpha came before the refused Beta: nothing
    // from a failed run stays in the target.
    EXPECT_EQ(target.customerCount(), 0);
}

// The generator turns each name into the test's suffix, so names must consist only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, TransferCommandFailureTest,
    ::testing::Values(FailureCase{"MissingNumberRange", "UPDATE NR_KREIS SET NRSUB = 2",
                                  "Im Zielsystem fehlt der Nummernkreis 'BDF'"},
                      // Found only while writing, after the number range was advanced.
                      FailureCase{"RecordInTheMiddleRefused",
                                  "ALTER TABLE BEDARFER ADD CONSTRAINT KEIN_BETA CHECK (FIRMA1 <> 'Beta')",
                                  "Das Zielsystem hat den Datensatz Nr. 2 abgelehnt.\nFehlermeldung: "}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(TransferCommandTest, PrintsEveryRecordOfALongTableOnceInOrder)
{
    constexpr int kRecords = 2345;
    {
        test::OpenStore local(folder);
        // One statement fills the local table: each row gets DATENSATZNR n and street 'Weg n',
        // while company, postcode and city stay empty.
        test::execSql(*local.database,
                      QStringLiteral("EXECUTE BLOCK AS DECLARE n INTEGER = 1; BEGIN WHILE (n <= %1) DO BEGIN "
                                     "INSERT INTO Addressen (DATENSATZNR, STRASSE) VALUES (:n, 'Weg ' || :n); "
                                     "n = n + 1; END END")
                          .arg(kRecords));
    }
    // Not a terminal, so no progress is written.
    const CommandRun result = run({QStringLiteral("--clear")}, false);
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    QString expected;
    for (int n = 1; n <= kRecords; ++n)
        expected += QStringLiteral("Datensatz %1 \u2192 Kunde %2\n").arg(n).arg(999 + n);
    expected += QStringLiteral("%1 Datensätze wurden übertragen!\n%1 Datensätze aus der Tabelle gelöscht.\n").arg(kRecords);
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(target.customerCount(), kRecords);
    EXPECT_EQ(localCount(), 0);
}

TEST_F(TransferCommandTest, RefusedUnlessTheTransferIsSwitchedOn)
{
    store({QStringLiteral("Alpha")});
    // Lowercase on and a file without the key are both refused: only the exact value ON switches
    // the transfer on.
    for (const QByteArray& setting : {QByteArray("ButtonUebertrag=on\n"), QByteArray()}) {
        writeSettings(setting);
        const CommandRun result = run({});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, QStringLiteral("Die Übertragung in das Zielsystem ist nicht freigeschaltet "
                                             "(ButtonUebertrag=ON in Kolvara.ini).\n"));
    }
    // Neither attempt reached the target.
    EXPECT_EQ(target.customerCount(), 0);
}

TEST_F(TransferCommandTest, TargetNamedInTheSettingsFile)
{
    // A second target beside the default one, which must stay untouched.
    const test::TargetDatabase elsewhere(folder.file(QStringLiteral("anderes.fdb")));
    // ZielDatenbank names a file relative to the data folder.
    writeSettings("ButtonUebertrag=ON\nZielDatenbank=anderes.fdb\n");
    store({QStringLiteral("Alpha")});
    EXPECT_EQ(run({}).status, 0);
    EXPECT_EQ(elsewhere.customerCount(), 1);
    EXPECT_EQ(target.customerCount(), 0);

    writeSettings("ButtonUebertrag=ON\nZielDatenbank=fehlt.fdb\n");
    // A named target that does not exist ends with status 1 and the connection message.
    const CommandRun missing = run({});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("Die Verbindung zur Datenbank konnte nicht hergestellt werden!\n"
                                                      "Fehlermeldung: ")))
        << missing.err.toStdString();
}

TEST_F(TransferCommandTest, BadOptionsShowTheUsage)
{
    // A missing value, an unknown value and an unknown option all end with status 2 and the usage
    // text.
    for (const QStringList& args : {QStringList{QStringLiteral("--duplicates")},
                                    QStringList{QStringLiteral("--duplicates"), QStringLiteral("ja")},
                                    QStringList{QStringLiteral("--alles")}}) {
        const CommandRun result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("Aufruf: kolvara transfer"))) << result.err.toStdString();
    }
}

}  // namespace
}  // namespace kolvara
