/*
 * Checks how the data folder is chosen. `applyDataFolderRule` gets the program's folder and three
 * special folders built under a temporary root, and each test creates those folders one at a time,
 * checking the choice after each step. An environment variable, when set, names the folder for
 * `prepareAppDataFolder` and `appDataFolder` outright.
 */
#include "platform/AppDataFolder.h"
#include "tests/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace kolvara;
using kolvara::test::TempDir;

namespace {

class DataFolderRule : public ::testing::Test {
protected:
    TempDir root;
    // Each special folder ends in a slash, the form in which the rule hands folders back.
    SpecialFolders folders{root.filePath("usr/bin") + u'/', root.filePath("var/lib/kolvara") + u'/',
                           root.filePath("home/.local/share/kolvara") + u'/'};

    void make(const QString& folder) { ASSERT_TRUE(QDir().mkpath(folder)); }
};

}  // namespace

TEST_F(DataFolderRule, InstalledProgramPrefersAllUsersThenUserFolder)
{
    make(folders.programFiles);
    EXPECT_EQ(applyDataFolderRule(folders.programFiles, folders), folders.programFiles);  // neither exists yet
    make(folders.userData);
    EXPECT_EQ(applyDataFolderRule(folders.programFiles, folders), folders.userData);
    make(folders.allUsersData);
    EXPECT_EQ(applyDataFolderRule(folders.programFiles, folders), folders.allUsersData);
}

TEST_F(DataFolderRule, ProgramOutsideTheProgramFilesFolderKeepsItsOwnFolder)
{
    make(folders.userData);
    const QString buildTree = root.filePath("work/build");
    make(buildTree);
    // A program folder outside `programFiles` is returned with a slash added, even though the user
    // folder exists.
    EXPECT_EQ(applyDataFolderRule(buildTree, folders), buildTree + u'/');
}

TEST_F(DataFolderRule, NothingExistingGivesEmpty)
{
    // When none of the folders exists, the result is an empty string.
    EXPECT_EQ(applyDataFolderRule(root.filePath("gone/bin/"), folders), QString());
}

TEST(AppDataFolder, EnvironmentVariableNamesTheFolderOutright)
{
    TempDir dir;
    const QString wanted = dir.filePath("portable/data");
    qputenv("KOLVARA_DATA_DIR", wanted.toUtf8());
    EXPECT_EQ(prepareAppDataFolder(), wanted + u'/');
    EXPECT_TRUE(QFileInfo(wanted).isDir());
    EXPECT_EQ(appDataFolder(), wanted + u'/');
    // The variable is removed so that later tests in the same process choose by the rule again.
    qunsetenv("KOLVARA_DATA_DIR");
}
