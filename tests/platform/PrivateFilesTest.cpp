// What Kolvara creates in its data folder is for its owner alone whatever the
// umask; a folder an administrator shared with a group keeps that group's
// access; existing files keep theirs.

#include "platform/PrivateFiles.h"
#include "platform/TextDecoding.h"
#include "tests/FileMode.h"
#include "tests/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kolvara;
using namespace kolvara::test;

namespace {

// ASSERT_EQ inside a void helper ends only the helper, not the calling test.
void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Runs each test under several umasks; SetUp keeps the previous umask and TearDown restores it, so
// no other test sees the changed one.
class UnderUmask : public testing::TestWithParam<mode_t> {
protected:
    void SetUp() override { m_old = ::umask(GetParam()); }
    void TearDown() override { ::umask(m_old); }

private:
    mode_t m_old = 0;
};

}  // namespace

TEST_P(UnderUmask, NewFoldersAndFilesAreTheOwnersAlone)
{
    TempDir dir;
    const QString folder = dir.filePath("daten/NotDetected");
    ASSERT_TRUE(makePrivateFolder(folder));
    // The missing intermediate folder is created private as well, even under umask 0.
    EXPECT_EQ(modeOf(dir.filePath("daten")), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);
    // A folder that already exists counts as success and keeps its mode.
    EXPECT_TRUE(makePrivateFolder(folder));  // exists: fine, unchanged

    const QString file = folder + "/text.txt";
    ASSERT_TRUE(writeTextFile(file, u"Musterbau GmbH"));
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_FALSE(isReadableByOthers(file));
}

TEST_P(UnderUmask, ExistingFoldersAndFilesKeepTheirModes)
{
    TempDir dir;
    const QString folder = dir.filePath("offen");
    ASSERT_TRUE(QDir().mkpath(folder));
    setMode(folder, 0755);
    const QString file = dir.write("offen/Kolvara.ini", "[KOLVARA]\n");
    setMode(file, 0644);

    // Neither call tightens the 0755 folder or the 0644 file that were already there.
    ASSERT_TRUE(makePrivateFolder(folder));
    ASSERT_TRUE(writeTextFile(file, u"[KOLVARA]\nModus1=1\n"));
    EXPECT_EQ(modeOf(folder), 0755u);
    EXPECT_EQ(modeOf(file), 0644u);
    EXPECT_TRUE(isReadableByOthers(file));
    // Inside a folder others may read, the new folder is still private.
    ASSERT_TRUE(makePrivateFolder(folder + "/NotDetected"));
    EXPECT_EQ(modeOf(folder + "/NotDetected"), 0700u);
}

TEST_P(UnderUmask, AFolderSharedWithItsGroupKeepsTheGroupsAccess)
{
    TempDir dir;
    const QString shared = dir.filePath("kolvara");
    ASSERT_TRUE(QDir().mkpath(shared));
    // 02770 is setgid plus full access for owner and group, with nothing for others.
    setMode(shared, 02770);

    ASSERT_TRUE(makePrivateFolder(shared + "/NotDetected"));
    // The new folder takes over the parent's group access, setgid bit included.
    EXPECT_EQ(modeOf(shared + "/NotDetected"), 02770u);
    ASSERT_TRUE(writeTextFile(shared + "/LastAddress.txt", u"x"));
    EXPECT_EQ(modeOf(shared + "/LastAddress.txt"), 0660u);
    // The file mode chosen for a folder: here the group gets read and write.
    EXPECT_EQ(privateFileMode(shared), 0660u);
}

// Umask 0 withholds nothing, so the expected modes can only come from the code itself.
INSTANTIATE_TEST_SUITE_P(Umasks, UnderUmask, testing::Values(mode_t(022), mode_t(077), mode_t(0)));

TEST(PrivateFiles, AFolderBelowAFileCannotBeMade)
{
    TempDir dir;
    dir.write("datei", "x");
    EXPECT_FALSE(makePrivateFolder(dir.filePath("datei/unter")));
    // A path that does not exist is not readable by others.
    EXPECT_FALSE(isReadableByOthers(dir.filePath("fehlt")));
}
