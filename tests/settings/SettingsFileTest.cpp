/*
 * Tests SettingsFile, which reads and writes keys of the KOLVARA section in Kolvara.ini, using a
 * fresh temporary folder for each test. Reads follow the IniDocument rules, go back to the file on
 * every call, and fall back to the caller's default when the file, section or a valid value is
 * missing. Writes create missing folders and start new files as UTF-8 without BOM. They keep
 * UTF-16 and a UTF-8 BOM, convert Windows-1252 to UTF-8 and leave no extra files behind. A failed
 * write throws SettingsWriteError and leaves the old file unchanged.
 */
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "platform/TextDecoding.h"

#include "tests/ShownText.h"
#include "tests/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace kolvara;

namespace {

// withContent writes the given bytes and returns a SettingsFile on them, inSection adds the
// KOLVARA header with an LF ending, missing points at a path nothing was written to, and content
// returns the file's raw bytes.
class SettingsFileTest : public ::testing::Test {
protected:
    // A settings file with the given content.
    SettingsFile withContent(const QByteArray& bytes) { return SettingsFile(dir.write("Kolvara.ini", bytes)); }
    SettingsFile inSection(const QByteArray& lines) { return withContent("[KOLVARA]\n" + lines); }
    SettingsFile missing() { return SettingsFile(dir.filePath("Kolvara.ini")); }
    QByteArray content() { return dir.read("Kolvara.ini"); }

