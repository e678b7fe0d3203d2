/*
 * Drives the settings dialog through DesktopFixture and checks that what it shows matches what the
 * settings file and the in-memory settings hold. Each test calls start() first, optionally with
 * settings text, and then open() wherever keys or focus moves are sent; file() then reads the
 * stored values to compare against. Switches are checked after each click or key, text fields when
 * the focus leaves them, and closing by Escape or by close() must store what is shown. The
 * threshold field's input rules and the login autostart switch, which follows a desktop entry
 * under XDG_CONFIG_HOME, come last.
 */
#include "platform/LoginAutostart.h"
#include "settings/SettingsKeys.h"
#include "tests/gui/DesktopFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kolvara::test {
namespace {

// Fixture for the dialog tests, adding the opening and the file reading they all repeat.
class TfEinstellungenTest : public DesktopFixture {
protected:
    // Shows the dialog and makes it the active window, since typed keys and focus moves need an
    // active window; a failed wait returns only from open(), not from the calling test.
    void open()
    {
        einstellungen->show();
        QApplication::setActiveWindow(einstellungen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(einstellungen));
    }
    // Called at each check rather than kept, so every comparison sees the file as it is after the
    // step before it.
    SettingsValues file() const { return store->settingsFile().readAll(); }
};

TEST_F(TfEinstellungenTest, LoadedSettingsShowInTheControls)
{
    // Values come in several spellings: Modus2 as 0x1 still checks its box, the spaces around 70
    // are dropped, and keys left out, such as Modus1 and PathNotDetected, show their defaults.
    start("MBoxAktiv=1\nTonAktiv=0\nModus2=0x1\nModus3=0\nKW3=Str.:\nSchwelle= 70 \nKeineDoubletten=1");
    EXPECT_TRUE(einstellungen->CB_MBoxAktiv->isChecked());
    EXPECT_FALSE(einstellungen->CB_TonAktiv->isChecked());
    EXPECT_TRUE(einstellungen->CB_Modus1->isChecked());
    EXPECT_TRUE(einstellungen->CB_Modus2->isChecked());
    EXPECT_FALSE(einstellungen->CB_Modus3->isChecked());
    // KW3 lands in E_KW[2]: keyword keys count from 1, the field array from 0.
    EXPECT_EQ(einstellungen->E_KW[2]->text(), "Str.:");
    EXPECT_EQ(einstellungen->E_Schwelle->text(), "70");
    EXPECT_EQ(einstellungen->E_PathNotDetected->text(), "NotDetected");
    EXPECT_TRUE(einstellungen->CB_KeineDoubletten->isChecked());
    // KeineDoubletten is loaded into its box even though the box is hidden in the dialog.
    EXPECT_FALSE(einstellungen->CB_KeineDoubletten->isVisibleTo(einstellungen));
    EXPECT_TRUE(einstellungen->E_PathNotDetected->isReadOnly());
}

// Every switch is written at the click that shows its new state, so that
// closing the dialog at any moment leaves shown and stored alike.
TEST_F(TfEinstellungenTest, SwitchesAreWrittenAtEveryClick)
{
    start();
    open();
    // Binds each box to its file key and to its member of TGrundeinstellungen, so one loop checks
    // the file and the in-memory settings for all seven switches.
    const struct {
        QCheckBox* box;
        const settingkeys::SettingKey& key;
        bool TGrundeinstellungen::*field;
    } switches[] = {
        {einstellungen->CB_Modus1, settingkeys::Modus1, &TGrundeinstellungen::Modus1},
        {einstellungen->CB_Modus2, settingkeys::Modus2, &TGrundeinstellungen::Modus2},
        {einstellungen->CB_Modus3, settingkeys::Modus3, &TGrundeinstellungen::Modus3},
        {einstellungen->CB_InfoUebernahme, settingkeys::InfoUebernahme, &TGrundeinstellungen::InfoUebernahme},
        {einstellungen->CB_MBoxAktiv, settingkeys::MBoxAktiv, &TGrundeinstellungen::MBoxAktiv},
        {einstellungen->CB_MBoxFokus, settingkeys::MBoxFokus, &TGrundeinstellungen::MBoxFokus},
        {einstellungen->CB_TonAktiv, settingkeys::TonAktiv, &TGrundeinstellungen::TonAktiv},
    };
    for (const auto& bound : switches) {
        SCOPED_TRACE(bound.key.toString().toStdString());
        const bool before = bound.box->isChecked();
        EXPECT_EQ(file().readBool(bound.key), before);
        // Two clicks, first to the opposite state and then back, so each box ends where it began;
        // for a box shown off, the file holds 1 after the first click and 0 after the second.
        for (const bool expected : {!before, before}) {
            // Clicks near the left edge at mid-height, on the box itself.
            QTest::mouseClick(bound.box, Qt::LeftButton, {}, QPoint(4, bound.box->height() / 2));
            // A switch is stored as exactly 1 or 0, read here as text.
            EXPECT_EQ(file().readText(bound.key), expected ? "1" : "0");
            EXPECT_EQ(settings.*bound.field, expected);
        }
        // The space key toggles too and is stored the same way, leaving the switch opposite to its
        // state at opening.
        QTest::keyClick(bound.box, Qt::Key_Space);
        EXPECT_EQ(file().readBool(bound.key), !before);
    }
}

TEST_F(TfEinstellungenTest, TextFieldsAreWrittenWhenTheFocusMovesOn)
{
    start();
    open();
    // Third keyword field: index 2 is key 3.
    moveFocus(einstellungen->E_KW[2]);
    QTest::keyClicks(einstellungen->E_KW[2], "Anschrift:");
    // Nothing is stored while typing; only leaving the field stores the text.
    moveFocus(einstellungen->CB_TonAktiv);
    EXPECT_EQ(file().readText(settingkeys::keyword(3)), "Anschrift:");
    EXPECT_EQ(settings.keyword(3), "Anschrift:");

    // Tabbing through the read-only path writes back what it holds.
    store->settingsFile().writeText(settingkeys::PathNotDetected, u"anders");
    moveFocus(einstellungen->E_PathNotDetected);
    moveFocus(einstellungen->BitBtn1);
    EXPECT_EQ(file().readText(settingkeys::PathNotDetected), "NotDetected");
}

// There is no Cancel: however the dialog is closed, what it shows is what
// the settings file holds.
TEST_F(TfEinstellungenTest, ClosingKeepsShownAndStoredAlike)
{
    start();
    // The unary plus turns each captureless lambda into a plain function pointer, giving both the
    // same type so they can share one initializer list.
    for (const auto& close : {+[](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
                              +[](QDialog* d) { d->close(); }}) {
        open();
        moveFocus(einstellungen->E_KW[0]);
        einstellungen->E_KW[0]->selectAll();
        QTest::keyClicks(einstellungen->E_KW[0], "Firma:");
        // Closed while the field still has the focus, so the close itself has to store the text.
        close(einstellungen);
        // Lets the close and focus events run before checking.
        QApplication::processEvents();
        EXPECT_FALSE(einstellungen->isVisible());
        EXPECT_EQ(file().readText(settingkeys::keyword(1)), "Firma:");
        EXPECT_EQ(settings.keyword(1), "Firma:");

        open();
        moveFocus(einstellungen->E_Schwelle);
        einstellungen->E_Schwelle->selectAll();
        // 0 is outside 1 to 100 and refused, so after closing both the file and the field show 85,
        // the value held before.
        QTest::keyClicks(einstellungen->E_Schwelle, "0");
        close(einstellungen);
        QApplication::processEvents();
        EXPECT_EQ(file().readText(settingkeys::Schwelle), "85");
        EXPECT_EQ(einstellungen->E_Schwelle->text(), "85");
    }
}

TEST_F(TfEinstellungenTest, EnterClosesTheDialogAndOpensNoFolderChooser)
{
    start();
    open();
    QString chooser;
    // Half a second after Enter, records the class of any open modal window and closes it, so a
    // chooser would neither block the test nor go unnoticed.
    QTimer::singleShot(500, einstellungen, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            chooser = modal->metaObject()->className();
            modal->close();
        }
    });
    // Enter goes to whatever holds the focus after opening.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Waits past the 500 ms probe.
    QTest::qWait(600);
    EXPECT_EQ(chooser, "");
    EXPECT_FALSE(einstellungen->isVisible());
}

