// kolvara export and kolvara duplicates on a real data folder named by
// KOLVARA_DATA_DIR.

#include "tests/app/CliRun.h"
#include "app/startup/LocalStore.h"
#include "store/AddressColumns.h"
#include "tests/DatabaseTestEnvironment.h"
#include "tests/TempDir.h"

#include <gtest/gtest.h>

namespace kolvara {
namespace {

// Called at static initialisation only for the registration it performs; the returned pointer is
// never read, hence [[maybe_unused]].
[[maybe_unused]] const auto* const environment = test::registerDatabaseTestEnvironment();

class MaintenanceCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before anything runs, so both the CLI commands and the LocalStore below use the
        // temporary folder rather than a real data folder.
        qputenv("KOLVARA_DATA_DIR", QFile::encodeName(folder()));
        ASSERT_EQ(run({}).status, 0);  // sets the data folder up
        // Opened only after the plain run has set the folder up, so the store finds the database
        // that run created.
        LocalStore store{DataFolder(folder())};
        ASSERT_TRUE(store.open()) << store.messages().join(u'\n').toStdString();
        // Four rows, numbered 1 to 4 in insert order: three with company A form one duplicate
        // group and B stands alone, which the expected outputs of every test here rely on.
        for (const char* firma : {"A", "A", "A", "B"}) {
            store.table().insert();
            store.table().setValue(col::FIRMENBEZ1, QString::fromLatin1(firma));
            // Each row is posted before the next insert, so every row is stored.
            store.table().post();
        }
    }
    // Unset so tests run later in the same process do not inherit this fixture's folder.
    void TearDown() override { qunsetenv("KOLVARA_DATA_DIR"); }

    QString folder() const { return dir.filePath(QStringLiteral("daten")); }

    static test::CliRun run(const QStringList& args) { return test::runCommand(args); }

    test::TempDir dir;
};

TEST_F(MaintenanceCommands, DuplicatesAreListedThenRemoved)
{
    const test::CliRun listed = run({"duplicates"});
    EXPECT_EQ(listed.status, 0) << listed.err.toStdString();
    // A group of three identical rows counts two records too many, since one of the group is kept:
    // 3 - 1 = 2.
    EXPECT_EQ(QString::fromUtf8(listed.out), QStringLiteral("3 Datensätze: 1, 2, 3\n1 Gruppe, 2 Datensätze zu viel\n"));

    const test::CliRun removed = run({"duplicates", "--remove"});
    EXPECT_EQ(removed.status, 0) << removed.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(removed.out), QStringLiteral("Doubletten wurden entfernt!\n2 Datensätze gelöscht.\n"));

    // After removal nothing is left to group, and the totals use the plural for zero.
    EXPECT_EQ(QString::fromUtf8(run({"duplicates"}).out), QStringLiteral("0 Gruppen, 0 Datensätze zu viel\n"));
    // An unknown option is a usage error and ends with status 2.
    EXPECT_EQ(run({"duplicates", "--alle"}).status, 2);
}

TEST_F(MaintenanceCommands, ExportWritesTheChosenColumnsAndAddsTheExtension)
{
    const QString chosen = dir.filePath(QStringLiteral("adressen"));
    // The names are given in mixed case and in a different order. The header comes out upper case
    // with DATENSATZNR first, so the file's column order does not follow the order given here.
    const test::CliRun exported = run({"export", "--format", "csv", "--columns", "firmenbez1,DatensatzNr", chosen});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    // The path was given without an extension, so ".csv" is added, and the message names the file
    // actually written.
    EXPECT_EQ(QString::fromUtf8(exported.out), QStringLiteral("4 Datensätze als CSV in %1.csv geschrieben.\n").arg(chosen));
    EXPECT_EQ(dir.read(QStringLiteral("adressen.csv")),
              QByteArray("DATENSATZNR;FIRMENBEZ1;\r\n1;A;\r\n2;A;\r\n3;A;\r\n4;B;\r\n"));

    const test::CliRun vcards = run({"export", "--format", "vcf", dir.filePath(QStringLiteral("karten"))});
    EXPECT_EQ(vcards.status, 0) << vcards.err.toStdString();
    // One card per row: four rows give four BEGIN lines.
    EXPECT_EQ(dir.read(QStringLiteral("karten.vcf")).count("BEGIN:VCARD\r\n"), 4);
}

