/*
 * Tests the clipboard capture cycle: each tick reads the fake clipboard, then either passes a
 * recognised address to a memory sink or keeps the text as a file, and reports through a recording
 * view and recorded sounds. The fixture wires one CaptureCycle to these fakes, a temporary data
 * folder and a fixed clock, so the names of kept files and the counters E and F in the settings
 * file are predictable. Further tests cover failures to store or write, the recognition rate's
 * text and counters, and texts that arrive after the tick that asked for them.
 */
#include "app/capture/CaptureCycle.h"
#include "tests/app/CaptureFakes.h"
#include "app/capture/RecognitionRate.h"
#include "settings/SettingsFile.h"
#include "tests/FileSizeLimit.h"
#include "tests/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace kolvara;
using namespace kolvara::test;

namespace {

// Three CR LF lines that recognition turns into one address with the firm Musterfirma GmbH.
const QString address = QStringLiteral("Musterfirma GmbH\r\nHauptstraße 5\r\n10115 Berlin\r\n");

class CaptureCycleTest : public ::testing::Test {
protected:
    TempDir data;
    TGrundeinstellungen settings;
    TAdresse adresse;
    FakeClipboard clipboard;
    RecordingSounds sounds;
    RecordingView view;
    MemorySink sink;
    bool contactOnly = false;
    int contactCaptures = 0;
    QDateTime now = QDateTime(QDate(2024, 12, 9), QTime(14, 30, 5));
    // Declared after every member it captures, so those exist when the cycle is built; the lambdas
    // give the group sign Messe, the switchable contact-only flag, a counter of contact captures,
    // the data folder and the fixed clock.
    CaptureCycle cycle{CaptureContext{settings, adresse, [] { return QStringLiteral("Messe"); },
                                      [this] { return contactOnly; },
                                      [this](const LineList&) { ++contactCaptures; },
                                      [this] { return DataFolder(data.path()); }, [this] { return now; }},
                       CapturePorts{clipboard, sounds, view, sink}};

    // Recognition mode 1 and sounds are on for every test unless it switches them off; kept texts
    // go to NotDetected inside the data folder.
    CaptureCycleTest()
    {
        settings.Modus1 = true;
        settings.TonAktiv = true;
        settings.PathNotDetected = "NotDetected";
    }

    // Opened anew on each call, so the counters read after a tick are those the tick wrote.
    SettingsFile ini() const { return SettingsFile(data.filePath("Kolvara.ini")); }
    QStringList unrecognisedFiles() const
    {
        return QDir(data.filePath("NotDetected")).entryList(QDir::Files, QDir::Name);
    }
};

}  // namespace

TEST_F(CaptureCycleTest, RecognisedCaptureIsStoredReportedAndCleared)
{
    clipboard.content = address;
    cycle.tick();
    ASSERT_EQ(sink.rows.size(), 1u);
    EXPECT_EQ(sink.rows[0].Firmenbez1, "Musterfirma GmbH");
    EXPECT_EQ(sink.rows[0].AdrGrpzeichen1, "Messe");
    // The report comes in this order: status bar, outcome window, then the rate, where E=1 and F=0
    // give 100,00%.
    EXPECT_EQ(view.events, (QStringList{"status: Adresse wurde erfolgreich übernommen!", "window: TRUE",
                                        "rate: Erkate: 100,00%"}));
    EXPECT_EQ(sounds.played, (QStringList{"tone 850/150", "default"}));
    EXPECT_EQ(clipboard.clears, 1);
    EXPECT_EQ(ini().readInt(u"E"), 1);
    EXPECT_EQ(ini().readInt(u"F"), 0);
    // The last address is written without the clipboard text's final CR LF.
    EXPECT_EQ(data.read("LastAddress.txt"), QStringLiteral("Musterfirma GmbH\r\nHauptstraße 5\r\n10115 Berlin").toUtf8());
    EXPECT_TRUE(unrecognisedFiles().isEmpty());
}

