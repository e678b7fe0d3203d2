// The data folder, the local database and the capture cycle meeting for
// real: an embedded database in a temporary folder, the real settings file.

#include "store/AddressColumns.h"
#include "app/capture/CaptureCycle.h"
#include "tests/app/CaptureFakes.h"
#include "app/cli/Cli.h"
#include "app/startup/DataFolderSetup.h"
#include "tests/DatabaseTestEnvironment.h"
#include "app/startup/LocalStore.h"
#include "settings/SettingsLoad.h"
#include "store/AddressDatabase.h"
#include "store/SingleValue.h"
#include "tests/TempDir.h"

#include <QBuffer>
#include <QDir>

#include <tuple>

#include <gtest/gtest.h>

using namespace kolvara;
using namespace kolvara::test;

namespace {

// Kept in a namespace-scope constant only so that the registration call runs during static
// initialisation, before any test here needs the embedded database. The pointer itself is never
// read.
[[maybe_unused]] const auto* const environment = registerDatabaseTestEnvironment();

// The data folder is the temporary folder itself, so the database file, Kolvara.ini and the
// NotDetected folder lie directly in it, which is where the tests look for them.
DataFolder folderOf(const TempDir& dir)
{
    return DataFolder(dir.path());
}

// The capture cycle storing into the database of a data folder.
struct CaptureIntoDatabase {
    // Members are built in declaration order, not in the order of this list. The store is opened
    // before the settings are loaded from its file, and the sink and cycle are made last from
    // members that already exist, so moving a field changes what each one sees. The data-folder
    // lambda holds a reference to the caller's TempDir, which must outlive this struct.
    explicit CaptureIntoDatabase(const TempDir& dir)
        : store(folderOf(dir)), opened(store.open()), settings(loadSettings(store.settingsFile()).record),
          sink(store, settings),
          cycle(CaptureContext{settings, adresse, [] { return QString(); }, [] { return false; },
                               [](const LineList&) {}, [&dir] { return folderOf(dir); }},
                CapturePorts{clipboard, sounds, view, sink})
    {
    }

    LocalStore store;
    // Result of opening the store; the tests assert it before the first tick.
    bool opened;
    // Loaded once from the settings file when the struct is built, then handed to both the sink
    // and the cycle.
    TGrundeinstellungen settings;
    TAdresse adresse;
    // The fakes record what the cycle did: the tests set clipboard.content before each tick and
    // read clears, status and rateLabel afterwards.
    FakeClipboard clipboard;
    RecordingSounds sounds;
    RecordingView view;
    DatabaseSink sink;
    // Declared last because its context and ports refer to all the members above.
    CaptureCycle cycle;
};

}  // namespace

TEST(DataFolderSetup, NewFolderGetsDefaultsAndExistingFilesStay)
{
    TempDir dir;
    const DataFolder folder(dir.filePath("neu"));
    // On a folder that does not exist yet, setup creates it and writes a settings file holding the
    // defaults checked below.
    ASSERT_TRUE(setUpDataFolder(folder));
    const LoadedSettings loaded = loadSettings(SettingsFile(folder.file("Kolvara.ini")));
    EXPECT_TRUE(loaded.record.Modus1);
    EXPECT_FALSE(loaded.record.Modus2);
    EXPECT_TRUE(loaded.record.Modus3);
    EXPECT_TRUE(loaded.record.TonAktiv);
    EXPECT_TRUE(loaded.record.MBoxAktiv);
    // The outcome window of a new installation leaves the keyboard to the
    // program the user types in.
    EXPECT_FALSE(loaded.record.MBoxFokus);
    EXPECT_EQ(loaded.record.PathNotDetected, "NotDetected");
    EXPECT_EQ(loaded.record.Schwelle, "85");

    // A settings file that is already there, with a single key, comes out of setup byte for byte
    // unchanged: the defaults are not merged into it.
    dir.write("eigen/Kolvara.ini", "[KOLVARA]\nModus1=0\n");
    ASSERT_TRUE(setUpDataFolder(DataFolder(dir.filePath("eigen"))));
    EXPECT_EQ(dir.read("eigen/Kolvara.ini"), QByteArray("[KOLVARA]\nModus1=0\n"));
}