// The field takes nothing that cannot become a threshold from 1 to 100; what
// is still unfinished when the focus moves on is refused with the message.
TEST_F(TfEinstellungenTest, ThresholdTakesNumbersFromOneToHundredOnly)
{
    start();
    open();
    QLineEdit* threshold = einstellungen->E_Schwelle;
    const struct {
        const char* typed;
        const char* shown;
    } typing[] = {{"abc", ""}, {"150", "15"}, {"42,5", "42,5"}, {"100,5", "100,"}, {"7x", "7"}, {" 60 ", " 60 "}};
    for (const auto& t : typing) {
        SCOPED_TRACE(t.typed);
        threshold->clear();
        QTest::keyClicks(threshold, t.typed);
        EXPECT_EQ(threshold->text(), t.shown);
    }

    moveFocus(threshold);
    threshold->setText("42,5");
    // The accepted text is stored as typed, with its comma, in both the file and the settings.
    moveFocus(einstellungen->BitBtn1);
    EXPECT_EQ(file().readText(settingkeys::Schwelle), "42,5");
    EXPECT_EQ(settings.Schwelle, "42,5");

    moveFocus(threshold);
    threshold->clear();
    // 0 can be typed, but leaving the field raises one error box and puts back the stored 42,5.
    QTest::keyClicks(threshold, "0");
    moveFocus(einstellungen->BitBtn1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], "error: Die Übernahmeschwelle muss eine Zahl von 1 bis 100 sein (Komma oder Punkt).");
    EXPECT_EQ(file().readText(settingkeys::Schwelle), "42,5");
    EXPECT_EQ(threshold->text(), "42,5");
}

