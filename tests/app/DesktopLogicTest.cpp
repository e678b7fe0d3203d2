// The desktop's logic without a window: the tick timer, contact-only capture
// on a real database, and the checks of typed settings.

#include "app/capture/CapturePorts.h"
#include "app/desktop/CaptureTimer.h"
#include "app/desktop/ContactOnlyCapture.h"
#include "app/desktop/SettingsInput.h"
#include "app/startup/DataFolderSetup.h"
#include "app/startup/LocalStore.h"
#include "platform/DataFolder.h"
#include "store/AddressColumns.h"
#include "tests/DatabaseTestEnvironment.h"
#include "tests/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kolvara;
using namespace kolvara::test;

namespace {

// The environment is registered during static initialisation, before any test runs; the pointer
// itself is never read.
[[maybe_unused]] const auto* const environment = registerDatabaseTestEnvironment();

// Runs a nested event loop for ms milliseconds, so timers and queued events keep firing meanwhile,
// as they do under a modal window.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(CaptureTimer, TicksOneIntervalApartAndNeverInsideATick)
{
    QElapsedTimer clock;
    clock.start();
    QList<qint64> starts;
    int depth = 0;
    int deepest = 0;
    // The callback is built before the timer exists, so it reaches its own timer through this
    // pointer, which is set right after construction.
    CaptureTimer* timer = nullptr;
    CaptureTimer owned(
        [&] {
            starts << clock.elapsed();
            // depth counts ticks running inside one another; deepest staying at 1 shows that no
            // tick ever started inside another.
            deepest = std::max(deepest, ++depth);
            if (starts.size() == 2)
                spin(600);  // a modal window inside the tick: events run, no tick may start
            if (starts.size() == 4)
                timer->stop();
            --depth;
        },
        300);
    timer = &owned;
    owned.start();
    // With a 300 ms interval, the ticks start near 300, 600, 1200 (the second tick spins until
    // about 1200) and 1500, all well inside 2500 ms.
    spin(2500);
    ASSERT_EQ(starts.size(), 4);
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(starts[0], 280);  // the first tick one interval after the start
    // Qt times coarsely, within 5 %. The long tick delays the next one to its own end, then it comes at
    // once, not another interval later.
    EXPECT_GE(starts[2] - starts[1], 595);
    // If the third tick had waited a full interval after the long tick ended, the gap would be
    // about 900 ms; the bound of 890 rules that out.
    EXPECT_LT(starts[2] - starts[1], 600 + 290);  // another full interval would be 900
    EXPECT_GE(starts[3] - starts[2], 280);
    EXPECT_FALSE(owned.isRunning());
}

TEST(CaptureTimer, StopAndStartBeginsAFreshInterval)
{
    int ticks = 0;
    CaptureTimer timer([&] { ++ticks; }, 100);
    timer.start();
    spin(50);
    timer.stop();
    // Stopping at 50 ms and waiting 120 ms more passes the first tick's original due time, so a
    // tick still pending from before would show up here.
    spin(120);
    EXPECT_EQ(ticks, 0);
    timer.start();
    // After the restart, 150 ms allows the tick at 100 but not a second one at 200, so exactly one
    // tick shows that a fresh interval began.
    spin(150);
    EXPECT_EQ(ticks, 1);
}

class ContactOnlyCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(setUpDataFolder(folder));
        ASSERT_TRUE(store.open()) << store.messages().join(' ').toStdString();
    }

    // Inserts a row with a fixed company and the given contact columns; post must report no failed
    // rows.
    void addRow(const QString& name, const QString& anrede, const QString& titel)
    {
        AddressTable& table = store.table();
        table.insert();
        table.setValue(col::FIRMENBEZ1, QStringLiteral("Musterfirma GmbH"));
        table.setValue(col::ANSPRECHPARTNER1, name);
        table.setValue(col::ANREDE_AP1, anrede);
        table.setValue(col::TITEL_AP1, titel);
        ASSERT_EQ(table.post().failed, 0);
    }

    // The current row's contact columns, as the database holds them after
    // the table view is read afresh.
    QStringList storedContact()
    {
        // The record number is taken before the reload, because the reload rereads the rows and
        // the row is then found again by that number; an empty list comes back when no row
        // matches.
        const int number = store.table().value(col::DATENSATZNR).toInt();
        store.table().reload();
        for (int i = 0; i < store.table().rowCount(); ++i) {
            const AddressRow& row = store.table().row(i);
            if (row.text(col::DATENSATZNR).toInt() == number)
                return {row.text(col::ANREDE_AP1), row.text(col::TITEL_AP1), row.text(col::ANSPRECHPARTNER1)};
        }
        return {};
    }

    // Members are initialised in declaration order, so the folder is built from the existing
    // temporary folder and the store from the folder.
    TempDir dir;
    DataFolder folder{dir.path()};
    LocalStore store{folder};
    TAdresse adresse;
};

TEST_F(ContactOnlyCaptureTest, ContactLineFillsSalutationTitleAndNameOfTheCurrentRow)
{
    addRow(QStringLiteral("Alt Name"), QStringLiteral("Frau "), QString());
    addRow(QStringLiteral("Zweiter"), QString(), QString());
    store.table().setCurrentIndex(0);
    // Only the first line counts: salutation and title keep their trailing spaces, the current row
    // stays the first, and no row is added.
    captureContactOnly(store.table(), LineList(QStringLiteral("Herr Dr. Hans Beispiel\nZweite Zeile")), adresse);
    EXPECT_EQ(store.table().currentIndex(), 0);
    EXPECT_EQ(storedContact(), (QStringList{"Herr ", "Dr. ", "Hans Beispiel"}));
    EXPECT_EQ(store.table().rowCount(), 2);
}

