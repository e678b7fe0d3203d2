/*
 * Checks how settings are read from an INI file. Most tests write a few lines under a [KOLVARA]
 * header into a temporary folder and read them back with loadSettings. They cover defaults when no
 * file exists, every key, the strict ButtonUebertrag match, number and boolean parsing, and the
 * key table's default values. The last test writes a switch through SettingsFile and reads it
 * back.
 */
#include "settings/SettingsKeys.h"
#include "settings/SettingsLoad.h"

#include "tests/TempDir.h"

#include <gtest/gtest.h>

using namespace kolvara;

namespace {

class SettingsLoadTest : public ::testing::Test {
protected:
    // Supplies the section header itself, so each test passes only key lines. Every call writes to
    // the same file name in the fixture's folder.
    LoadedSettings load(const QByteArray& lines)
    {
        return loadSettings(SettingsFile(dir.write("Kolvara.ini", "[KOLVARA]\n" + lines)));
    }

    // gtest builds a new fixture for each test, so each test gets its own folder and sees no file
    // left by another test.
    test::TempDir dir;
};

TEST_F(SettingsLoadTest, NoFileGivesDefaults)
{
    // Only names the file and writes nothing, so loadSettings finds no file and every field must
    // keep its default.
    const LoadedSettings s = loadSettings(SettingsFile(dir.filePath("Kolvara.ini")));
    EXPECT_EQ(s.datensatzNr, 0);
    EXPECT_TRUE(s.adrGrpZeichen1.isEmpty());
    EXPECT_TRUE(s.adrGrpZeichen2.isEmpty());
    EXPECT_TRUE(s.datenquelle.isEmpty());
    EXPECT_FALSE(s.buttonUebertrag);
    EXPECT_FALSE(s.record.InfoUebernahme);
    EXPECT_FALSE(s.record.KeineDoubletten);
    EXPECT_FALSE(s.record.Modus1);
    EXPECT_FALSE(s.record.Modus2);
    EXPECT_FALSE(s.record.Modus3);
    EXPECT_FALSE(s.record.TonAktiv);
    EXPECT_FALSE(s.record.MBoxAktiv);
    EXPECT_TRUE(s.record.Schwelle.isEmpty());
    EXPECT_TRUE(s.record.PathNotDetected.isEmpty());
    // Checks every element of KW, including those past the ten keys that are read.
    for (const QString& kw : s.record.KW)
        EXPECT_TRUE(kw.isEmpty());
}

TEST_F(SettingsLoadTest, AllKeys)
{
    // Every value differs from its default, so each expectation shows that its key was actually
    // read. KW11 and the unrelated keys E and F must not change anything.
    const LoadedSettings s = load("DatensatzNr=17\n"
                                  "AdrGrpZeichen1=A1\n"
                                  "AdrGrpZeichen2=A2\n"
                                  "Datenquelle=Messe\n"
                                  "InfoUebernahme=1\n"
                                  "TonAktiv=1\n"
                                  "MBoxAktiv=1\n"
                                  "KeineDoubletten=1\n"
                                  "Modus1=1\n"
                                  "Modus2=1\n"
                                  "Modus3=1\n"
                                  "Schwelle=60,5\n"
                                  "PathNotDetected=Unerkannt\n"
                                  "KW1=Firma:\nKW2=Name:\nKW3=Strasse:\nKW4=PLZ:\nKW5=Ort:\n"
                                  "KW6=Tel:\nKW7=Fax:\nKW8=Mail:\nKW9=Web:\nKW10=Land:\nKW11=never\n"
                                  "ButtonUebertrag=ON\n"
                                  "E=5\nF=6\n");
    EXPECT_EQ(s.datensatzNr, 17);
    EXPECT_EQ(s.adrGrpZeichen1, "A1");
    EXPECT_EQ(s.adrGrpZeichen2, "A2");
    EXPECT_EQ(s.datenquelle, "Messe");
    EXPECT_TRUE(s.record.InfoUebernahme);
    EXPECT_TRUE(s.record.TonAktiv);
    EXPECT_TRUE(s.record.MBoxAktiv);
    EXPECT_TRUE(s.record.KeineDoubletten);
    EXPECT_TRUE(s.record.Modus1);
    EXPECT_TRUE(s.record.Modus2);
    EXPECT_TRUE(s.record.Modus3);
    EXPECT_EQ(s.record.Schwelle, "60,5");
    EXPECT_EQ(s.record.PathNotDetected, "Unerkannt");
    const char* const keywords[] = {"Firma:", "Name:", "Strasse:", "PLZ:", "Ort:",
                                    "Tel:",   "Fax:",  "Mail:",    "Web:", "Land:"};
    // keyword takes the 1-based number of a KWn key: keyword(1) gives the value of KW1, "Firma:".
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(s.record.keyword(n), keywords[n - 1]) << n;
    EXPECT_TRUE(s.record.KW[10].isEmpty()) << "the eleventh element is never read";
    EXPECT_TRUE(s.buttonUebertrag);
}

TEST_F(SettingsLoadTest, ButtonUebertragMustBeExactlyOn)
{
    EXPECT_TRUE(load("ButtonUebertrag=ON\n").buttonUebertrag);
    // Blanks around the key and the value, and surrounding double quotes, are removed before the
    // comparison; case and extra characters are not ignored.
    EXPECT_TRUE(load("ButtonUebertrag =  ON \t\n").buttonUebertrag);
    EXPECT_TRUE(load("ButtonUebertrag=\"ON\"\n").buttonUebertrag);
    EXPECT_FALSE(load("ButtonUebertrag=on\n").buttonUebertrag);
    EXPECT_FALSE(load("ButtonUebertrag=On\n").buttonUebertrag);
    EXPECT_FALSE(load("ButtonUebertrag=1\n").buttonUebertrag);
    EXPECT_FALSE(load("ButtonUebertrag=ON!\n").buttonUebertrag);
}

TEST_F(SettingsLoadTest, NumbersAndBooleans)
{
    // Booleans are read as integers: 2 and 0x1 are true, and a text that is no number gives false.
    EXPECT_TRUE(load("Modus1=2\n").record.Modus1);
    EXPECT_FALSE(load("Modus1=yes\n").record.Modus1);
    EXPECT_TRUE(load("Modus1=0x1\n").record.Modus1);
    // A number with trailing characters fails as a whole and gives 0, not 12. The 0x prefix is
    // read as hexadecimal, so 0x10 gives 16.
    EXPECT_EQ(load("DatensatzNr=12abc\n").datensatzNr, 0);
    EXPECT_EQ(load("DatensatzNr=0x10\n").datensatzNr, 16);
    const LoadedSettings s = load("MBoxAktiv=1\nTonAktiv=0\n");
    EXPECT_TRUE(s.record.MBoxAktiv);
    EXPECT_FALSE(s.record.TonAktiv);
    // A file from before the key keeps the outcome window taking the focus.
    EXPECT_TRUE(s.record.MBoxFokus);
    EXPECT_FALSE(load("MBoxFokus=0\n").record.MBoxFokus);
}

// A value of the key table that its own type cannot read would turn into a
// silent default.
TEST(SettingKeys, AbsentAndNewInstallValuesReadAsTheirType)
{
    using namespace settingkeys;
    for (const SettingKey& key : all) {
        for (const QStringView value : {key.whenAbsent, key.newInstall}) {
            if (value.isEmpty())
                continue;
            if (key.type == SettingType::Boolean)
                EXPECT_TRUE(parseIniBool(value).has_value()) << key.toString().toStdString();
            if (key.type == SettingType::Integer)
                EXPECT_TRUE(parseIniInt(value).has_value()) << key.toString().toStdString();
        }
        EXPECT_TRUE(key.type == SettingType::Text || !key.whenAbsent.isEmpty()) << key.toString().toStdString();
    }
}

TEST_F(SettingsLoadTest, ToggledSwitchHoldsTheLastState)
{
    // The file does not exist yet; the first writeBool produces it.
    const SettingsFile file(dir.filePath("Kolvara.ini"));
    file.writeBool(settingkeys::Modus1, true);
    EXPECT_TRUE(loadSettings(file).record.Modus1);
    file.writeBool(settingkeys::Modus1, false);
    EXPECT_FALSE(loadSettings(file).record.Modus1);
    // The file holds only the header and one Modus1 line with the last value: the second write
    // replaced the line instead of adding one.
    EXPECT_EQ(dir.read("Kolvara.ini"), QByteArray("[KOLVARA]\nModus1=0\n"));
}

}  // namespace