TEST(DataFolderSetup, FolderThatCannotBeMadeIsReported)
{
    TempDir dir;
    // A plain file named datei stands where a folder would have to be, so creating datei/unter
    // fails and setup returns false with a German message in the error text.
    dir.write("datei", "x");
    QString error;
    EXPECT_FALSE(setUpDataFolder(DataFolder(dir.filePath("datei/unter")), &error));
    EXPECT_TRUE(error.contains("kann nicht angelegt werden"));
}

TEST(LocalStore, FirstOpenCreatesTheDatabaseAndNumbersFromTheSettingsFile)
{
    TempDir dir;
    ASSERT_TRUE(setUpDataFolder(folderOf(dir)));
    {
        LocalStore store(folderOf(dir));
        ASSERT_TRUE(store.open()) << store.messages().join('\n').toStdString();
        EXPECT_TRUE(QFileInfo::exists(dir.filePath("AdrData.FDB")));
        EXPECT_EQ(store.table().rowCount(), 0);
        TGrundeinstellungen settings;
        DatabaseSink sink(store, settings);
        TAdresse adresse;
        adresse.Firmenbez1 = "Erste GmbH";
        // The number comes from DatensatzNr in the settings file: a fresh file gives 1, then 2,
        // and those are the numbers the stored rows carry.
        EXPECT_EQ(sink.storeAddress(adresse), 1);
        adresse.Firmenbez1 = "Zweite GmbH";
        EXPECT_EQ(sink.storeAddress(adresse), 2);
    }
    LocalStore again(folderOf(dir));
    ASSERT_TRUE(again.open());
    ASSERT_EQ(again.table().rowCount(), 2);
    // Rows come back in the order they were stored, so row(1) is the second address.
    EXPECT_EQ(again.table().row(1).value(col::FIRMENBEZ1).toString(), "Zweite GmbH");
}

// Read afresh at every store, so that a change in the settings window counts
// at once; KeineDoubletten does not keep the same address from a second row.
TEST(LocalStore, SinkTakesGroupMarksSourceAndSwitchesFromTheSettingsFile)
{
    TempDir dir;
    ASSERT_TRUE(setUpDataFolder(folderOf(dir)));
    LocalStore store(folderOf(dir));
    ASSERT_TRUE(store.open());
    const SettingsFile settings = store.settingsFile();
    // The sink's settings record starts empty, so every value checked below can only have come
    // from this file.
    settings.writeTexts({{QStringLiteral("AdrGrpZeichen1"), QStringLiteral("Messe")},
                         {QStringLiteral("AdrGrpZeichen2"), QStringLiteral("Süd")},
                         {QStringLiteral("Datenquelle"), QStringLiteral("Katalog 2024")},
                         {QStringLiteral("InfoUebernahme"), QStringLiteral("1")},
                         {QStringLiteral("KeineDoubletten"), QStringLiteral("1")}});
    TGrundeinstellungen einstellungen;
    DatabaseSink sink(store, einstellungen);
    TAdresse adresse;
    adresse.Firmenbez1 = "Erste GmbH";
    // Placeholders that the sink must replace with the file's group marks and source.
    adresse.AdrGrpzeichen1 = adresse.AdrGrpZeichen2 = adresse.Datenquelle = "wird überschrieben";
    EXPECT_EQ(sink.storeAddress(adresse), 1);
    // Even with KeineDoubletten set, storing the same address again takes a second number and adds
    // a second row.
    EXPECT_EQ(sink.storeAddress(adresse), 2);

    // The sink writes the file's values into the caller's address object, not only into the row.
    EXPECT_EQ(adresse.AdrGrpzeichen1, QStringLiteral("Messe"));
    EXPECT_EQ(adresse.AdrGrpZeichen2, QStringLiteral("Süd"));
    EXPECT_EQ(adresse.Datenquelle, QStringLiteral("Katalog 2024"));
    // Both switches are 1 in the file and are copied into the settings record passed to the sink.
    EXPECT_TRUE(einstellungen.InfoUebernahme);
    EXPECT_TRUE(einstellungen.KeineDoubletten);
    ASSERT_EQ(store.table().rowCount(), 2);
    const AddressRow& row = store.table().row(1);
    EXPECT_EQ(row.text(col::ADRGRPZEICHEN1), QStringLiteral("Messe"));
    EXPECT_EQ(row.text(col::ADRGRPZEICHEN2), QStringLiteral("Süd"));
    EXPECT_EQ(row.text(col::DATENQUELLE), QStringLiteral("Katalog 2024"));
}