TEST_F(CaptureCycleTest, SameTextTwiceGivesTwoRecords)
{
    // There is no duplicate check: the same text captured twice gives two rows.
    for (int i = 0; i < 2; ++i) {
        clipboard.content = address;
        cycle.tick();
    }
    EXPECT_EQ(sink.rows.size(), 2u);
}

TEST_F(CaptureCycleTest, UnrecognisedCaptureGoesToAFile)
{
    settings.TonAktiv = false;
    clipboard.content = "Nur ein Satz, ohne Adresse.";
    cycle.tick();
    EXPECT_TRUE(sink.rows.empty());
    // The first status names the line that failed; with no success and one failure the rate reads
    // 0,00, padded to six characters.
    EXPECT_EQ(view.events, (QStringList{"status: Fehler Zeile Firmenname", "status: Adresse konnte nicht erkannt werden",
                                        "window: FALSE", "rate: Erkate:   0,00%"}));
    EXPECT_TRUE(sounds.played.isEmpty());  // silent with sounds off
    // The name carries the fixed clock's day, month, year and time of day, so two failures in the
    // same second need different names.
    ASSERT_EQ(unrecognisedFiles(), QStringList{"KeineErkennung_09122024_143005.txt"});
    // What preparation left of the text, not the raw clipboard.
    EXPECT_EQ(data.read("NotDetected/KeineErkennung_09122024_143005.txt"), QByteArray("Nur ein Satz\r\nohne ."));
    EXPECT_EQ(ini().readInt(u"F"), 1);
    EXPECT_EQ(clipboard.clears, 1);
}

TEST_F(CaptureCycleTest, TwoFailuresInOneSecondKeepBothTexts)
{
    clipboard.content = "erster Text";
    cycle.tick();
    clipboard.content = "zweiter Text";
    cycle.tick();
    // The second text of the same second gets the suffix _2 instead of overwriting the first.
    ASSERT_EQ(unrecognisedFiles(),
              (QStringList{"KeineErkennung_09122024_143005.txt", "KeineErkennung_09122024_143005_2.txt"}));
    EXPECT_EQ(data.read("NotDetected/KeineErkennung_09122024_143005_2.txt"), QByteArray("zweiter Text"));
    // Each failure plays the low tone once.
    EXPECT_EQ(sounds.played, (QStringList{"tone 100/200", "tone 100/200"}));
}

TEST_F(CaptureCycleTest, BothModesOffSavesTheRawText)
{
    // Modus1 off and Modus2 never switched on: no mode recognises, so the text is kept unprepared
    // and no last address is written.
    settings.Modus1 = false;
    clipboard.content = "a, b\r\n<b>c</b>";
    cycle.tick();
    EXPECT_EQ(data.read("NotDetected/KeineErkennung_09122024_143005.txt"), QByteArray("a, b\r\n<b>c</b>"));
    EXPECT_FALSE(QFileInfo::exists(data.filePath("LastAddress.txt")));
}

TEST_F(CaptureCycleTest, BlanksOnlyAreTakenAndFail)
{
    // Only blanks, tabs and line breaks: preparation leaves nothing, so an empty file is kept and
    // counted as a failure.
    clipboard.content = "  \r\n \t\r\n";
    cycle.tick();
    EXPECT_EQ(data.read("NotDetected/KeineErkennung_09122024_143005.txt"), QByteArray());
    EXPECT_EQ(ini().readInt(u"F"), 1);
    EXPECT_EQ(clipboard.clears, 1);
}

TEST_F(CaptureCycleTest, ClipboardWithoutTextIsLeftAlone)
{
    // The fake clipboard starts without text: the tick must not clear it, report anything or write
    // any file.
    cycle.tick();
    EXPECT_EQ(clipboard.clears, 0);
    EXPECT_TRUE(view.events.isEmpty());
    EXPECT_TRUE(data.entries().isEmpty());
}

