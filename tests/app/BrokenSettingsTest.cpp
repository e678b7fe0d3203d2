// A start with a settings file that is missing, broken or holds a record
// counter that is no number, and input far too long for an address: never
// silent, never a crash, record numbers never reused by accident.

#include "app/capture/CaptureCycle.h"
#include "app/startup/ApplicationStore.h"
#include "app/startup/LocalStore.h"
#include "settings/SettingsLoad.h"
#include "store/AddressColumns.h"
#include "tests/DatabaseTestEnvironment.h"
#include "tests/TempDir.h"
#include "tests/app/CaptureFakes.h"
#include "tests/app/CliRun.h"

#include <gtest/gtest.h>

using namespace kolvara;
using namespace kolvara::test;

namespace {

// Registered at namespace scope, so the application object and the private lock folder exist
// before any test here opens a database.
[[maybe_unused]] const auto* const environment = registerDatabaseTestEnvironment();

// One address as three CR LF lines in UTF-8; the tests import or capture it, and three imports
// leave the record counter at 3.
const QByteArray kAddress = "Musterfirma GmbH\r\nHauptstra\xc3\x9f" "e 5\r\n10115 Berlin\r\n";

// The program's data folder in a temporary folder, through KOLVARA_DATA_DIR.
class DataFolderTest : public ::testing::Test {
protected:
    // Set before any run, so every command of a test works in the folder daten inside its
    // temporary folder; the destructor unsets it so the variable does not reach tests of other
    // fixtures.
    DataFolderTest() { qputenv("KOLVARA_DATA_DIR", QFile::encodeName(dir.filePath("daten"))); }
    ~DataFolderTest() override { qunsetenv("KOLVARA_DATA_DIR"); }

    // The settings file in the data folder, which tests remove, replace or edit between runs.
    QString ini() const { return dir.filePath("daten/Kolvara.ini"); }
    // Imports the texts; returns the run.
    CliRun import(const QList<QByteArray>& texts)
    {
        // args starts with one entry, so the texts go to text1.txt, text2.txt and so on, and no
        // two files of one import share a name.
        QStringList args{"import"};
        for (const QByteArray& text : texts)
            args << dir.write(QStringLiteral("text%1.txt").arg(args.size()), text);
        return runCommand(args);
    }
    // Opens the data folder's store in this process after the commands have ended and counts its
    // rows; the open must succeed even while the settings file is broken.
    int rowsStored()
    {
        LocalStore store{DataFolder(dir.filePath("daten"))};
        EXPECT_TRUE(store.open());
        return store.table().rowCount();
    }
    // Texts that could not be recognised or stored are kept here, the default PathNotDetected.
    QStringList unrecognisedFiles() const { return QDir(dir.filePath("daten/NotDetected")).entryList(QDir::Files); }

    TempDir dir;
};

TEST_F(DataFolderTest, MissingSettingsFileComesBackWithDefaultsAndNumberingGoesOn)
{
    // Three imports first, so the counter stands at 3 before the settings file is removed.
    ASSERT_EQ(import({kAddress, kAddress, kAddress}).status, 0);
    ASSERT_TRUE(QFile::remove(ini()));

    // The plain start, without arguments, writes the file again with default values; the counter
    // comes back as 3, not 0, so the next import gives number 4.
    const CliRun start = runCommand({});
    EXPECT_EQ(start.status, 0) << start.err.toStdString();
    const LoadedSettings loaded = loadSettings(SettingsFile(ini()));
    EXPECT_TRUE(loaded.record.Modus1);
    EXPECT_EQ(loaded.record.PathNotDetected, "NotDetected");
    EXPECT_EQ(loaded.datensatzNr, 3);

    const CliRun more = import({kAddress});
    EXPECT_TRUE(more.out.contains("gespeichert als Datensatz 4")) << more.out.toStdString();
}

// The file is never rewritten silently; the start names it, import refuses.
TEST_F(DataFolderTest, BrokenSettingsFileIsReportedAndLeftAlone)
{
    ASSERT_EQ(runCommand({}).status, 0);
    // Each case leaves a broken settings file in place, and reason is the German text the program
    // must report for it.
    struct Case {
        const char* name;
        QByteArray content;  // empty: a folder in the file's place
        const char* reason;
    };
    for (const Case& c : {Case{"NoSection", "[ANDERS]\nModus1=1\n", "enthält keinen Abschnitt [KOLVARA]"},
                          Case{"NotText", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe", 14),
                               "enthält keinen Abschnitt [KOLVARA]"},
                          Case{"Folder", {}, "kann nicht gelesen werden: Das ist ein Ordner."}}) {
        // Both removals run for every case, so the previous case's file or folder never stays
        // behind; each just returns false when there is nothing to remove.
        QFile::remove(ini());
        QDir().rmdir(ini());
        if (c.content.isEmpty())
            ASSERT_TRUE(QDir().mkdir(ini()));
        else
            dir.write("daten/Kolvara.ini", c.content);

        // The plain start and an import must both refuse with status 1, name the file and the
        // reason, and never reach the ready message.
        for (const QStringList& args : {QStringList{}, QStringList{"import", dir.write("a.txt", kAddress)}}) {
            const CliRun run = runCommand(args);
            EXPECT_EQ(run.status, 1) << c.name;
            EXPECT_TRUE(run.err.contains("Die Einstellungsdatei " + ini())) << c.name << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.reason))) << c.name << run.err.toStdString();
            EXPECT_FALSE(run.out.contains("bereit")) << c.name;
        }
        // The folder case has no bytes to compare; for the others the file must still hold exactly
        // what was written.
        if (!c.content.isEmpty()) {
            EXPECT_EQ(dir.read("daten/Kolvara.ini"), c.content) << c.name;
        }
        // The refused import stored nothing and kept no text as unrecognised either.
        EXPECT_EQ(rowsStored(), 0) << c.name;
        EXPECT_TRUE(unrecognisedFiles().isEmpty()) << c.name;
    }
}