TEST(LocalStore, ClosedTableMeansCaptureNotStored)
{
    TempDir dir;
    LocalStore store(folderOf(dir));  // never opened
    TGrundeinstellungen settings;
    DatabaseSink sink(store, settings);
    TAdresse adresse;
    // Without an open table the sink throws CaptureNotStored instead of returning a number.
    EXPECT_THROW(sink.storeAddress(adresse), CaptureNotStored);
}

TEST(CaptureWithDatabase, TickStoresIntoTheTableAndKeepsWhatDoesNotFit)
{
    TempDir dir;
    ASSERT_TRUE(setUpDataFolder(folderOf(dir)));
    CaptureIntoDatabase capture(dir);
    ASSERT_TRUE(capture.opened);
    LocalStore& store = capture.store;
    FakeClipboard& clipboard = capture.clipboard;
    RecordingView& view = capture.view;
    CaptureCycle& cycle = capture.cycle;

    clipboard.content = "Musterfirma GmbH\nHauptstraße 5\n10115 Berlin\n";
    cycle.tick();
    ASSERT_EQ(store.table().rowCount(), 1);
    EXPECT_EQ(store.table().row(0).value(col::DATENSATZNR).toInt(), 1);
    EXPECT_EQ(store.table().row(0).value(col::ORT).toString(), "Berlin");
    // The counter in the settings file follows the stored number.
    EXPECT_EQ(store.settingsFile().readInt(u"DatensatzNr"), 1);

    // A company line far longer than its column: kept as a file, not lost.
    clipboard.content = QString(5000, u'X') + "\nHauptstraße 5\n10115 Berlin\n";
    cycle.tick();
    // The database refuses the overlong row, so the table keeps its one row and the cycle reports
    // the failure on the status line.
    EXPECT_EQ(store.table().rowCount(), 1);
    EXPECT_TRUE(view.status.startsWith("Die Adresse konnte nicht gespeichert werden: ")) << view.status.toStdString();
    EXPECT_TRUE(view.status.contains("Der Text liegt in ")) << view.status.toStdString();
    // The refused text is written as exactly one file in NotDetected, the default PathNotDetected,
    // below the data folder.
    EXPECT_EQ(QDir(dir.filePath("NotDetected")).entryList(QDir::Files).size(), 1);
    // The clipboard was cleared after both captures, including the failed one.
    EXPECT_EQ(clipboard.clears, 2);

    // And the next capture is stored as usual.
    clipboard.content = "Zweite GmbH\nHauptstraße 6\n10115 Berlin\n";
    cycle.tick();
    EXPECT_EQ(store.table().rowCount(), 2);
}