// The switch shows the autostart entry as it is at every opening, and a click
// writes or removes it at once; a folder that cannot be written is reported
// and the switch stays as the entry is.
TEST_F(TfEinstellungenTest, StartAtLoginSwitchFollowsTheAutostartEntry)
{
    // Saves the variable to restore at the end and points the configuration folder into the test's
    // directory, so the autostart entry is made there.
    const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    const LoginAutostart autostart;
    start();
    open();
    QCheckBox* box = einstellungen->CB_Autostart;
    EXPECT_EQ(box->text(), "Beim Anmelden starten");
    EXPECT_FALSE(box->isChecked());

    // The entry appears behind the dialog; hiding and reopening lets the switch read it afresh.
    dir.write("config/autostart/kolvara.desktop", "[Desktop Entry]\nType=Application\nExec=kolvara\n");
    einstellungen->hide();
    open();
    EXPECT_TRUE(box->isChecked());

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    // The written entry's Exec line holds this executable's path in desktop-entry form.
    EXPECT_TRUE(dir.read("config/autostart/kolvara.desktop")
                    .contains("\nExec=" + desktopExecArgument(QCoreApplication::applicationFilePath()).toUtf8() + "\n"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();

    QFile::remove(autostart.entryPath());
    QDir(dir.filePath("config")).removeRecursively();
    // A plain file named config leaves no way to create the autostart folder, so the click must
    // fail with one error box while the switch stays off.
    dir.write("config", "a file where the configuration folder should be");
    einstellungen->hide();
    open();
    EXPECT_FALSE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error: Der Autostart-Eintrag")) << boxes[0].toStdString();
    qputenv("XDG_CONFIG_HOME", savedHome);
}

}  // namespace
}  // namespace kolvara::test