// One is singular in every total line.
TEST_F(MaintenanceCommands, OneOfAThingIsSingular)
{
    {
        LocalStore store{DataFolder(folder())};
        ASSERT_TRUE(store.open());
        for (int i = 0; i < 2; ++i) {
            // The last row is selected before each remove, so the two removes take B (row 4) and
            // then one A (row 3). That leaves rows 1 and 2, both A, making one group with one
            // record too many.
            store.table().setCurrentIndex(store.table().rowCount() - 1);
            store.table().remove();
        }
        // Closed before the commands below open the same data folder.
        store.close();
    }
    EXPECT_EQ(QString::fromUtf8(run({"duplicates"}).out),
              QStringLiteral("2 Datensätze: 1, 2\n1 Gruppe, 1 Datensatz zu viel\n"));
    EXPECT_EQ(QString::fromUtf8(run({"duplicates", "--remove"}).out),
              QStringLiteral("Doubletten wurden entfernt!\n1 Datensatz gelöscht.\n"));
    // This path already ends in .csv, so the message prints it unchanged.
    const QString chosen = dir.filePath(QStringLiteral("eine.csv"));
    EXPECT_EQ(QString::fromUtf8(run({"export", chosen}).out),
              QStringLiteral("1 Datensatz als CSV in %1 geschrieben.\n").arg(chosen));
    EXPECT_TRUE(QString::fromUtf8(run({}).out).contains(QStringLiteral(" mit 1 Adresse\n")));
    const QString text = dir.write(QStringLiteral("a.txt"), "kein Adresstext");
    // A single unrecognised text checks the singular in the import total line.
    EXPECT_TRUE(QString::fromUtf8(run({"import", text}).out).endsWith(
        QStringLiteral("1 Datei: 0 gespeichert, 1 nicht erkannt, 0 nicht gelesen, 0 Fehler\n")));
}

// Progress rewrites its line with a carriage return: on a terminal only,
// never into a file or a pipe.
TEST_F(MaintenanceCommands, ProgressGoesToATerminalOnly)
{
    QStringList files;
    // Twenty-five files, so the final progress line reads "25 von 25".
    for (int i = 0; i < 25; ++i)
        files << dir.write(QStringLiteral("t%1.txt").arg(i), "kein Adresstext");
    for (const bool terminal : {false, true}) {
        QByteArray in, out, err;
        QBuffer inBuf(&in), outBuf(&out), errBuf(&err);
        inBuf.open(QIODevice::ReadOnly);
        outBuf.open(QIODevice::WriteOnly);
        errBuf.open(QIODevice::WriteOnly);
        // Calls runCli directly with in-memory devices, so the terminal flag can be set both ways.
        runCli(QStringList{"import"} + files, CommandIo{inBuf, outBuf, errBuf, terminal});
        EXPECT_EQ(err.contains("\r25 von 25 Dateien"), terminal) << err.toStdString();
        // Without a terminal no carriage return appears anywhere on standard error.
        EXPECT_EQ(err.contains('\r'), terminal);
    }
}

TEST_F(MaintenanceCommands, ExportRefusesWhatItCannotDo)
{
    struct Case {
        QStringList args;
        int status;
        const char* message;
    };
    const QString target = dir.filePath(QStringLiteral("a.csv"));
    // Status 2 marks usage errors: an unknown format or column, no target, two targets, or a
    // --columns list with no name. Status 1 marks a target that cannot be written.
    const Case cases[] = {
        {{"export", "--format", "xls", target}, 2, "Unbekanntes Format \"xls\"."},
        {{"export", "--columns", "FIRMA", target}, 2, "Unbekannte Spalte \"FIRMA\"."},
        {{"export"}, 2, "Aufruf: kolvara export"},
        {{"export", target, target}, 2, "Aufruf: kolvara export"},
        {{"export", "--columns", ",", target}, 2, "--columns nennt keine Spalte."},
        {{"export", dir.filePath(QStringLiteral("fehlt/a.csv"))}, 1, "konnte nicht geschrieben werden!"},
        {{"export", dir.filePath(QStringLiteral("ordner.csv"))}, 1, "Fehlermeldung: Das ist ein Ordner. (Systemmeldung: "},
    };
    // Makes ordner.csv a folder, so the last case fails with the folder message and not the
    // generic one.
    QDir(dir.path()).mkdir(QStringLiteral("ordner.csv"));
    for (const Case& c : cases) {
        const test::CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
}

TEST_F(MaintenanceCommands, ADatabaseThatCannotBeOpenedEndsWithAGermanMessage)
{
    const QString database = folder() + QStringLiteral("/AdrData.FDB");
    ASSERT_TRUE(QFile::remove(database));
    QFile broken(database);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Forty thousand bytes of 'x' are written in place of the database, so opening it fails.
    broken.write(QByteArray(40000, 'x'));
    broken.close();
    for (const QStringList& args : {QStringList{"export", dir.filePath("a.csv")}, QStringList{"duplicates"}}) {
        const test::CliRun r = run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Die Verbindung zur Datenbank konnte nicht hergestellt werden!")))
            << r.err.toStdString();
    }
    // The failed export must not leave even an empty CSV file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("a.csv")));
}

}  // namespace
}  // namespace kolvara
