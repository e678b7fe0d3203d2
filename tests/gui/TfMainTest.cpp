/*
 * Exercises the main window through DesktopFixture: start() builds the window, optionally from
 * settings text, and capture() feeds in a text as if it had been copied, while boxes, sounds,
 * clipboard and opener record the message boxes, sounds, clipboard clears and opened targets. The
 * tests follow a captured address into the table and the browser's counter, the fields above the
 * browser into the settings file, the navigator's actions into posted rows, and closing into a
 * closed database. Modal dialogs opened by a click are checked and closed from zero-delay timers,
 * because the click does not return until the dialog has closed. The last tests fill the table by
 * SQL to watch the browser count rows it is still reading, and load a broken settings file that
 * must stay unchanged byte for byte.
 */
#include "gui/AddressBrowser.h"
#include "gui/RecordPanel.h"
#include "gui/TableNavigator.h"
#include "settings/SettingsKeys.h"
#include "store/AddressColumns.h"
#include "store/AddressTable.h"
#include "tests/gui/DesktopFixture.h"
#include "tests/store/StoreFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <vector>

namespace kolvara::test {
namespace {

using TfMainTest = DesktopFixture;

TEST_F(TfMainTest, CaptureSwitchShowsItsStateAndTheSettingsButtonSwitchesItOff)
{
    start();
    // Turning capture on shows AKTIV with only Btn_StatusA visible; each of the two buttons is
    // shown in one state and switches to the other.
    main->setCaptureOn(true);
    EXPECT_TRUE(main->isCaptureOn());
    EXPECT_EQ(main->L_Status->text(), "AKTIV");
    EXPECT_TRUE(main->Btn_StatusA->isVisible());
    EXPECT_FALSE(main->Btn_StatusI->isVisible());

    QTest::mouseClick(main->Btn_StatusA, Qt::LeftButton);
    EXPECT_FALSE(main->isCaptureOn());
    EXPECT_EQ(main->L_Status->text(), "DEAKTIVIERT");
    EXPECT_FALSE(main->Btn_StatusA->isVisible());
    EXPECT_TRUE(main->Btn_StatusI->isVisible());

    QTest::mouseClick(main->Btn_StatusI, Qt::LeftButton);
    EXPECT_TRUE(main->isCaptureOn());
    EXPECT_EQ(main->L_Status->text(), "AKTIV");

    bool dialogShown = false;
    // The settings button opens the dialog modally, so the click returns only after the dialog
    // closes; a zero-delay timer runs inside its loop to see the dialog open and close it.
    QTimer::singleShot(0, einstellungen, [&] {
        dialogShown = einstellungen->isVisible();
        einstellungen->close();
    });
    QTest::mouseClick(main->Btn_Einstellungen, Qt::LeftButton);
    EXPECT_TRUE(dialogShown);
    // Opening the settings leaves capture switched off after the dialog has closed.
    EXPECT_FALSE(main->isCaptureOn());
    EXPECT_EQ(main->L_Status->text(), "DEAKTIVIERT");
    EXPECT_TRUE(main->Btn_StatusI->isVisible());
}

TEST_F(TfMainTest, CapturedAddressBecomesTheCurrentRowAndAdvancesTheCounter)
{
    start();
    capture(sampleAddress);
    EXPECT_EQ(main->statusText(), "Adresse wurde erfolgreich übernommen!");
    EXPECT_EQ(main->browser->L_DSCount->text(), "1/1");
    EXPECT_EQ(main->Edit_DatensatzNr->text(), "1");
    EXPECT_EQ(current(col::FIRMENBEZ1), "Musterfirma GmbH");
    EXPECT_EQ(clipboard.clears, 1);
    // A successful capture plays a tone of 850 for 150 and then the default sound.
    EXPECT_EQ(sounds.played, (QStringList{"tone 850/150", "default"}));
    EXPECT_TRUE(main->Memo1->toPlainText().contains("Hauptstr. 5"));

    capture(sampleAddress);
    EXPECT_EQ(main->browser->L_DSCount->text(), "2/2");
    EXPECT_EQ(main->Edit_DatensatzNr->text(), "2");
    // Row 1 is the second record: the grid counts from 0, the counter from 1.
    EXPECT_EQ(main->browser->DBGridEh1->currentIndex().row(), 1);

    main->captureTick();  // nothing on the clipboard: the box empties, nothing else
    EXPECT_TRUE(main->Memo1->toPlainText().isEmpty());
    // clears stays at 2, one for each capture, so the empty tick cleared nothing more.
    EXPECT_EQ(clipboard.clears, 2);
}

TEST_F(TfMainTest, OutcomeWindowAppearsOnlyWhenSwitchedOn)
{
    start();
    const auto windowSeenDuring = [&](const QString& text) {
        bool seen = false;
        // After 300 ms, while a shown window would still be open, notes whether it is visible with
        // its failure label.
        QTimer::singleShot(300, message, [&] { seen = message->isVisible() && message->Label_FALSE->isVisible(); });
        capture(text);
        QTest::qWait(350);  // let the probe run when the tick opened no window
        return seen;
    };
    settings.MBoxAktiv = true;
    EXPECT_TRUE(windowSeenDuring(QStringLiteral("kein Adresstext")));
    // By the end of the wait the window has closed again.
    EXPECT_FALSE(message->isVisible());
    settings.MBoxAktiv = false;
    EXPECT_FALSE(windowSeenDuring(QStringLiteral("kein Adresstext")));
    EXPECT_EQ(main->statusText(), "Adresse konnte nicht erkannt werden");
    // Each failed capture plays one tone of 100 for 200, with or without the window.
    EXPECT_EQ(sounds.played, (QStringList{"tone 100/200", "tone 100/200"}));
}

TEST_F(TfMainTest, RecordCounterFieldSetsTheNextNumberAndRefusesNonNumbers)
{
    start();
    QLineEdit* counter = main->Edit_DatensatzNr;
    moveFocus(counter);
    // The number is stored only when the focus leaves, and the next record builds on it: 100 is
    // stored, then 101 is taken.
    counter->setText("100");
    moveFocus(main->Edit_AdrGrpZeichen1);
    EXPECT_EQ(store->settingsFile().readInt(settingkeys::DatensatzNr), 100);
    capture(sampleAddress);
    EXPECT_EQ(current(col::DATENSATZNR), "101");
    EXPECT_EQ(counter->text(), "101");

    moveFocus(counter);
    // Not a whole number: refused with an error box quoting the text, and both the file and the
    // field go back to 101.
    counter->setText("12abc");
    moveFocus(main->Edit_AdrGrpZeichen1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error: '12abc'"));
    EXPECT_EQ(store->settingsFile().readInt(settingkeys::DatensatzNr), 101);
    EXPECT_EQ(counter->text(), "101");
}

TEST_F(TfMainTest, MarksTypedAboveTheBrowserGoIntoTheNextRecords)
{
    start();
    // Pairs each field above the browser with its settings key and table column; the typed text is
    // Messe followed by the key's name, such as Messe AdrGrpZeichen1.
    const struct {
        QLineEdit* field;
        QStringView key;
        int column;
    } marks[] = {
        {main->Edit_AdrGrpZeichen1, settingkeys::AdrGrpZeichen1, col::ADRGRPZEICHEN1},
        {main->Edit_AdrGrpZeichen2, settingkeys::AdrGrpZeichen2, col::ADRGRPZEICHEN2},
        {main->Edit_Datenquelle, settingkeys::Datenquelle, col::DATENQUELLE},
    };
    for (const auto& mark : marks) {
        moveFocus(mark.field);
        mark.field->setText("Messe " + mark.key.toString());
        moveFocus(main->Edit_DatensatzNr);
        EXPECT_EQ(store->settingsFile().readText(mark.key), "Messe " + mark.key.toString());
    }
    // Leaving a field also updates the record template adresse, not only the file.
    EXPECT_EQ(adresse.AdrGrpZeichen2, "Messe AdrGrpZeichen2");
    capture(sampleAddress);
    // The next capture copies every mark into its column.
    for (const auto& mark : marks)
        EXPECT_EQ(current(mark.column), "Messe " + mark.key.toString());
}

TEST_F(TfMainTest, ContactOnlyCaptureChangesTheCurrentRowAndSaysSo)
{
    start();
    capture(sampleAddress);
    capture(sampleAddress);
    // Goes back to the first row, so the contact must land there rather than on the row just
    // added.
    store->table().setCurrentIndex(0);
    const QString rate = main->L_Erkrate->text();
    sounds.played.clear();
    // With only the contact to take, the capture fills the current row's contact fields, keeping
    // the salutation and the title with their trailing space; it plays no sound, leaves the rate
    // alone and adds no row, though the clipboard is still cleared a third time.
    main->CB_NurAP->setChecked(true);
    capture(QStringLiteral("Herr Dr. Hans Beispiel"));
    EXPECT_EQ(store->table().currentIndex(), 0);
    EXPECT_EQ(current(col::ANSPRECHPARTNER1), "Hans Beispiel");
    EXPECT_EQ(current(col::ANREDE_AP1), "Herr ");
    EXPECT_EQ(current(col::TITEL_AP1), "Dr. ");
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_EQ(main->L_Erkrate->text(), rate);
    EXPECT_EQ(main->statusText(), "Ansprechpartner wurde übernommen!");
    EXPECT_EQ(clipboard.clears, 3);
    EXPECT_EQ(store->table().rowCount(), 2);
}

TEST_F(TfMainTest, InfoPromptAnswerReplacesTheCompanyFacts)
{
    // With InfoUebernahme on, each capture asks for an info text through the prompt and stores the
    // answer in INFO.
    start("InfoUebernahme=1");
    promptAnswer = QStringLiteral("Rückruf im Mai");
    capture(sampleAddress + "\nUSt-IdNr. DE123456789");
    EXPECT_EQ(boxes, (QStringList{"prompt: Eingabe Bitte Info eingeben:"}));
    EXPECT_EQ(current(col::INFO), "Rückruf im Mai");
    promptAnswer.clear();  // cancelled
    capture(sampleAddress + "\nUSt-IdNr. DE123456789");
    // A cancelled prompt leaves INFO empty; the VAT line in the text does not take its place.
    EXPECT_EQ(current(col::INFO), "");
}

TEST_F(TfMainTest, BrowserCountsRowsAndSwitchingTheViewKeepsTheCurrentRow)
{
    start();
    for (int i = 0; i < 3; ++i)
        capture(sampleAddress);
    AddressBrowser* browser = main->browser;
    store->table().setCurrentIndex(1);
    // The counter reads current/total, with the current row counted from 1.
    EXPECT_EQ(browser->L_DSCount->text(), "2/3");

    // CB_AktDS swaps the grid for the single-record panel, which opens on the current row and
    // shows the record number read-only.
    QTest::mouseClick(browser->CB_AktDS, Qt::LeftButton, {}, QPoint(4, browser->CB_AktDS->height() / 2));
    EXPECT_TRUE(browser->Panel1->isVisible());
    EXPECT_FALSE(browser->DBGridEh1->isVisible());
    EXPECT_EQ(browser->Panel1->field(col::DATENSATZNR)->text(), "2");
    EXPECT_TRUE(browser->Panel1->field(col::DATENSATZNR)->isReadOnly());

    // The navigator moves the panel and the counter together.
    browser->DBNavigator1->findChild<QAction*>("nbNext")->trigger();
    EXPECT_EQ(browser->L_DSCount->text(), "3/3");
    EXPECT_EQ(browser->Panel1->field(col::DATENSATZNR)->text(), "3");

    QTest::mouseClick(browser->CB_AktDS, Qt::LeftButton, {}, QPoint(4, browser->CB_AktDS->height() / 2));
    EXPECT_TRUE(browser->DBGridEh1->isVisible());
    // Switching back puts the grid on the row reached in the panel.
    EXPECT_EQ(browser->DBGridEh1->currentIndex().row(), 2);
    EXPECT_EQ(store->table().currentIndex(), 2);
}

TEST_F(TfMainTest, DoubleClickOpensTheWebAddressOnlyInItsColumn)
{
    start();
    capture(sampleAddress);
    capture(QStringLiteral("Leer GmbH\nHauptstr. 5\n10115 Berlin"));
    QTableView* grid = main->browser->DBGridEh1;
    QSignalSpy opened(main->browser, &AddressBrowser::webAddressRequested);
    // Scrolls the cell into view and lets the view lay it out, so that visualRect gives a point on
    // screen.
    const auto doubleClick = [&](int row, int column) {
        const QModelIndex cell = grid->model()->index(row, column);
        grid->scrollTo(cell);
        QApplication::processEvents();
        // A double-click is a click followed by the second press.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    };
    doubleClick(0, col::FIRMENBEZ1);
    doubleClick(1, col::INTERNET);  // no web address stored
    // A double-click on another column, or on an empty web address, emits nothing.
    EXPECT_EQ(opened.count(), 0);
    doubleClick(0, col::INTERNET);
    ASSERT_EQ(opened.count(), 1);
    // The signal carries the stored address as it is.
    EXPECT_EQ(opened[0][0].toString(), "www.musterfirma.de");
}

TEST_F(TfMainTest, NotDetectedShowsTheFolderOfUnrecognisedTextsAndSaysWhenNothingShowsIt)
{
    start();
    const QString notDetected = folder.file(QStringLiteral("NotDetected"));
    // The folder path is handed to the opener, which records it as folder: followed by the path.
    QTest::mouseClick(main->Btn_NotDetected, Qt::LeftButton);
    EXPECT_EQ(opener.opened, QStringList{"folder: " + notDetected});
    EXPECT_TRUE(QDir(notDetected).exists());  // made for the file manager to show

    const QString statusBefore = main->statusText();
    // A failed opening is named in the status bar rather than in a box.
    opener.succeeds = false;
    QTest::mouseClick(main->Btn_NotDetected, Qt::LeftButton);
    EXPECT_EQ(main->statusText(), "Der Ordner " + notDetected + " konnte nicht geöffnet werden.");
    EXPECT_NE(main->statusText(), statusBefore);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(TfMainTest, AWebAddressNothingOpensIsNamedInTheStatusBar)
{
    start();
    opener.succeeds = false;
    emit main->browser->webAddressRequested(QStringLiteral("www.musterfirma.de"));
    EXPECT_EQ(opener.opened, QStringList{"web: www.musterfirma.de"});
    EXPECT_EQ(main->statusText(), "Die Internetseite www.musterfirma.de konnte nicht geöffnet werden.");

    // An empty field has nothing to open and nothing to complain about.
    emit main->browser->webAddressRequested(QStringLiteral("  "));
    EXPECT_EQ(main->statusText(), "Die Internetseite www.musterfirma.de konnte nicht geöffnet werden.");
}

TEST_F(TfMainTest, SingleRecordFieldWritesTheChangeWhenLeft)
{
    start();
    capture(sampleAddress);
    QTest::mouseClick(main->browser->CB_AktDS, Qt::LeftButton, {}, QPoint(4, main->browser->CB_AktDS->height() / 2));
    QLineEdit* second = main->browser->Panel1->field(col::ANSPRECHPARTNER2);
    moveFocus(second);
    QTest::keyClicks(second, "Erika Muster");
    moveFocus(main->browser->Panel1->field(col::FAX));
    // Reloading reads from the database, which shows the text was stored and not only shown.
    store->table().reload();
    EXPECT_EQ(current(col::ANSPRECHPARTNER2), "Erika Muster");
}

// The navigator's buttons do not take the focus, so the field typed into
// never finishes its editing on its own: posting and moving away take what
// it holds all the same.
TEST_F(TfMainTest, NavigatorPostsWhatIsTypedInTheFieldThatStillHasTheCursor)
{
    start();
    for (int i = 0; i < 3; ++i)
        capture(sampleAddress);
    QTest::mouseClick(main->browser->CB_AktDS, Qt::LeftButton, {}, QPoint(4, main->browser->CB_AktDS->height() / 2));
    AddressTable& table = store->table();
    QLineEdit* field = main->browser->Panel1->field(col::ANSPRECHPARTNER2);
    const struct {
        const char* action;
        const char* typed;
    } cases[] = {{"nbPost", "Erika Muster"}, {"nbPrior", "Max Muster"}, {"nbFirst", "Eva Muster"},
                 {"nbLast", "Otto Muster"}, {"nbRefresh", "Anna Muster"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // The row is taken before the action, since most of these actions move to another row.
        const int row = table.currentIndex();
        moveFocus(field);
        field->selectAll();
        QTest::keyClicks(field, c.typed);
        // Triggers the action while the field still has the focus.
        main->browser->DBNavigator1->findChild<QAction*>(c.action)->trigger();
        EXPECT_EQ(table.pendingCount(), 0);
        // The typed text reached the row it was typed into, and the field now shows the value at
        // the row the action reached.
        EXPECT_EQ(table.row(row).text(col::ANSPRECHPARTNER2), QString::fromUtf8(c.typed));
        EXPECT_EQ(field->text(), table.value(col::ANSPRECHPARTNER2).toString());
    }
}

TEST_F(TfMainTest, F1OpensTheHelp)
{
    start();
    main->show();
    QApplication::setActiveWindow(main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    bool shown = false;
    QTimer::singleShot(0, &windows->help, [&] {
        shown = windows->help.isVisible();
        windows->help.close();
    });
    QTest::keyClick(main, Qt::Key_F1);
    EXPECT_TRUE(shown);
}

TEST_F(TfMainTest, DeletingFromTheNavigatorAsksFirst)
{
    start();
    capture(sampleAddress);
    capture(sampleAddress);
    main->browser->DBNavigator1->findChild<QAction*>("nbDelete")->trigger();
    EXPECT_EQ(boxes, (QStringList{"question: Datensatz löschen?"}));
    EXPECT_EQ(main->browser->L_DSCount->text(), "1/1");
}

TEST_F(TfMainTest, HotKeyPostsTheCurrentRowOrANewOneOnAnEmptyTable)
{
    start();
    // On an empty table a new row is posted and numbered 1 from the counter; a second call posts
    // that row again and adds none.
    main->postCurrentRecord();
    ASSERT_EQ(store->table().rowCount(), 1);
    EXPECT_EQ(current(col::DATENSATZNR), "1");
    EXPECT_EQ(main->Edit_DatensatzNr->text(), "1");
    main->postCurrentRecord();
    EXPECT_EQ(store->table().rowCount(), 1);
    EXPECT_EQ(store->table().pendingCount(), 0);
}

TEST_F(TfMainTest, TransferButtonAndRateLabelFollowButtonUebertrag)
{
    // The spaces around ON are ignored, so the button is enabled and the rate is shown.
    start("ButtonUebertrag= ON ");
    EXPECT_TRUE(main->Btn_Uebertragen->isEnabled());
    EXPECT_TRUE(main->L_Erkrate->isVisible());
    capture(sampleAddress);
    // One capture, recognised once, gives 100,00%.
    EXPECT_EQ(main->L_Erkrate->text(), "Erkate: 100,00%");
}

TEST_F(TfMainTest, WithoutButtonUebertragTheTransferIsOffAndTheRateHidden)
{
    // On written in a different case is not ON: the button stays visible but disabled, and the
    // rate label is hidden.
    start("ButtonUebertrag=On");
    EXPECT_TRUE(main->Btn_Uebertragen->isVisible());
    EXPECT_FALSE(main->Btn_Uebertragen->isEnabled());
    EXPECT_FALSE(main->L_Erkrate->isVisible());
}

TEST_F(TfMainTest, DuplicateSearchAndClearingAskFirstThenWorkOnTheTable)
{
    start();
    capture(sampleAddress);
    capture(sampleAddress);
    ASSERT_EQ(store->table().rowCount(), 2);
    boxes.clear();
    QTest::mouseClick(main->Btn_Doublettensuche, Qt::LeftButton);
    // Both questions are answered so that the work goes ahead: the two equal rows become one, and
    // clearing leaves none.
    EXPECT_EQ(boxes, (QStringList{"question: Wollen Sie die Doublettensuche starten und die Doubletten entfernen?",
                                  "info: Doubletten wurden entfernt!"}));
    EXPECT_EQ(store->table().rowCount(), 1);

    boxes.clear();
    QTest::mouseClick(main->Btn_TabDel, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{"question: Wollen Sie wirklich alle Datensätze löschen?"});
    EXPECT_EQ(store->table().rowCount(), 0);
}

TEST_F(TfMainTest, BeendenWritesWhatIsPendingAndClosesTheDatabase)
{
    start();
    capture(sampleAddress);
    moveFocus(main->Edit_Datenquelle);
    // Typed but never left, so only the close can store it.
    main->Edit_Datenquelle->setText("zuletzt getippt");
    QTest::mouseClick(main->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(store->isOpen());
    EXPECT_FALSE(main->isCaptureOn());
    EXPECT_EQ(store->settingsFile().readText(settingkeys::Datenquelle), "zuletzt getippt");
    // Reopening shows that the captured row was kept.
    ASSERT_TRUE(store->open());
    EXPECT_EQ(store->table().rowCount(), 1);
}

// Over a table larger than the first screenful the window shows at once,
// the count says more rows are coming; going to the last row waits for them
// and lands on the last row of the table, by the navigator or Ctrl+End.
TEST_F(TfMainTest, GoingToTheEndWaitsForTheWholeOrder)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"navigator", [this] { main->browser->DBNavigator1->findChild<QAction*>(QStringLiteral("nbLast"))->trigger(); }},
        {"Ctrl+End", [this] { QTest::keyClick(main->browser->DBGridEh1, Qt::Key_End, Qt::ControlModifier); }},
    };
    start();
    // Inserts 2000 rows numbered from 2000 down to 1, each with FIRMENBEZ1 made of F and its
    // number; the end of the table is expected to hold F2000.
    execSql(store->database(), QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 2000; BEGIN WHILE (i > 0) DO BEGIN "
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:i, 'F' || :i); i = i - 1; END END"));
    AddressTable& table = store->table();
    for (const auto& [way, goToEnd] : ways) {
        SCOPED_TRACE(way);
        // Written past the view, as by another part of the program: the view
        // cannot follow its count and has to count again.
        execSql(store->database(), QStringLiteral("UPDATE Addressen SET FIRMENBEZ2 = NULL WHERE DATENSATZNR = 1"));
        table.reload();
        table.setCurrentIndex(0);
        ASSERT_TRUE(table.isLearning());
        // At the first row the counter shows 1 and the rows known so far, marked as still being
        // read.
        EXPECT_EQ(main->browser->L_DSCount->text(),
                  QStringLiteral("1/%1 (weitere werden gelesen)").arg(table.rowCount()));
        // Going to the end finishes the reading before moving, so the counter gives the full 2000.
        goToEnd();
        EXPECT_FALSE(table.isLearning());
        EXPECT_EQ(main->browser->L_DSCount->text(), QStringLiteral("2000/2000"));
        EXPECT_EQ(current(col::FIRMENBEZ1), QStringLiteral("F2000"));
    }
}

// While the order is still being learnt, the count gives the rows there
// will be once they are counted, not the rows known so far.
TEST_F(TfMainTest, CountGivesTheCountedRowsWhileTheOrderIsLearnt)
{
    start();
    // Inserts 20000 rows, enough that the reading is not over before the count is known.
    execSql(store->database(), QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 20000; BEGIN WHILE (i > 0) DO BEGIN "
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:i, 'F' || :i); i = i - 1; END END"));
    AddressTable& table = store->table();
    table.reload();
    table.setCurrentIndex(0);
    // Learning a batch at a time, with time for the counting between.
    QString shownWhileLearning;
    // Runs at most 8 rounds, ending once the counter has been caught, the reading has finished or
    // the rounds run out.
    for (int wait = 0; shownWhileLearning.isEmpty() && table.isLearning() && wait < 8; ++wait) {
        table.learnAllRowsUnlessStopped([&] {
            // A non-negative expectedRowCount means the count has arrived; the counter shown at
            // that moment is kept.
            if (table.expectedRowCount() >= 0)
                shownWhileLearning = main->browser->L_DSCount->text();
            return false;
        });
        // Leaves time for the counting between batches.
        QTest::qSleep(300);
    }
    ASSERT_TRUE(table.isLearning()) << "learnt before the count came";
    // The counter already shows 20000 while fewer rows are known.
    EXPECT_EQ(shownWhileLearning.toStdString(), "1/20000");
    EXPECT_LT(table.rowCount(), 20000);
}

}  // namespace
TEST_F(TfMainTest, BrokenSettingsFileIsShownAndNeverRewritten)
{
    // The user's keys, but no section [KOLVARA]: read as empty, so writing
    // any key would add a section and bury his values.
    const QByteArray broken = "; Kolvara\r\nModus1=1\r\nDatensatzNr=41\r\nButtonUebertrag=ON\r\n";
    // Starts over a settings file written as given, without a section.
    startWithSettingsFile(broken);
    const QString problem = store->settingsFile().problem();
    ASSERT_FALSE(problem.isEmpty());
    EXPECT_EQ(main->statusText(), problem);
    // Showing the problem in the status bar writes nothing to the file.
    EXPECT_EQ(settingsFileContent(), broken);

    // Neither the switch, the tray nor a transfer's end turn capture on.
    main->setCaptureOn(true);
    EXPECT_FALSE(main->isCaptureOn());
    EXPECT_FALSE(main->Btn_StatusI->isEnabled());
    EXPECT_FALSE(main->Btn_Einstellungen->isEnabled());
    capture(sampleAddress);
    EXPECT_EQ(store->table().rowCount(), 0);

    // Touching the fields above the browser writes nothing.
    moveFocus(main->Edit_Datenquelle);
    QTest::keyClicks(main->Edit_Datenquelle, "Messe");
    // The record counter is set without typing and then left, and it stores nothing either.
    main->Edit_DatensatzNr->setText("100");
    moveFocus(main->Edit_DatensatzNr);
    moveFocus(main->Edit_AdrGrpZeichen1);
    EXPECT_EQ(settingsFileContent(), broken);

    // A new record would take its number from the file: refused with the
    // reason instead.
    main->postCurrentRecord();
    EXPECT_EQ(store->table().rowCount(), 0);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().startsWith("error: ")) << boxes.last().toStdString();

    QTest::mouseClick(main->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(store->isOpen());
    // Even the orderly close leaves the file as it was.
    EXPECT_EQ(settingsFileContent(), broken);
}

}  // namespace kolvara::test