    test::TempDir dir;
};

TEST_F(SettingsFileTest, FileName)
{
    EXPECT_EQ(SettingsFile::fileName(), "Kolvara.ini");
    EXPECT_EQ(SettingsFile::sectionName(), "KOLVARA");
}

// --- reading -------------------------------------------------------------

struct BoolCase {
    const char* value;
    // There are two expectations because an unusable value falls back to the default, while a
    // valid one ignores it.
    bool whenDefaultFalse;
    bool whenDefaultTrue;
};

void PrintTo(const BoolCase& c, std::ostream* os)
{
    *os << test::shown(QString::fromUtf8(c.value));
}

class SettingsBoolReading : public SettingsFileTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(SettingsBoolReading, Value)
{
    const BoolCase& c = GetParam();
    // "1abc", the out-of-range "99999999999", words and an empty value are unusable and yield the
    // default. Blanks and a matching pair of quotes are removed before parsing.
    const SettingsFile file = inSection(QByteArray("Modus1=") + c.value + "\n");
    EXPECT_EQ(file.readBool(settingkeys::Modus1, false), c.whenDefaultFalse) << c.value;
    EXPECT_EQ(file.readBool(settingkeys::Modus1, true), c.whenDefaultTrue) << c.value;
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, SettingsBoolReading,
                         ::testing::Values(BoolCase{"1", true, true}, BoolCase{"2", true, true},
                                           BoolCase{"-1", true, true}, BoolCase{"0x1", true, true},
                                           BoolCase{" 1 ", true, true}, BoolCase{"\"1\"", true, true},
                                           BoolCase{"'0'", false, false}, BoolCase{"0", false, false},
                                           BoolCase{"yes", false, true}, BoolCase{"true", false, true},
                                           BoolCase{"", false, true}, BoolCase{"1abc", false, true},
                                           BoolCase{"99999999999", false, true}));

struct IntCase {
    const char* value;
    int expected;  // with default -7
};

void PrintTo(const IntCase& c, std::ostream* os)
{
    *os << test::shown(QString::fromUtf8(c.value));
}

class SettingsIntReading : public SettingsFileTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(SettingsIntReading, Value)
{
    const IntCase& c = GetParam();
    // Hex, blanks and quotes are accepted. Trailing letters or anything outside 32-bit range give
    // the default -7.
    const SettingsFile file = inSection(QByteArray("DatensatzNr=") + c.value + "\n");
    EXPECT_EQ(file.readInt(settingkeys::DatensatzNr, -7), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, SettingsIntReading,
                         ::testing::Values(IntCase{"12", 12}, IntCase{"  12\t", 12}, IntCase{"'42'", 42},
                                           IntCase{"-5", -5}, IntCase{"0x1F", 31}, IntCase{"12abc", -7},
                                           IntCase{"abc", -7}, IntCase{"", -7}, IntCase{"2147483647", 2147483647},
                                           IntCase{"2147483648", -7}, IntCase{"-2147483649", -7}));

TEST_F(SettingsFileTest, TextsFollowTheReadingRules)
{
    // The quotes around " A " are stripped but its inner blanks stay. "'B" has no closing quote
    // and is kept whole, and "60,5" stays plain text. An absent key returns the given default.
    const SettingsFile file = inSection("Datenquelle =  Messe 2024 \nAdrGrpZeichen1=\" A \"\nAdrGrpZeichen2='B\n"
                                        "Schwelle=60,5\n");
    EXPECT_EQ(file.readText(settingkeys::Datenquelle), "Messe 2024");
    EXPECT_EQ(file.readText(settingkeys::AdrGrpZeichen1), " A ");
    EXPECT_EQ(file.readText(settingkeys::AdrGrpZeichen2), "'B");
    EXPECT_EQ(file.readText(settingkeys::Schwelle), "60,5");
    EXPECT_EQ(file.readText(settingkeys::PathNotDetected, "default"), "default");
}

TEST_F(SettingsFileTest, NamesIgnoreCase)
{
    // The lowercase section header and keys in any case still match.
    const SettingsFile file = withContent("[kolvara]\nmodus1=1\nDATENQUELLE=x\n");
    EXPECT_TRUE(file.readBool(settingkeys::Modus1));
    EXPECT_EQ(file.readText(settingkeys::Datenquelle), "x");
}

TEST_F(SettingsFileTest, FirstOccurrenceWins)
{
    // The first line wins even against later lines spelling the key differently.
    const SettingsFile file = inSection("Modus1=1\nModus1=0\nmodus1=0\n");
    EXPECT_TRUE(file.readBool(settingkeys::Modus1));
}

TEST_F(SettingsFileTest, CommentsAreNoKeys)
{
    // Commented-out keys are not read, so both reads return the default false.
    const SettingsFile file = inSection(";Modus1=1\n; Modus2=1\n");
    EXPECT_FALSE(file.readBool(settingkeys::Modus1));
    EXPECT_FALSE(file.readBool(settingkeys::Modus2));
}

TEST_F(SettingsFileTest, MissingFileGivesDefaults)
{
    const SettingsFile file = missing();
    EXPECT_EQ(file.readText(settingkeys::Datenquelle, "d"), "d");
    // Without an explicit default, a missing text reads as an empty string.
    EXPECT_EQ(file.readText(settingkeys::Datenquelle), "");
    EXPECT_TRUE(file.readBool(settingkeys::Modus1, true));
    EXPECT_EQ(file.readInt(settingkeys::DatensatzNr, 3), 3);
    EXPECT_FALSE(QFile::exists(file.path())) << "reading creates no file";
}

TEST_F(SettingsFileTest, MissingSectionGivesDefaults)
{
    // Keys above the first header or in another section are ignored, and readInt without a default
    // returns 0.
    const SettingsFile file = withContent("Modus1=1\n[OTHER]\nModus1=1\nDatensatzNr=5\n");
    EXPECT_FALSE(file.readBool(settingkeys::Modus1));
    EXPECT_EQ(file.readInt(settingkeys::DatensatzNr), 0);
}

TEST_F(SettingsFileTest, FolderInsteadOfFileGivesDefaults)
{
    // A folder at the file's path is read like a missing file.
    QDir(dir.path()).mkdir("Kolvara.ini");
    EXPECT_EQ(missing().readInt(settingkeys::DatensatzNr, 4), 4);
}

TEST_F(SettingsFileTest, ReadsEveryEncoding)
{
    const QString text = QString::fromUtf16(u"[KOLVARA]\r\nDatenquelle=Müller €\r\n");
    // Whichever of these encodings encodeText produced, reading returns the same text, including ü
    // and €.
    for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16LE, TextEncoding::Utf16BE,
                           TextEncoding::Windows1252}) {
        EXPECT_EQ(withContent(encodeText(text, e)).readText(settingkeys::Datenquelle), u"Müller €") << int(e);
    }
}