// A stored capture is counted in the same write of the settings file that
// takes its number (counted once, not again afterwards); a row the database
// refuses after its number was taken is not counted at all.
TEST(CaptureWithDatabase, StoredCaptureIsCountedWithItsNumberAndARefusedOneIsNot)
{
    TempDir dir;
    ASSERT_TRUE(setUpDataFolder(folderOf(dir)));
    {
        AddressDatabase database;
        ASSERT_TRUE(database.connectLocal(dir.path()).connected);
        // The check makes the database refuse a row with this company after the sink has already
        // taken its number. The connection closes at the end of the block, before the capture
        // opens its own.
        executeCommitted(database.attachment(), QStringLiteral("ALTER TABLE Addressen ADD CONSTRAINT ABGELEHNT "
                                                               "CHECK (FIRMENBEZ1 IS DISTINCT FROM 'Abgelehnt GmbH')"));
    }
    CaptureIntoDatabase capture(dir);
    ASSERT_TRUE(capture.opened);
    LocalStore& store = capture.store;
    FakeClipboard& clipboard = capture.clipboard;
    RecordingView& view = capture.view;
    CaptureCycle& cycle = capture.cycle;
    // Returns DatensatzNr, E and F from one fresh read of the settings file.
    const auto counters = [&store] {
        const SettingsValues values = store.settingsFile().readAll();
        return std::tuple(values.readInt(u"DatensatzNr"), values.readInt(u"E"), values.readInt(u"F"));
    };

    clipboard.content = "Musterfirma GmbH\nHauptstraße 5\n10115 Berlin\n";
    cycle.tick();
    // One stored capture: number 1, counted in E, with F still 0.
    EXPECT_EQ(counters(), std::tuple(1, 1, 0));
    // The rate is E over E plus F: 1 of 1 gives 100,00%.
    EXPECT_EQ(view.rateLabel, "Erkate: 100,00%");

    clipboard.content = "Abgelehnt GmbH\nHauptstraße 5\n10115 Berlin\n";
    cycle.tick();
    EXPECT_EQ(store.table().rowCount(), 1);
    EXPECT_TRUE(view.status.startsWith("Die Adresse konnte nicht gespeichert werden: ")) << view.status.toStdString();
    // The refused row used up number 2 but is counted in neither E nor F.
    EXPECT_EQ(counters(), std::tuple(2, 1, 0));

    clipboard.content = "kein Adresstext";
    cycle.tick();
    // Text that is not an address raises F and takes no number.
    EXPECT_EQ(counters(), std::tuple(2, 1, 1));
    // Now 1 of 1 plus 1 gives 50,00%, padded with a space to the width of 100,00%.
    EXPECT_EQ(view.rateLabel, "Erkate:  50,00%");
}

TEST(ImportCommand, ImportsIntoTheDataFolderNamedByTheEnvironment)
{
    TempDir dir;
    const QString folder = dir.filePath("daten");
    // The import finds its data folder through this variable. The daten folder does not exist yet,
    // so the command has to set it up.
    qputenv("KOLVARA_DATA_DIR", folder.toUtf8());
    // The file uses CRLF line ends and writes the street's ß as a single non-UTF-8 byte. The row
    // checked at the end holds Hauptstraße 5, so the import decodes it.
    const QString a = dir.write("a.txt", "Musterfirma GmbH\r\nHauptstra\xdf" "e 5\r\n10115 Berlin\r\n");
    const QString b = dir.write("b.txt", "kein Adresstext");
    QByteArray in, out, err;
    QBuffer inBuf(&in), outBuf(&out), errBuf(&err);
    inBuf.open(QIODevice::ReadOnly);
    outBuf.open(QIODevice::WriteOnly);
    errBuf.open(QIODevice::WriteOnly);
    // Three files: one address, one text that is no address, and one path that does not exist.
    const int status = runCli({"import", a, b, dir.filePath("fehlt.txt")}, CommandIo{inBuf, outBuf, errBuf});
    // Unset right after the run, before any assertion can end the test, so later tests do not
    // inherit it.
    qunsetenv("KOLVARA_DATA_DIR");

    EXPECT_EQ(status, 1);  // one file could not be read
    // SkipEmptyParts drops the empty piece after the last newline.
    const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << out.toStdString();
    EXPECT_EQ(lines[0], a + ": gespeichert als Datensatz 1");
    // The unrecognised text is kept under NotDetected in the data folder with the KeineErkennung_
    // prefix.
    EXPECT_TRUE(lines[1].startsWith(b + ": nicht erkannt, abgelegt in " + folder + "/NotDetected/KeineErkennung_"));
    EXPECT_TRUE(lines[2].contains("konnte nicht gelesen werden: Die Datei existiert nicht."));
    EXPECT_EQ(lines[3], "3 Dateien: 1 gespeichert, 1 nicht erkannt, 1 nicht gelesen, 0 Fehler");
    const SettingsFile ini(folder + "/Kolvara.ini");
    // The import counts like the capture cycle: the stored file in E, the unrecognised one in F,
    // and the missing one in neither.
    EXPECT_EQ(ini.readInt(u"E"), 1);
    EXPECT_EQ(ini.readInt(u"F"), 1);

    LocalStore store{DataFolder(folder)};
    ASSERT_TRUE(store.open());
    ASSERT_EQ(store.table().rowCount(), 1);
    EXPECT_EQ(store.table().row(0).value(col::STRASSE).toString(), QString::fromUtf8("Hauptstraße 5"));
}