// The contact goes into the current row; the user is told so in the status
// bar and the outcome window, without a rate or a file.
TEST_F(CaptureCycleTest, ContactOnlyModeSkipsRecognitionAndTellsItsOwnOutcome)
{
    contactOnly = true;
    clipboard.content = "Herr Hans Muster";
    cycle.tick();
    EXPECT_EQ(contactCaptures, 1);
    EXPECT_EQ(view.events, (QStringList{"status: Ansprechpartner wurde übernommen!", "window: TRUE"}));
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_TRUE(data.entries().isEmpty());  // no rate, no file
    EXPECT_EQ(clipboard.clears, 1);
}

TEST_F(CaptureCycleTest, KeywordModeGetsItsChanceWithOneReport)
{
    // All ten keywords are the same label and the threshold is 50, so keyword mode recognises the
    // firm; the tick shows one outcome window and counts one success.
    settings.Modus2 = true;
    for (int n = 1; n <= 10; ++n)
        settings.keyword(n) = "Firma:";
    settings.Schwelle = "50";
    clipboard.content = "Firma: Beispiel GmbH";
    cycle.tick();
    EXPECT_EQ(sink.rows.size(), 1u);
    EXPECT_EQ(view.events.filter("window").size(), 1);
    EXPECT_EQ(ini().readInt(u"E"), 1);
}

TEST_F(CaptureCycleTest, InfoPromptAnswerIsStored)
{
    // The info prompt comes before anything else the view records, and its answer lands in the
    // stored row's Info.
    settings.InfoUebernahme = true;
    view.infoAnswer = "Rückruf";
    clipboard.content = address;
    cycle.tick();
    ASSERT_EQ(sink.rows.size(), 1u);
    EXPECT_EQ(sink.rows[0].Info, "Rückruf");
    EXPECT_EQ(view.events.first(), "info prompt");
}

TEST_F(CaptureCycleTest, CaptureThatCannotBeStoredIsKeptAsAFile)
{
    // The sink refuses with CaptureNotStored; the cycle keeps the text as a file, names its path
    // in the status and empties the clipboard.
    sink.failWith = [](const TAdresse&) { throw CaptureNotStored("Die Adresse konnte nicht gespeichert werden: Die Tabelle ist nicht geöffnet."); };
    clipboard.content = address;
    cycle.tick();
    ASSERT_EQ(unrecognisedFiles().size(), 1);
    EXPECT_TRUE(view.status.startsWith("Die Adresse konnte nicht gespeichert werden: Die Tabelle ist nicht geöffnet. "
                                       "Der Text liegt in " + data.path() + "/NotDetected/KeineErkennung_"))
        << view.status.toStdString();
    EXPECT_EQ(clipboard.clears, 1);
    cycle.tick();  // nothing left to fail with
    EXPECT_EQ(unrecognisedFiles().size(), 1);
}

TEST_F(CaptureCycleTest, OtherFailuresGoToTheErrorReportAndKeepTheClipboard)
{
    // Any other exception is shown as an error and leaves the clipboard full, so once the sink
    // works again the next tick stores the address.
    sink.failWith = [](const TAdresse&) { throw std::runtime_error("Datenbank gesperrt"); };
    clipboard.content = address;
    cycle.tick();
    EXPECT_EQ(view.events.last(), "error: Datenbank gesperrt");
    EXPECT_EQ(clipboard.clears, 0);
    EXPECT_EQ(clipboard.content, address);  // the next tick tries again
    sink.failWith = nullptr;
    cycle.tick();
    EXPECT_EQ(sink.rows.size(), 1u);
    EXPECT_EQ(clipboard.clears, 1);
}

TEST_F(CaptureCycleTest, UnwritableFolderIsAnErrorNotALoss)
{
    // A file named NotDetected blocks the folder, so the unrecognised text cannot be kept; capture
    // stops and the text stays on the clipboard.
    data.write("NotDetected", "a file where the folder should be");
    clipboard.content = "nicht erkennbar";
    cycle.tick();
    // Capture stops: the next tick would only fail again.
    EXPECT_TRUE(view.events.last().startsWith("stopped: ")) << view.events.join('\n').toStdString();
    EXPECT_EQ(clipboard.content, "nicht erkennbar");
}

