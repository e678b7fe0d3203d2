// The settings file and the database file changed while the window runs:
// nothing captured afterwards is numbered from 1 again, lost at exit, or
// written over the user's file.

#include "settings/SettingsKeys.h"
#include "store/AddressColumns.h"
#include "tests/gui/DesktopFixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kolvara::test {
namespace {

using FilesUnderfootTest = DesktopFixture;

struct BrokenFile {
    const char* name;
    QByteArray content;
};

QByteArray garbage()
{
    QByteArray bytes(600, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 73 + 11) % 256);
    return bytes;
}

class SettingsFileBroken : public DesktopFixture, public ::testing::WithParamInterface<BrokenFile> {};

// Unusable files are named and left alone; capture goes off with the text
// still on the clipboard.
TEST_P(SettingsFileBroken, WhileRunningIsNamedAndNeverRewritten)
{
    start();
    capture(sampleAddress);
    ASSERT_EQ(main->Edit_DatensatzNr->text(), "1");
    QFile file(folder.file("Kolvara.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(GetParam().content);
    file.close();

    clipboard.content = sampleAddress;
    main->captureTick();
    EXPECT_EQ(settingsFileContent(), GetParam().content);
    EXPECT_EQ(clipboard.content, sampleAddress);
    EXPECT_EQ(store->table().rowCount(), 1);
    EXPECT_FALSE(main->isCaptureOn());
    EXPECT_TRUE(main->statusText().contains("enthält keinen Abschnitt [KOLVARA]")) << main->statusText().toStdString();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().startsWith("error: Die Einstellungsdatei "));

    // Leaving a series field writes nothing either.
    main->Edit_Datenquelle->setText("Messe");
    moveFocus(main->Edit_Datenquelle);
    moveFocus(main->Edit_AdrGrpZeichen1);
    EXPECT_EQ(settingsFileContent(), GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(FilesUnderfoot, SettingsFileBroken,
                         ::testing::Values(BrokenFile{"stripped", "DatensatzNr=2\nModus1=1\n"},
                                           BrokenFile{"emptied", ""}, BrokenFile{"garbled", garbage()}),
                         [](const auto& info) { return std::string(info.param.name); });

// A deleted file is created again as at start: defaults, numbering after
// the highest row; standard recognition stays on after a restart.
TEST_F(FilesUnderfootTest, DeletedSettingsFileIsRecreatedAndNumberingGoesOn)
{
    start("Datenquelle=Messe");
    capture(sampleAddress);
    capture(sampleAddress);
    ASSERT_EQ(main->Edit_DatensatzNr->text(), "2");
    ASSERT_TRUE(QFile::remove(folder.file("Kolvara.ini")));

    capture(sampleAddress);
    EXPECT_EQ(main->statusText(), "Adresse wurde erfolgreich übernommen!");
    EXPECT_EQ(main->Edit_DatensatzNr->text(), "3");
    EXPECT_EQ(current(col::DATENSATZNR), "3");
    const SettingsValues values = store->settingsFile().readAll();
    EXPECT_EQ(values.readInt(settingkeys::DatensatzNr), 3);
    EXPECT_TRUE(values.readBool(settingkeys::Modus1));
    EXPECT_EQ(values.find(settingkeys::Schwelle.name), std::optional<QString>("85"));
    // The data source came from the lost file; the new one has the default.
    EXPECT_EQ(main->Edit_Datenquelle->text(), "");
}

// Rows written into a deleted database file would be gone at exit.
TEST_F(FilesUnderfootTest, DatabaseFileRemovedStopsCaptureWithTheTextKept)
{
    start();
    capture(sampleAddress);
    ASSERT_TRUE(QFile::remove(folder.file("AdrData.FDB")));
    main->setCaptureOn(true);

    clipboard.content = sampleAddress;
    main->captureTick();
    EXPECT_EQ(clipboard.content, sampleAddress);
    EXPECT_FALSE(main->isCaptureOn());
    EXPECT_EQ(store->table().rowCount(), 1);
    EXPECT_TRUE(main->statusText().contains("wurde gelöscht oder ersetzt")) << main->statusText().toStdString();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().startsWith("error: Die Datenbankdatei "));
    EXPECT_EQ(main->Edit_DatensatzNr->text(), "1");
}

}  // namespace
}  // namespace kolvara::test
