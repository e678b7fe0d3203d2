#include "platform/LoginAutostart.h"
#include "settings/SettingsKeys.h"
#include "tests/gui/DesktopFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kolvara::test {
namespace {

class TfEinstellungenTest : public DesktopFixture {
protected:
    void open()
    {
        einstellungen->show();
        QApplication::setActiveWindow(einstellungen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(einstellungen));
    }
    SettingsValues file() const { return store->settingsFile().readAll(); }
};

TEST_F(TfEinstellungenTest, LoadedSettingsShowInTheControls)
{
    start("MBoxAktiv=1\nTonAktiv=0\nModus2=0x1\nModus3=0\nKW3=Str.:\nSchwelle= 70 \nKeineDoubletten=1");
    EXPECT_TRUE(einstellungen->CB_MBoxAktiv->isChecked());
    EXPECT_FALSE(einstellungen->CB_TonAktiv->isChecked());
    EXPECT_TRUE(einstellungen->CB_Modus1->isChecked());
    EXPECT_TRUE(einstellungen->CB_Modus2->isChecked());
    EXPECT_FALSE(einstellungen->CB_Modus3->isChecked());
    EXPECT_EQ(einstellungen->E_KW[2]->text(), "Str.:");
    EXPECT_EQ(einstellungen->E_Schwelle->text(), "70");
    EXPECT_EQ(einstellungen->E_PathNotDetected->text(), "NotDetected");
    EXPECT_TRUE(einstellungen->CB_KeineDoubletten->isChecked());
    EXPECT_FALSE(einstellungen->CB_KeineDoubletten->isVisibleTo(einstellungen));
    EXPECT_TRUE(einstellungen->E_PathNotDetected->isReadOnly());
}

TEST_F(TfEinstellungenTest, ModeSwitchesAreWrittenAtEveryClick)
{
    start();
    open();
    const struct {
        QCheckBox* box;
        const settingkeys::SettingKey& key;
        bool TGrundeinstellungen::*field;
    } modes[] = {
        {einstellungen->CB_Modus1, settingkeys::Modus1, &TGrundeinstellungen::Modus1},
        {einstellungen->CB_Modus2, settingkeys::Modus2, &TGrundeinstellungen::Modus2},
        {einstellungen->CB_Modus3, settingkeys::Modus3, &TGrundeinstellungen::Modus3},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.key.toString().toStdString());
        const bool before = mode.box->isChecked();
        EXPECT_EQ(file().readBool(mode.key), before);
        for (const bool expected : {!before, before}) {
            QTest::mouseClick(mode.box, Qt::LeftButton, {}, QPoint(4, mode.box->height() / 2));
            EXPECT_EQ(file().readText(mode.key), expected ? "1" : "0");
            EXPECT_EQ(settings.*mode.field, expected);
        }
    }
}

TEST_F(TfEinstellungenTest, OtherControlsAreWrittenWhenTheFocusMovesOn)
{
    start();
    open();
    moveFocus(einstellungen->E_KW[2]);
    QTest::keyClicks(einstellungen->E_KW[2], "Anschrift:");
    moveFocus(einstellungen->CB_TonAktiv);
    EXPECT_EQ(file().readText(settingkeys::keyword(3)), "Anschrift:");
    EXPECT_EQ(settings.keyword(3), "Anschrift:");

    einstellungen->CB_TonAktiv->setChecked(false);
    moveFocus(einstellungen->BitBtn1);
    EXPECT_EQ(file().readText(settingkeys::TonAktiv), "0");
    EXPECT_FALSE(settings.TonAktiv);

    // Tabbing through the read-only path writes back what it holds.
    store->settingsFile().writeText(settingkeys::PathNotDetected, u"anders");
    moveFocus(einstellungen->E_PathNotDetected);
    moveFocus(einstellungen->BitBtn1);
    EXPECT_EQ(file().readText(settingkeys::PathNotDetected), "NotDetected");
}

TEST_F(TfEinstellungenTest, ClosingWhileASwitchHasTheFocusWritesNothing)
{
    start();
    open();
    moveFocus(einstellungen->CB_InfoUebernahme);
    einstellungen->CB_InfoUebernahme->setChecked(true);
    einstellungen->close();
    QApplication::processEvents();
    EXPECT_FALSE(file().readBool(settingkeys::InfoUebernahme));
    EXPECT_FALSE(settings.InfoUebernahme);
}

TEST_F(TfEinstellungenTest, ThresholdTakesNumbersFromZeroToHundredOnly)
{
    start();
    open();
    QLineEdit* threshold = einstellungen->E_Schwelle;
    moveFocus(threshold);
    threshold->setText("42,5");
    moveFocus(einstellungen->BitBtn1);
    EXPECT_EQ(file().readText(settingkeys::Schwelle), "42,5");
    EXPECT_EQ(settings.Schwelle, "42,5");

    moveFocus(threshold);
    threshold->setText("150");
    moveFocus(einstellungen->BitBtn1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error: Die Übernahmeschwelle"));
    EXPECT_EQ(file().readText(settingkeys::Schwelle), "42,5");
    EXPECT_EQ(threshold->text(), "42,5");
}

// The switch shows the autostart entry as it is at every opening, and a click
// writes or removes it at once; a folder that cannot be written is reported
// and the switch stays as the entry is.
TEST_F(TfEinstellungenTest, StartAtLoginSwitchFollowsTheAutostartEntry)
{
    const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    const LoginAutostart autostart;
    start();
    open();
    QCheckBox* box = einstellungen->CB_Autostart;
    EXPECT_EQ(box->text(), "Beim Anmelden starten");
    EXPECT_FALSE(box->isChecked());

    dir.write("config/autostart/kolvara.desktop", "[Desktop Entry]\nType=Application\nExec=kolvara\n");
    einstellungen->hide();
    open();
    EXPECT_TRUE(box->isChecked());

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(dir.read("config/autostart/kolvara.desktop")
                    .contains("\nExec=" + desktopExecArgument(QCoreApplication::applicationFilePath()).toUtf8() + "\n"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();

    QFile::remove(autostart.entryPath());
    QDir(dir.filePath("config")).removeRecursively();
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