// A write that fails (here past a file-size limit, as on a full disk) is
// never a loss: what was stored or kept leaves the clipboard, what was not
// stays on it, and capture stops with the reason.
TEST_F(CaptureCycleTest, FailedWritesLoseNothing)
{
    struct Case {
        const char* name;
        QString text;
        rlim_t limit;          // the settings file below is larger
        std::size_t stored;
        bool keptAsFile;
        bool clipboardEmptied;
    };
    // LastAddress.txt and the kept text fit under 100 bytes, the settings
    // file does not; under 10 bytes nothing fits.
    for (const Case& c : {Case{"counters", address, 100, 1, false, true},
                          Case{"counters, unrecognised", "nicht erkennbar", 100, 0, true, true},
                          Case{"last address", address, 10, 0, false, false},
                          Case{"unrecognised", "nicht erkennbar", 10, 0, false, false}}) {
        TempDir folder;
        // 200 bytes of padding make the settings file larger than either limit, so writing the
        // counters fails in every case.
        const QByteArray padding = "Datenquelle=" + QByteArray(200, 'q') + "\n";
        folder.write("Kolvara.ini", "[KOLVARA]\nE=4\nF=1\n" + padding);
        MemorySink rows;
        RecordingView seen;
        FakeClipboard board;
        board.content = c.text;
        CaptureCycle limited{CaptureContext{settings, adresse, [] { return QString(); }, [] { return false; },
                                            [](const LineList&) {}, [&] { return DataFolder(folder.path()); },
                                            [this] { return now; }},
                             CapturePorts{board, sounds, seen, rows}};
        {
            // The limit holds only for this one tick and is lifted at the end of the block, before
            // the results are read back.
            FileSizeLimit limit(c.limit);
            limited.tick();
        }
        EXPECT_EQ(rows.rows.size(), c.stored) << c.name;
        const QStringList kept = QDir(folder.filePath("NotDetected")).entryList(QDir::Files);
        EXPECT_EQ(kept.size(), c.keptAsFile ? 1 : 0) << c.name;
        for (const QString& file : kept)
            EXPECT_EQ(folder.read("NotDetected/" + file), c.text.toUtf8()) << c.name;
        // A stored or kept text leaves the clipboard; under 10 bytes nothing can be written, so
        // the text stays.
        EXPECT_EQ(board.content.isEmpty(), c.clipboardEmptied) << c.name;
        ASSERT_FALSE(seen.events.isEmpty()) << c.name;
        EXPECT_TRUE(seen.events.last().startsWith("stopped: ")) << c.name << ": " << seen.events.join('|').toStdString();
        EXPECT_TRUE(seen.events.last().contains("größer, als das System erlaubt")) << c.name;
        // The failed rewrite leaves the old settings file whole, its counters unchanged.
        EXPECT_EQ(folder.read("Kolvara.ini"), "[KOLVARA]\nE=4\nF=1\n" + padding) << c.name;
    }
}

TEST(RecognitionRate, TextFormat)
{
    struct Case { int e, f; const char* text; };
    // E successes and F failures give E/(E+F) as a percentage with a decimal comma, padded to six
    // characters: 10 and 2 give 83,33, 2 and 1 give 66,67, and 0 and 0 give 0,00.
    const Case cases[] = {{1, 0, "100,00"}, {0, 0, "  0,00"}, {10, 2, " 83,33"}, {1, 19, "  5,00"},
                          {0, 1, "  0,00"}, {2, 1, " 66,67"}};
    for (const Case& c : cases)
        EXPECT_EQ(recognitionRateText(c.e, c.f), QString::fromUtf8(c.text)) << c.e << "/" << c.f;
}

