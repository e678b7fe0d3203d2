// The main window on small and scaled-up screens: how small it may get with
// every control still reachable, and its place, size and view kept from one
// start to the next.

#include "gui/AddressBrowser.h"
#include "gui/RecordPanel.h"
#include "gui/TableNavigator.h"
#include "settings/SettingsKeys.h"
#include "tests/gui/DesktopFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace kolvara::test {
namespace {

class WindowSizeTest : public DesktopFixture {
protected:
    // Every control the user works the program with.
    QList<QWidget*> controls() const
    {
        return QList<QWidget*>{main->Btn_StatusI,     main->Btn_Einstellungen,   main->Btn_Hilfe,
                main->Btn_NotDetected, main->Btn_Export,          main->Btn_TabDel,
                main->Btn_Doublettensuche, main->Btn_Uebertragen, main->BitBtn1,
                main->Edit_DatensatzNr, main->Edit_AdrGrpZeichen1, main->Edit_AdrGrpZeichen2,
                main->Edit_Datenquelle, main->CB_NurAP,           main->browser->CB_AktDS,
                main->browser->DBNavigator1, main->browser->L_DSCount};
    }

    QScrollArea* scroll() const { return main->findChild<QScrollArea*>(QStringLiteral("mainScroll")); }

    // The part of `widget` the user sees without scrolling.
    QRect shown(QWidget* widget) const
    {
        QWidget* viewport = scroll()->viewport();
        const QRect inViewport(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
        return inViewport.intersected(viewport->rect());
    }

    void resizeTo(const QSize& size)
    {
        main->resize(size);
        QApplication::processEvents();
    }
};

TEST_F(WindowSizeTest, At800x600EveryControlIsWhollyShownWithoutScrollingAndTheStatusBarBelow)
{
    start("ButtonUebertrag=ON");
    EXPECT_LE(main->minimumSizeHint().width(), 800);
    EXPECT_LE(main->minimumSizeHint().height(), 600);
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "single record" : "grid");
        main->browser->setSingleRecord(single);
        resizeTo(QSize(800, 600));
        ASSERT_EQ(main->size(), QSize(800, 600));
        EXPECT_FALSE(scroll()->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll()->verticalScrollBar()->isVisible());
        for (QWidget* control : controls()) {
            EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
            EXPECT_EQ(shown(control).size(), control->size()) << control->objectName().toStdString();
        }
        const QRect status = main->statusBar()->geometry();
        EXPECT_TRUE(main->statusBar()->isVisible());
        EXPECT_TRUE(main->rect().contains(status));
        EXPECT_GE(status.top(), scroll()->geometry().bottom());
    }
}

// A screen of 1920x1080 at scale 2 leaves about 960x500 for the window; what
// does not fit scrolls, and the status bar stays in view.
TEST_F(WindowSizeTest, BelowItsControlsSizeTheWindowScrollsToEveryControl)
{
    start("ButtonUebertrag=ON");
    main->browser->setSingleRecord(true);
    resizeTo(QSize(560, 300));
    ASSERT_EQ(main->size(), QSize(560, 300));
    EXPECT_TRUE(main->statusBar()->isVisible());
    EXPECT_TRUE(main->rect().contains(main->statusBar()->geometry()));
    for (QWidget* control : controls()) {
        scroll()->ensureWidgetVisible(control, 0, 0);
        QApplication::processEvents();
        EXPECT_EQ(shown(control).size(), control->size()) << control->objectName().toStdString();
    }
}

// A message longer than the window is wide is cut, not widening the window.
TEST_F(WindowSizeTest, LongStatusTextDoesNotWidenTheWindow)
{
    start();
    main->setStatusText(QString(400, u'x'));
    EXPECT_LE(main->minimumSizeHint().width(), 800);
    EXPECT_EQ(main->statusBar()->findChild<QLabel*>(QStringLiteral("SB"))->toolTip(), QString(400, u'x'));
}

TEST_F(WindowSizeTest, PlaceSizeAndViewAreKeptAcrossAStart)
{
    start();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed(available.topLeft() + QPoint(40, 50), QSize(640, 480));
    main->setGeometry(placed);
    main->browser->setSingleRecord(true);
    QApplication::processEvents();
    restart();
    EXPECT_EQ(main->geometry(), placed);
    EXPECT_TRUE(main->browser->isSingleRecord());
    EXPECT_TRUE(main->browser->Panel1->isVisible());
    EXPECT_TRUE(settingsFileContent().contains("Einzelansicht=1"));

    main->browser->setSingleRecord(false);
    restart();
    EXPECT_FALSE(main->browser->isSingleRecord());
    EXPECT_TRUE(main->browser->DBGridEh1->isVisible());
}

// Without kept keys (a file from before them) the window opens as it always
// did: default size, grid; on a screen smaller than that (the test screen is
// 800x600) as large as the screen leaves room for.
TEST_F(WindowSizeTest, WithoutKeptPlaceTheWindowOpensAtItsDefault)
{
    start();
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_EQ(main->size(), QSize(1120, 720).boundedTo(available - QSize(16, 64)));
    EXPECT_FALSE(main->browser->isSingleRecord());
    EXPECT_FALSE(settingsFileContent().contains("Fenster"));
}

// The screen the window was on is gone (a laptop taken from its second
// monitor): it comes back onto the screen there is, whole.
TEST_F(WindowSizeTest, PlaceOnAScreenThatIsGoneIsMovedOntoAVisibleScreen)
{
    start("FensterLinks=5000\nFensterOben=3000\nFensterBreite=640\nFensterHoehe=480\nEinzelansicht=1");
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(main->size(), QSize(640, 480));
    EXPECT_TRUE(available.contains(main->geometry())) << main->geometry().x() << "," << main->geometry().y();
    EXPECT_TRUE(main->browser->isSingleRecord());
}

// A settings file that cannot be used is not written, not even the place.
TEST_F(WindowSizeTest, UnusableSettingsFileIsNotWrittenAtTheEnd)
{
    startWithSettingsFile("no section here\n");
    main->setGeometry(QRect(10, 40, 640, 480));
    const QByteArray before = settingsFileContent();
    windows.reset();
    EXPECT_EQ(settingsFileContent(), before);
}

}  // namespace
}  // namespace kolvara::test
