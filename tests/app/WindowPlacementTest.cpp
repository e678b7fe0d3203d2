// Where the main window goes when it comes back: its kept place against the
// screens there are now, and the keys it is kept in.

#include "app/desktop/WindowPlacement.h"
#include "tests/TempDir.h"

#include <gtest/gtest.h>

using namespace kolvara;

namespace {

const QRect laptop(0, 0, 1366, 740);            // below it a panel of 28
const QRect monitorRight(1366, 0, 1920, 1050);  // a second screen to its right

// One wanted rectangle, the screens available now, and where placeOnScreens must put the window.
struct PlacementCase {
    const char* what;
    QRect wanted;
    QList<QRect> screens;
    QRect expected;
};

// The cases keep a window's top at least 32 below a screen's top and centre it in the rest. On the
// laptop that gives x = (1366 - 900) / 2 = 233 and y = 32 + (740 - 32 - 600) / 2 = 86; on
// monitorRight, x = 1366 + (1920 - 800) / 2 = 1926 and y = 32 + (1050 - 32 - 600) / 2 = 241. The
// first screen in the list is the primary one.
TEST(WindowPlacement, KeptPlaceAgainstTheScreensThereAre)
{
    const PlacementCase cases[] = {
        {"inside the screen: kept", QRect(100, 80, 800, 600), {laptop}, QRect(100, 80, 800, 600)},
        {"on the second screen that is still there", QRect(2000, 100, 900, 700), {laptop, monitorRight},
         QRect(2000, 100, 900, 700)},
        {"across both screens: kept", QRect(1000, 100, 900, 600), {laptop, monitorRight},
         QRect(1000, 100, 900, 600)},
        {"hanging off the right, title bar grabbable: kept", QRect(1000, 100, 900, 600), {laptop},
         QRect(1000, 100, 900, 600)},
        {"on the second screen that is gone: centred on the laptop", QRect(2000, 100, 900, 600), {laptop},
         QRect(233, 86, 900, 600)},
        {"gone and larger than the laptop: shrunk to fit", QRect(2000, 0, 1900, 1000), {laptop},
         QRect(0, 32, 1366, 708)},
        {"title bar above the screen: moved down", QRect(200, 10, 800, 600), {laptop}, QRect(200, 32, 800, 600)},
        {"only a sliver on the left: moved in", QRect(-780, 100, 800, 600), {laptop}, QRect(0, 100, 800, 600)},
        {"far below: centred on the primary", QRect(100, 5000, 800, 600), {monitorRight, laptop},
         QRect(1926, 241, 800, 600)},
        {"no screens known: as kept", QRect(5000, 5000, 800, 600), {}, QRect(5000, 5000, 800, 600)},
    };
    for (const PlacementCase& c : cases)
        EXPECT_EQ(placeOnScreens(c.wanted, c.screens), c.expected) << c.what;
}

TEST(WindowPlacement, KeysWrittenInOneGoReadBack)
{
    test::TempDir dir;
    const SettingsFile file(dir.filePath("Kolvara.ini"));
    // An empty file gives an empty geometry, which stands for no kept place.
    EXPECT_TRUE(readWindowPlacement(file.readAll()).geometry.isEmpty());

    // Negative coordinates are kept as written.
    writeWindowPlacement(file, {.geometry = QRect(-20, 40, 900, 650), .maximised = true, .singleRecord = true});
    const WindowPlacement read = readWindowPlacement(file.readAll());
    EXPECT_EQ(read.geometry, QRect(-20, 40, 900, 650));
    EXPECT_TRUE(read.maximised);
    EXPECT_TRUE(read.singleRecord);

    // A width of 0 makes the whole kept geometry empty again.
    file.writeInt(settingkeys::FensterBreite, 0);
    EXPECT_TRUE(readWindowPlacement(file.readAll()).geometry.isEmpty());
}

}  // namespace