TEST(RecognitionRate, UnreadableOrNegativeCounterCountsAsZero)
{
    struct Case {
        const char* counters;
        bool recognised;
        const char* rate;
        int e, f;
    };
    // An unreadable or negative counter counts as 0: E=abc with F=3 and a success become E=1, F=3,
    // and 1/4 is 25,00; F=-7 with a failure becomes F=1, and 2/3 is 66,67.
    for (const Case& c : {Case{"E=abc\nF=3\n", true, " 25,00", 1, 3}, Case{"E=-5\nF=3\n", true, " 25,00", 1, 3},
                          Case{"E=2\nF=-7\n", false, " 66,67", 2, 1}}) {
        TempDir dir;
        dir.write("Kolvara.ini", QByteArray("[KOLVARA]\n") + c.counters);
        const SettingsFile ini(dir.filePath("Kolvara.ini"));
        EXPECT_EQ(updateRecognitionRate(ini, c.recognised), QString::fromUtf8(c.rate)) << c.counters;
        EXPECT_EQ(ini.readInt(u"E"), c.e) << c.counters;
        EXPECT_EQ(ini.readInt(u"F"), c.f) << c.counters;
    }
}

// Another program's text arrives after the tick has returned; until the
// capture is done no tick asks again, so a text is never captured twice.
TEST_F(CaptureCycleTest, LateTextIsCapturedOnceWhenItArrives)
{
    // The fake clipboard holds back its text until answer() is called, like a late reply from
    // another program.
    clipboard.late = true;
    clipboard.content = address;
    cycle.tick();
    // A tick while the read is pending must not ask again, so requests stays at 1.
    cycle.tick();
    EXPECT_EQ(clipboard.requests, 1);
    EXPECT_TRUE(cycle.isBusy());
    EXPECT_TRUE(sink.rows.empty());

    // A tick from the outcome window's event loop, mid-capture.
    sink.failWith = [this](const TAdresse&) { cycle.tick(); };
    clipboard.answer();
    EXPECT_EQ(clipboard.requests, 1);
    EXPECT_EQ(sink.rows.size(), 1u);
    EXPECT_EQ(clipboard.clears, 1);
    EXPECT_FALSE(cycle.isBusy());

    // Once the capture is done, the next tick asks again.
    clipboard.content = address;
    cycle.tick();
    clipboard.answer();
    EXPECT_EQ(clipboard.requests, 2);
    EXPECT_EQ(sink.rows.size(), 2u);
}

TEST_F(CaptureCycleTest, TextArrivingAfterCaptureWasSwitchedOffIsLeftOnTheClipboard)
{
    clipboard.late = true;
    clipboard.content = address;
    cycle.tick();
    // The pending callback is kept so that it can be called after abandonRead; the cycle must
    // ignore it.
    const ClipboardAccess::TextArrived abandoned = clipboard.pending;
    cycle.abandonRead();
    EXPECT_FALSE(cycle.isBusy());
    abandoned(address);
    EXPECT_TRUE(sink.rows.empty());
    EXPECT_EQ(clipboard.clears, 0);

    // Switched on again: the next tick asks anew.
    cycle.tick();
    // The old callback is still ignored after the new request; only the answer to the new one
    // stores the row.
    abandoned(address);
    EXPECT_TRUE(sink.rows.empty());
    clipboard.answer();
    EXPECT_EQ(sink.rows.size(), 1u);
}

TEST_F(CaptureCycleTest, TextArrivingAfterTheCycleIsGoneIsIgnored)
{
    clipboard.late = true;
    clipboard.content = address;
    auto gone = std::make_unique<CaptureCycle>(CaptureContext{settings, adresse},
                                               CapturePorts{clipboard, sounds, view, sink});
    gone->tick();
    // The cycle is destroyed while its read is pending; the late answer must store nothing and
    // leave the clipboard alone.
    gone.reset();
    clipboard.answer();
    EXPECT_TRUE(sink.rows.empty());
    EXPECT_EQ(clipboard.clears, 0);
}
