// The data folder holds captured addresses of third parties and may hold
// passwords: what the real program creates there is its owner's alone,
// whatever the umask, and a password file others may read is named once.

#include "app/startup/PasswordFileCheck.h"
#include "tests/FileMode.h"
#include "tests/TempDir.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kolvara;
using namespace kolvara::test;

namespace {

// kolvara import under the given umask, on a data folder of the test's own.
void importUnderUmask(mode_t mask, const QString& dataFolder, const QStringList& files)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KOLVARA_DATA_DIR", dataFolder);
    // Without these display variables the child sees no graphical session, so the import runs as
    // on a headless machine.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
    // Qt runs this modifier in the forked child before exec, so the umask applies only to the
    // program under test and never to the test process itself.
    process.setChildProcessModifier([mask] { ::umask(mask); });
    process.start(KOLVARA_BINARY, QStringList{"import"} + files);
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Each instance runs the whole import under one umask taken from the values listed below.
class ProgramUnderUmask : public testing::TestWithParam<mode_t> {};

}  // namespace

TEST_P(ProgramUnderUmask, CreatesEveryFileOfTheDataFolderPrivate)
{
    TempDir dir;
    // One address and one plain note, so the import makes both a stored record and a kept
    // unrecognised file.
    const QString address = dir.write("adresse.txt", "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\n");
    const QString noise = dir.write("notiz.txt", "Einkaufsliste: Milch, Brot\n");
    // The data folder lies two levels below the temporary folder and neither level exists yet, so
    // the program must create both.
    const QString data = dir.filePath("neu/daten");
    importUnderUmask(GetParam(), data, {address, noise});

    // The parent the program had to create is checked too, not only the data folder.
    EXPECT_EQ(modeOf(dir.filePath("neu")), 0700u);
    EXPECT_EQ(modeOf(data), 0700u);
    for (const char* name : {"Kolvara.ini", "AdrData.FDB", "LastAddress.txt"})
        EXPECT_EQ(modeOf(data + "/" + name), 0600u) << name;
    // The note is the only text that is not recognised, so the kept folder must hold exactly one
    // file, itself private.
    const QString kept = data + "/NotDetected";
    EXPECT_EQ(modeOf(kept), 0700u);
    const QStringList keptFiles = QDir(kept).entryList(QDir::Files);
    ASSERT_EQ(keptFiles.size(), 1);
    EXPECT_EQ(modeOf(kept + "/" + keptFiles.first()), 0600u);
}

// Under 022 a plainly created file would get 0644 and a folder 0755; under 077 they would already
// be private, so the test proves the modes do not come from the umask.
INSTANTIATE_TEST_SUITE_P(Umasks, ProgramUnderUmask, testing::Values(mode_t(022), mode_t(077)));

TEST(PasswordFileWarnings, NameAWorldReadablePasswordFileAndTheFix)
{
    struct Case {
        const char* file;
        const char* content;
        mode_t mode;
        bool warned;
    };
    // Only a mode that others may read (0644) warns; group-readable 0640 does not, nor does a file
    // without a password or with an empty one.
    const Case cases[] = {
        {"dbxconnections.ini", "[Connection]\nPassword=geheim\n", 0644, true},
        {"dbxconnections.ini", "[Connection]\nPassword=geheim\n", 0640, false},
        {"dbxconnections.ini", "[Connection]\nPassword=geheim\n", 0600, false},
        {"Kolvara.ini", "[KOLVARA]\nZielPasswort=geheim\n", 0644, true},
        {"Kolvara.ini", "[KOLVARA]\nZielPasswort=geheim\n", 0600, false},
        {"Kolvara.ini", "[KOLVARA]\nModus1=1\n", 0644, false},  // no password in it
        {"Kolvara.ini", "[KOLVARA]\nZielPasswort=\n", 0644, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const QString path = dir.write(c.file, c.content);
        // The mode is set explicitly so that the test's own umask cannot decide it.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        const QStringList warnings = passwordFileWarnings(DataFolder(dir.path()));
        SCOPED_TRACE(std::string(c.file) + " " + c.content);
        if (!c.warned) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
            continue;
        }
        // A warned file yields exactly one warning, which names the path and gives the quoted
        // chmod 600 command to run.
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings.first().contains(path));
        EXPECT_TRUE(warnings.first().contains("chmod 600 '" + path + "'"));
        EXPECT_TRUE(warnings.first().contains("Passwort"));
    }
}