TEST_F(SettingsFileTest, NoCache)
{
    const SettingsFile file = inSection("DatensatzNr=1\n");
    EXPECT_EQ(file.readInt(settingkeys::DatensatzNr), 1);
    // The file is rewritten behind the SettingsFile's back, and the next read already sees the new
    // value.
    dir.write("Kolvara.ini", "[KOLVARA]\nDatensatzNr=2\n");
    EXPECT_EQ(file.readInt(settingkeys::DatensatzNr), 2);
}

// --- writing -------------------------------------------------------------

TEST_F(SettingsFileTest, FirstWriteCreatesFolderAndFile)
{
    // Neither a nor b exists yet; the write has to create both.
    const SettingsFile file(dir.filePath("a/b/Kolvara.ini"));
    file.writeBool(settingkeys::Modus1, true);
    EXPECT_EQ(dir.read("a/b/Kolvara.ini"), QByteArray("[KOLVARA]\nModus1=1\n"));
    EXPECT_TRUE(file.readBool(settingkeys::Modus1));
}

TEST_F(SettingsFileTest, NewFileIsUtf8WithoutBom)
{
    const SettingsFile file = missing();
    file.writeText(settingkeys::Datenquelle, u"Köln");
    EXPECT_EQ(content(), QByteArray("[KOLVARA]\nDatenquelle=K\xC3\xB6ln\n"));
}

TEST_F(SettingsFileTest, WritesBooleansAndIntegers)
{
    // Each write appends its key at the end of the section in call order, with booleans as 1 or 0
    // and integers in decimal.
    const SettingsFile file = missing();
    file.writeBool(settingkeys::Modus1, true);
    file.writeBool(settingkeys::Modus2, false);
    file.writeInt(settingkeys::DatensatzNr, -42);
    file.writeInt(settingkeys::E, 2147483647);
    EXPECT_EQ(content(), QByteArray("[KOLVARA]\nModus1=1\nModus2=0\nDatensatzNr=-42\nE=2147483647\n"));
    EXPECT_EQ(file.readInt(settingkeys::DatensatzNr), -42);
    EXPECT_EQ(file.readInt(settingkeys::E), 2147483647);
}

TEST_F(SettingsFileTest, WriteKeepsCommentsOtherSectionsAndUnknownKeys)
{
    // Only the first matching line changes, rewritten as modus1=1 with its spelling kept and its
    // blanks dropped, while MODUS1=9 stays. The new key lands after the section's last entry,
    // ahead of the blank line, and CRLF is kept throughout.
    const SettingsFile file = withContent("; Kolvara settings\r\n"
                                          "[Other]\r\n"
                                          "Modus1=7\r\n"
                                          "\r\n"
                                          "[kolvara]\r\n"
                                          "; the modes\r\n"
                                          "  modus1 = 0 \r\n"
                                          "Unknown=keep me\r\n"
                                          "MODUS1=9\r\n"
                                          "\r\n"
                                          "[Last]\r\n"
                                          "x=1\r\n");
    file.writeBool(settingkeys::Modus1, true);
    file.writeText(settingkeys::Datenquelle, u"Messe");
    EXPECT_EQ(content(), QByteArray("; Kolvara settings\r\n"
                                    "[Other]\r\n"
                                    "Modus1=7\r\n"
                                    "\r\n"
                                    "[kolvara]\r\n"
                                    "; the modes\r\n"
                                    "modus1=1\r\n"
                                    "Unknown=keep me\r\n"
                                    "MODUS1=9\r\n"
                                    "Datenquelle=Messe\r\n"
                                    "\r\n"
                                    "[Last]\r\n"
                                    "x=1\r\n"));
}

