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
    start("MBoxAktiv=1\nTonAktiv=0\nModus2=0x1\nKW3=Str.:\nSchwelle= 70 \nKeineDoubletten=1");
    EXPECT_TRUE(einstellungen->CB_MBoxAktiv->isChecked());
    EXPECT_FALSE(einstellungen->CB_TonAktiv->isChecked());
    EXPECT_TRUE(einstellungen->CB_Modus1->isChecked());
    EXPECT_TRUE(einstellungen->CB_Modus2->isChecked());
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
    QCheckBox* mode2 = einstellungen->CB_Modus2;
    QTest::mouseClick(mode2, Qt::LeftButton, {}, QPoint(4, mode2->height() / 2));
    EXPECT_TRUE(file().readBool(settingkeys::Modus2));
    EXPECT_TRUE(settings.Modus2);
    QTest::mouseClick(mode2, Qt::LeftButton, {}, QPoint(4, mode2->height() / 2));
    EXPECT_EQ(file().readText(settingkeys::Modus2), "0");
    EXPECT_FALSE(settings.Modus2);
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

}  // namespace
}  // namespace kolvara::test
