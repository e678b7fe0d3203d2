#include "gui/TfMessage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace kolvara {
namespace {

TEST(TfMessage, ShowsExactlyOneOfTheTwoTexts)
{
    TfMessage window;
    EXPECT_EQ(window.windowTitle(), "Kolvara");
    EXPECT_EQ(window.Label_TRUE->text(), "Adresse wurde erfolgreich übernommen!");
    EXPECT_EQ(window.Label_FALSE->text(), "Adresse konnte nicht erkannt werden!");
    window.setOutcome(false);
    EXPECT_TRUE(window.Label_FALSE->isVisibleTo(&window));
    EXPECT_FALSE(window.Label_TRUE->isVisibleTo(&window));
    window.setOutcome(true);
    EXPECT_TRUE(window.Label_TRUE->isVisibleTo(&window));
    EXPECT_FALSE(window.Label_FALSE->isVisibleTo(&window));
    // Both texts fit the window.
    EXPECT_LE(window.Label_FALSE->sizeHint().width(), window.width());
    EXPECT_LE(window.Label_TRUE->sizeHint().width(), window.width());
}

TEST(TfMessage, StaysOneSecondAlsoAfterAnEarlyCloseByHand)
{
    TfMessage window;
    window.setOutcome(true);
    QElapsedTimer clock;
    clock.start();
    window.showOutcome(nullptr);
    EXPECT_GE(clock.elapsed(), 950);
    EXPECT_FALSE(window.isVisible());

    QTimer::singleShot(0, &window, &QWidget::close);
    clock.restart();
    window.showOutcome(nullptr);
    EXPECT_LT(clock.elapsed(), 950);
    EXPECT_FALSE(window.Timer1.isActive());

    clock.restart();
    window.showOutcome(nullptr);
    EXPECT_GE(clock.elapsed(), 950);
}

// The user types on in his editor while the window is up: unless asked to,
// the window stays in front without taking the keyboard from it.
TEST(TfMessage, TakesTheKeyboardOnlyWhenAskedTo)
{
    for (const bool takesFocus : {true, false}) {
        SCOPED_TRACE(takesFocus);
        QWidget editor;
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        TfMessage window;
        window.setTakesFocus(takesFocus);
        QWidget* activeMeanwhile = nullptr;
        QTimer::singleShot(200, &window, [&] {
            activeMeanwhile = QApplication::activeWindow();
            window.close();
        });
        window.showOutcome(nullptr);
        EXPECT_EQ(activeMeanwhile == &window, takesFocus);
        EXPECT_EQ(activeMeanwhile == &editor, !takesFocus);
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
}

}  // namespace
}  // namespace kolvara
