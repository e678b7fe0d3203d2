#include "gui/TfMessage.h"

#include <QElapsedTimer>
#include <QWindow>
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
// the window stands in front without taking the keyboard. The offscreen
// platform activates every window it shows, so what is judged here is what
// the window asks of the window system (the X11 backend makes it the input
// hint that window managers obey); desktop_end_to_end.sh watches the real
// focus.
TEST(TfMessage, TakesTheKeyboardOnlyWhenAskedTo)
{
    for (const bool takesFocus : {true, false, true}) {
        SCOPED_TRACE(takesFocus);
        TfMessage window;
        window.setTakesFocus(takesFocus);
        Qt::WindowFlags shownWith;
        QTimer::singleShot(100, &window, [&] {
            shownWith = window.windowHandle()->flags();
            window.close();
        });
        window.showOutcome(nullptr);
        EXPECT_EQ(shownWith.testFlag(Qt::WindowDoesNotAcceptFocus), !takesFocus);
        EXPECT_TRUE(shownWith.testFlag(Qt::WindowStaysOnTopHint));
    }
}

}  // namespace
}  // namespace kolvara