TEST_F(ContactOnlyCaptureTest, PlainNameReplacesOnlyTheNameAsItStands)
{
    addRow(QStringLiteral("Alt Name"), QStringLiteral("Frau "), QStringLiteral("Prof. "));
    captureContactOnly(store.table(), LineList(QStringLiteral("  Hans Beispiel")), adresse);
    EXPECT_EQ(storedContact(), (QStringList{"Frau ", "Prof. ", "  Hans Beispiel"}));

    // A leading line break leaves the first line empty, so the name is emptied while salutation
    // and title stay as they were.
    captureContactOnly(store.table(), LineList(QStringLiteral("\nHerr Müller")), adresse);
    EXPECT_EQ(storedContact(), (QStringList{"Frau ", "Prof. ", ""}));
}

TEST_F(ContactOnlyCaptureTest, EmptyTableGetsANewNumberedRowWithOnlyTheContact)
{
    captureContactOnly(store.table(), LineList(QStringLiteral("Frau Erika Muster")), adresse);
    ASSERT_EQ(store.table().rowCount(), 1);
    EXPECT_EQ(store.table().value(col::DATENSATZNR).toInt(), 1);
    EXPECT_TRUE(store.table().value(col::FIRMENBEZ1).toString().isEmpty());
    // A row made only from a contact gets the next number 1 but no company and no transfer date.
    EXPECT_TRUE(store.table().value(col::UEBERNAHMEDAT).isNull());
    EXPECT_EQ(storedContact(), (QStringList{"Frau ", "", "Erika Muster"}));
}

TEST_F(ContactOnlyCaptureTest, ClosedTableOrOverlongNameIsReportedNotLost)
{
    addRow(QStringLiteral("Alt"), QString(), QString());
    // A 500-character name cannot be stored; the table must return to Browse and keep the old row
    // unchanged instead of being left in an edit.
    EXPECT_THROW(captureContactOnly(store.table(), LineList(QString(500, u'x')), adresse), CaptureNotStored);
    EXPECT_EQ(store.table().state(), AddressTable::State::Browse);
    EXPECT_EQ(storedContact(), (QStringList{"", "", "Alt"}));
    store.close();
    EXPECT_THROW(captureContactOnly(store.table(), LineList(QStringLiteral("Hans")), adresse), CaptureNotStored);
}

TEST(SettingsInput, RecordCounterAcceptsWholeNumbersOnly)
{
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"100", 100}, {" 42 ", 42}, {"0x1F", 31}, {"-3", -3}, {"", std::nullopt},
        {"12abc", std::nullopt}, {"1,5", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseRecordCounter(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_TRUE(recordCounterError("abc").contains("'abc'"));
}

TEST(SettingsInput, ThresholdIsEmptyOrANumberFromOneToHundred)
{
    // Comma and dot both work as the decimal mark, and 1 and 100 are both allowed; inner spaces,
    // zero and anything above 100 are not.
    for (const char* good : {"", "1", "85", "100", "42,5", "42.5", " 7 ", "1,0"})
        EXPECT_TRUE(isValidThresholdText(QString::fromUtf8(good))) << good;
    for (const char* bad : {"0", "0,5", "101", "-1", "abc", "8 5", "100,01"})
        EXPECT_FALSE(isValidThresholdText(QString::fromUtf8(bad))) << bad;
}

TEST(SettingsInput, ThresholdWhileTypingRefusesWhatCanNeverBecomeOne)
{
    const struct {
        const char* text;
        ThresholdTyping state;
    } cases[] = {{"", ThresholdTyping::Complete},      {"4", ThresholdTyping::Complete},
                 {"42,", ThresholdTyping::Complete},   {"100", ThresholdTyping::Complete},
                 {" 60 ", ThresholdTyping::Complete},  {"0", ThresholdTyping::Unfinished},
                 {",", ThresholdTyping::Unfinished},   {"0,", ThresholdTyping::Unfinished},
                 {"abc", ThresholdTyping::Refused},    {"150", ThresholdTyping::Refused},
                 {"100,5", ThresholdTyping::Refused},  {"1000", ThresholdTyping::Refused},
                 {"-5", ThresholdTyping::Refused},     {"4,2,", ThresholdTyping::Refused},
                 {"6 0", ThresholdTyping::Refused}};
    for (const auto& c : cases)
        EXPECT_EQ(thresholdWhileTyping(QString::fromUtf8(c.text)), c.state) << c.text;
}

TEST(SettingsInput, UnrecognisedFolderMustLieInsideTheDataFolder)
{
    TempDir dir;
    QDir(dir.path()).mkpath("daten/NotDetected/alt");
    QDir(dir.path()).mkpath("anderswo");
    // The data folder is passed with a trailing slash; the subfolder comes back relative to it,
    // and the folder itself or anything outside it, including a path that leaves through "..",
    // gives an empty string.
    const QString data = dir.filePath("daten") + u'/';
    EXPECT_EQ(dataSubfolder(data, dir.filePath("daten/NotDetected")), "NotDetected");
    EXPECT_EQ(dataSubfolder(data, dir.filePath("daten/NotDetected/alt")), "NotDetected/alt");
    EXPECT_EQ(dataSubfolder(data, dir.filePath("daten")), "");
    EXPECT_EQ(dataSubfolder(data, dir.filePath("anderswo")), "");
    EXPECT_EQ(dataSubfolder(data, dir.filePath("daten/../anderswo")), "");
}

}  // namespace
