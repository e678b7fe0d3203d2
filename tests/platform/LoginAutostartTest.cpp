/*
 * Tests that LoginAutostart puts its desktop entry in the configuration folder named by
 * XDG_CONFIG_HOME, writes and removes it, reads an entry that switches itself off as off, reports
 * a folder it cannot create, and quotes program paths for the Exec line. The ConfigHome fixture
 * points XDG_CONFIG_HOME at a fresh TempDir before each test and puts the saved value back
 * afterwards, so every default-constructed LoginAutostart works only inside that test's own
 * folder.
 */
#include "platform/LoginAutostart.h"
#include "tests/TempDir.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace kolvara;
using kolvara::test::TempDir;

namespace {

class ConfigHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before it is overwritten, so TearDown can give later tests the value the process
        // had.
        m_saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_saved); }

    // Each test gets a new empty folder; filePath, read and write resolve names relative to it.
    TempDir home;

private:
    QByteArray m_saved;
};

}  // namespace

TEST_F(ConfigHome, EntryLivesInTheConfigurationFolderNamedByTheEnvironment)
{
    // The default path is the environment's folder followed by "autostart/kolvara.desktop".
    EXPECT_EQ(LoginAutostart::defaultEntryPath(), home.filePath("autostart/kolvara.desktop"));
    qputenv("XDG_CONFIG_HOME", "relative/folder");  // not absolute: ignored, as the desktop does
    EXPECT_EQ(LoginAutostart::defaultEntryPath(), QDir::homePath() + "/.config/autostart/kolvara.desktop");
}

TEST_F(ConfigHome, SwitchingOnAndOffWritesAndRemovesTheEntry)
{
    const LoginAutostart autostart;
    EXPECT_FALSE(autostart.isEnabled());
    EXPECT_EQ(autostart.disable(), QString());  // nothing to remove is no error

    ASSERT_EQ(autostart.enable("/usr/bin/kolvara"), QString());  // the autostart folder is created on the way
    EXPECT_TRUE(autostart.isEnabled());
    // The newlines on both sides make the check match a whole Exec line; this path has no blank or
    // reserved character, so it is written unquoted.
    EXPECT_TRUE(home.read("autostart/kolvara.desktop").contains("\nExec=/usr/bin/kolvara\n"));

    ASSERT_EQ(autostart.disable(), QString());
    EXPECT_FALSE(autostart.isEnabled());
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));
}

TEST_F(ConfigHome, AnEntrySwitchedOffInsideCountsAsOff)
{
    const LoginAutostart autostart;
    // Each line is written as a separate entry; the spaced, capitalised variant shows that blanks
    // around '=' and the case of the value do not matter.
    for (const char* line : {"Hidden=true", "Hidden = True", "X-GNOME-Autostart-enabled=false"}) {
        home.write("autostart/kolvara.desktop", QByteArray("[Desktop Entry]\nExec=kolvara\n") + line + "\n");
        EXPECT_FALSE(autostart.isEnabled()) << line;
    }
    // Hidden is present but false, so the key alone does not switch the entry off.
    home.write("autostart/kolvara.desktop", "[Desktop Entry]\nExec=kolvara\nHidden=false\n");
    EXPECT_TRUE(autostart.isEnabled());
}

TEST_F(ConfigHome, AFolderThatCannotBeCreatedIsReportedInGerman)
{
    // A regular file named "blocked" makes it impossible to create "blocked/autostart" below it.
    home.write("blocked", "a file where the configuration folder should be");
    // This constructor takes an explicit entry path and does not consult the environment.
    const LoginAutostart autostart(home.filePath("blocked/autostart/kolvara.desktop"));
    const QString error = autostart.enable("/usr/bin/kolvara");
    EXPECT_TRUE(error.startsWith("Der Autostart-Eintrag")) << error.toStdString();
    EXPECT_FALSE(autostart.isEnabled());
}

// Program paths with blanks and the characters the entry format reserves:
// the desktop's own validator accepts the entry, and the quoting is the
// format's.
TEST_F(ConfigHome, ProgramPathsAreQuotedAsTheEntryFormatWants)
{
    // The doubled backslash in the expected Exec values comes from escaping twice: a backslash
    // before the reserved character inside quotes, then that backslash escaped again as a string
    // value. A percent sign needs no quotes and is doubled instead.
    const struct {
        QString program;
        QString exec;
    } cases[] = {
        {"/opt/kolvara/bin/kolvara", "/opt/kolvara/bin/kolvara"},
        {"/home/anna/Meine Programme/kolvara", "\"/home/anna/Meine Programme/kolvara\""},
        {"/home/anna/a\"b/kolvara", "\"/home/anna/a\\\\\"b/kolvara\""},
        {"/home/anna/$x/kolvara", "\"/home/anna/\\\\$x/kolvara\""},
        {"/home/anna/100%/kolvara", "/home/anna/100%%/kolvara"},
    };
    // Without the validator installed, each case still checks the quoted string and that enable
    // succeeds.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        EXPECT_EQ(desktopExecArgument(c.program), c.exec);
        // A new object per case; each enable overwrites the same entry file.
        const LoginAutostart autostart;
        ASSERT_EQ(autostart.enable(c.program), QString());
        if (validator.isEmpty())
            continue;
        QProcess check;
        check.start(validator, {autostart.entryPath()});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }
}