// Nothing is stored with a guessed number; the text is kept as any capture
// that could not be stored.
TEST_F(DataFolderTest, RecordCounterThatIsNoNumberStopsStoring)
{
    // One stored row first, so the count at the end shows that the refused imports added none.
    ASSERT_EQ(import({kAddress}).status, 0);
    // Not a number, too large for a 32-bit int, and empty: each must stop storing rather than
    // store under a guessed number.
    for (const char* value : {"abc", "99999999999", ""}) {
        SettingsFile(ini()).writeText(u"DatensatzNr", QString::fromUtf8(value));
        const CliRun run = import({kAddress});
        EXPECT_EQ(run.status, 1) << value;
        EXPECT_TRUE(run.out.contains("nicht gespeichert (Die Adresse konnte nicht gespeichert werden: Der Wert"))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(("von DatensatzNr in " + ini()).toUtf8())) << run.out.toStdString();
        // The bad value is left as written, not replaced.
        EXPECT_EQ(SettingsFile(ini()).readText(u"DatensatzNr"), QString::fromUtf8(value));
    }
    EXPECT_EQ(rowsStored(), 1);
    // One kept text for each of the three refused imports.
    EXPECT_EQ(unrecognisedFiles().size(), 3);
}

TEST_F(DataFolderTest, ImportOfATextTooLongForAnAddressStoresNothing)
{
    // 5 MiB of letters, and 1 MiB of commas plus the address's own bytes: both texts are over the
    // 1 MiB the message names, yet the import ends with status 0.
    const CliRun run = import({kAddress + QByteArray(5 << 20, 'x'), kAddress + QByteArray(1 << 20, ',')});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.count("zu lang für eine Adresse (mehr als 1 MiB Text), nicht erfasst"), 2) << run.out.toStdString();
    EXPECT_EQ(rowsStored(), 0);
}

// Window texts join lines with CR LF; the terminal gets LF alone.
TEST_F(DataFolderTest, MessagesOnTheTerminalEndLinesWithLineFeedAlone)
{
    // A database file that does not exist makes the start fail with a connection message whose
    // reason follows on its own line.
    dir.write("daten/dbxconnections.ini", "[Connection]\nDatabase=/gibt/es/nicht.fdb\n");
    const CliRun run = runCommand({});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("hergestellt werden!\nFehlermeldung: ")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains('\r'));
}

// The same 1 MiB limit for a clipboard capture: 1 << 20 line feeds after the address take the text
// past it.
TEST(CaptureTooLong, KeptUnchangedWithoutRecognitionAndTheClipboardEmptied)
{
    TempDir dir;
    TGrundeinstellungen settings;
    settings.Modus1 = true;
    settings.PathNotDetected = "NotDetected";
    TAdresse adresse;
    FakeClipboard clipboard;
    RecordingSounds sounds;
    RecordingView view;
    MemorySink sink;
    // No group sign, contact-only mode off, contact captures ignored, and the data folder is the
    // temporary folder.
    CaptureCycle cycle(CaptureContext{settings, adresse, [] { return QString(); }, [] { return false; },
                                      [](const LineList&) {}, [&dir] { return DataFolder(dir.path()); }},
                       CapturePorts{clipboard, sounds, view, sink});
    const QString text = QString::fromUtf8(kAddress) + QString(1 << 20, u'\n');
    clipboard.content = text;
    cycle.tick();
    EXPECT_TRUE(sink.rows.empty());
    EXPECT_TRUE(view.status.startsWith("Der Text ist zu lang für eine Adresse")) << view.status.toStdString();
    const QStringList files = QDir(dir.filePath("NotDetected")).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The kept file holds the text exactly as captured, all line feeds included.
    EXPECT_EQ(dir.read("NotDetected/" + files[0]), text.toUtf8());
    EXPECT_EQ(clipboard.clears, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Kolvara.ini"))) << "not counted in the recognition rate";
}

}  // namespace