TEST_F(SettingsFileTest, WriteAppendsAMissingSection)
{
    // As with IniDocument, the missing section is appended after a blank line.
    const SettingsFile file = withContent("[Other]\nx=1\n");
    file.writeInt(settingkeys::F, 3);
    EXPECT_EQ(content(), QByteArray("[Other]\nx=1\n\n[KOLVARA]\nF=3\n"));
}

TEST_F(SettingsFileTest, Utf16FileStaysUtf16)
{
    // A UTF-16 file is rewritten in the same byte order and keeps its CRLF endings.
    for (TextEncoding e : {TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const SettingsFile file = withContent(encodeText(u"[KOLVARA]\r\nDatenquelle=Müller\r\n", e));
        file.writeText(settingkeys::AdrGrpZeichen1, u"Ä");
        EXPECT_EQ(content(), encodeText(u"[KOLVARA]\r\nDatenquelle=Müller\r\nAdrGrpZeichen1=Ä\r\n", e)) << int(e);
    }
}

TEST_F(SettingsFileTest, Utf8BomIsKept)
{
    // The BOM at the start is written back as it was.
    const SettingsFile file = withContent("\xEF\xBB\xBF[KOLVARA]\nModus1=0\n");
    file.writeBool(settingkeys::Modus1, true);
    EXPECT_EQ(content(), QByteArray("\xEF\xBB\xBF[KOLVARA]\nModus1=1\n"));
}

TEST_F(SettingsFileTest, Windows1252FileBecomesUtf8)
{
    // After any write the file is stored as UTF-8, and reading still returns the same text.
    const SettingsFile file = withContent("[KOLVARA]\nDatenquelle=M\xFCller\n");
    file.writeBool(settingkeys::Modus1, true);
    EXPECT_EQ(content(), QByteArray("[KOLVARA]\nDatenquelle=M\xC3\xBCller\nModus1=1\n"));
    EXPECT_EQ(file.readText(settingkeys::Datenquelle), u"Müller");
}

TEST_F(SettingsFileTest, LineBreakInAValueInjectsNoKey)
{
    const SettingsFile file = inSection("Modus1=0\n");
    // Line breaks are removed from the value, so Modus1 stays 0 and no section X appears.
    file.writeText(settingkeys::Datenquelle, u"Messe\r\nModus1=1\n[X]");
    EXPECT_FALSE(file.readBool(settingkeys::Modus1, false));
    EXPECT_EQ(file.readText(settingkeys::Datenquelle), "MesseModus1=1[X]");
    EXPECT_EQ(content(), QByteArray("[KOLVARA]\nModus1=0\nDatenquelle=MesseModus1=1[X]\n"));
}

TEST_F(SettingsFileTest, TextIsWrittenUnchanged)
{
    const SettingsFile file = missing();
    // The value is written byte for byte. Reading trims the outer blanks, and the quotes are not
    // stripped because the trimmed text does not begin with one.
    file.writeText(settingkeys::Datenquelle, u" a=b; \"c\" ");
    EXPECT_EQ(content(), QByteArray("[KOLVARA]\nDatenquelle= a=b; \"c\" \n"));
    EXPECT_EQ(file.readText(settingkeys::Datenquelle), "a=b; \"c\"");
}

TEST_F(SettingsFileTest, CounterLeavesNoTemporaryFiles)
{
    // Fifty read-modify-write cycles start from an absent key read as 0. Afterwards the folder
    // must hold only Kolvara.ini.
    const SettingsFile file = missing();
    for (int i = 0; i < 50; ++i)
        file.writeInt(settingkeys::E, file.readInt(settingkeys::E) + 1);
    EXPECT_EQ(content(), QByteArray("[KOLVARA]\nE=50\n"));
    EXPECT_EQ(dir.entries(), QStringList{"Kolvara.ini"});
}

// One write must throw SettingsWriteError, whose message is the German sentence with the path
// followed by a non-empty reason. what() through the std::runtime_error base must give the same
// text. Any other exception type escapes and fails the calling test.
void expectWriteError(const SettingsFile& file)
{
    try {
        file.writeBool(settingkeys::Modus1, true);
        ADD_FAILURE() << "no error";
    } catch (const SettingsWriteError& e) {
        // The sentence, then the German reason.
        EXPECT_EQ(e.message(), "In " + file.path() + " kann nicht geschrieben werden: " + e.reason());
        EXPECT_FALSE(e.reason().isEmpty());
        EXPECT_EQ(e.path(), file.path());
        const std::runtime_error& base = e;
        EXPECT_EQ(QString::fromStdString(base.what()), e.message());
    }
}

TEST_F(SettingsFileTest, FolderThatCannotBeCreatedGivesTheError)
{
    // A plain file blocks the folder that has to be created, and it must survive unchanged.
    dir.write("blocker", "a file where the folder should be");
    expectWriteError(SettingsFile(dir.filePath("blocker/Kolvara.ini")));
    EXPECT_EQ(dir.read("blocker"), QByteArray("a file where the folder should be"));
}

TEST_F(SettingsFileTest, FailedWriteLeavesTheOldFile)
{
    // The name is as long as a name can be, so the temporary file beside it
    // (a longer name) cannot be created, whoever runs the test.
    const QString name = QString(250, u'k') + ".ini";
    const QByteArray old = "[KOLVARA]\nModus1=0\n";
    // After the failure both the content and the folder listing must be exactly as before.
    const SettingsFile file(dir.write(name, old));
    expectWriteError(file);
    EXPECT_EQ(dir.read(name), old);
    EXPECT_EQ(dir.entries(), QStringList{name});
}

TEST_F(SettingsFileTest, UnwritableFolderGivesTheErrorAndKeepsTheFile)
{
    // The root user is not bound by permission bits, so the write would succeed and the test is
    // skipped.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    const QByteArray old = "; keep\n[KOLVARA]\nModus1=0\n";
    const SettingsFile file(dir.write("ro/Kolvara.ini", old));
    const QString folder = dir.filePath("ro");
    // Without write permission nothing new can be created in the folder. The permission is
    // restored before the checks, and QDir::Hidden makes hidden leftovers count too.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    expectWriteError(file);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(dir.read("ro/Kolvara.ini"), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Kolvara.ini"});
}

TEST_F(SettingsFileTest, ReadOnlyFileIsNotReplaced)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    const QByteArray old = "[KOLVARA]\nModus1=0\n";
    const SettingsFile file = withContent(old);
    // The folder stays writable, so the error has to come from the file's own read-only
    // permission.
    QFile::setPermissions(file.path(), QFile::ReadOwner);
    expectWriteError(file);
    EXPECT_EQ(content(), old);
}

TEST_F(SettingsFileTest, FolderInPlaceOfTheFileGivesTheError)
{
    // A folder at the file's path must make the write fail and remain a folder.
    QDir(dir.path()).mkdir("Kolvara.ini");
    expectWriteError(missing());
    EXPECT_TRUE(QFileInfo(dir.filePath("Kolvara.ini")).isDir());
}

}  // namespace

TEST(SettingsFileWriteTexts, WritesSeveralKeysInOneGo)
{
    kolvara::test::TempDir dir;
    // Both sections contain an F, so the test shows that only the KOLVARA section is touched.
    dir.write("Kolvara.ini", "; Kommentar\n[KOLVARA]\nE=4\n[ANDERE]\nF=9\n");
    const kolvara::SettingsFile ini(dir.filePath("Kolvara.ini"));
    // Replaces E and appends F in the KOLVARA section in one call, leaving the F of ANDERE as it
    // was.
    ini.writeTexts({{"E", "5"}, {"F", "1"}});
    EXPECT_EQ(dir.read("Kolvara.ini"), QByteArray("; Kommentar\n[KOLVARA]\nE=5\nF=1\n[ANDERE]\nF=9\n"));
}
