/*
 * Reads and writes the main window's saved geometry, maximised state and single-record view, and
 * moves a saved rectangle back onto the screens when its title bar would be out of reach.
 * placeOnScreens keeps the rectangle when some screen shows enough of the strip above it;
 * otherwise it picks the screen it overlaps most, shrinks the rectangle to fit below a title bar
 * there, and clamps or centres it.
 */
#include "app/desktop/WindowPlacement.h"

#include <algorithm>

namespace kolvara {

namespace keys = settingkeys;

namespace {

// How much of the title bar must be on a screen for the user to grab it.
constexpr int kGripWidth = 120;

qint64 area(const QRect& rect)
{
    // An empty rectangle counts as zero; the 64-bit product keeps large sizes from overflowing
    // int.
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

}  // namespace

WindowPlacement readWindowPlacement(const SettingsValues& values)
{
    WindowPlacement placement;
    const QRect geometry(values.readInt(keys::FensterLinks), values.readInt(keys::FensterOben),
                         values.readInt(keys::FensterBreite), values.readInt(keys::FensterHoehe));
    // A zero or negative width or height means no saved geometry, so the placement keeps its
    // default.
    if (geometry.width() > 0 && geometry.height() > 0)
        placement.geometry = geometry;
    placement.maximised = values.readBool(keys::FensterMaximiert);
    placement.singleRecord = values.readBool(keys::Einzelansicht);
    return placement;
}

void writeWindowPlacement(const SettingsFile& file, const WindowPlacement& placement)
{
    const auto number = [](int value) { return QString::number(value); };
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    const QRect& geometry = placement.geometry;
    file.writeTexts({
        {keys::FensterLinks.toString(), number(geometry.x())},
        {keys::FensterOben.toString(), number(geometry.y())},
        {keys::FensterBreite.toString(), number(geometry.width())},
        {keys::FensterHoehe.toString(), number(geometry.height())},
        {keys::FensterMaximiert.toString(), flag(placement.maximised)},
        {keys::Einzelansicht.toString(), flag(placement.singleRecord)},
    });
}

QRect placeOnScreens(const QRect& wanted, const QList<QRect>& screens, int titleBar)
{
    if (wanted.isEmpty() || screens.isEmpty())
        return wanted;
    // The grip is the strip of titleBar height directly above the window's top edge.
    const QRect grip(wanted.left(), wanted.top() - titleBar, wanted.width(), titleBar);
    for (const QRect& screen : screens) {
        const QRect visible = grip.intersected(screen);
        // A screen passes when it shows at least 120 pixels of the grip, or its whole width if
        // narrower, at least half its height, and some of the window itself; a 400-wide window
        // reaching 50 pixels past the left edge still shows 350 and stays.
        if (visible.width() >= std::min(kGripWidth, wanted.width()) && visible.height() >= titleBar / 2
            && wanted.intersected(screen).height() > 0)
            return wanted;
    }

    const auto overlap = [&wanted](const QRect& screen) { return area(wanted.intersected(screen)); };
    const auto most = std::max_element(screens.begin(), screens.end(),
                                       [&](const QRect& a, const QRect& b) { return overlap(a) < overlap(b); });
    const bool onAScreen = overlap(*most) > 0;
    // With no overlap at all, the first screen is used and the window is centred there.
    const QRect screen = onAScreen ? *most : screens.front();
    const QRect room = screen.adjusted(0, titleBar, 0, 0);

    QRect placed(QPoint(), wanted.size().boundedTo(room.size()));
    if (!onAScreen) {
        placed.moveCenter(room.center());
        return placed;
    }
    // The clamps keep the saved corner where the rectangle still fits inside room: with room 0 to
    // 1919 wide and 800 wide placed, a left edge of 1500 becomes 1120.
    placed.moveTo(std::clamp(wanted.left(), room.left(), room.right() - placed.width() + 1),
                  std::clamp(wanted.top(), room.top(), room.bottom() - placed.height() + 1));
    return placed;
}

}  // namespace kolvara
