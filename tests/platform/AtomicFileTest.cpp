/*
 * Tests that writing through `writeFileAtomically` or `AtomicFile` changes the target only when
 * the whole write succeeds. A failed write leaves the old bytes and no extra folder entries, and a
 * streamed write stays invisible until `commit`. An `AtomicFile` destroyed without `commit` leaves
 * nothing behind, and a replaced file keeps its permissions. Each test works in its own `TempDir`
 * and compares the folder listing before and after.
 */
#include "platform/AtomicFile.h"
#include "platform/TextDecoding.h"
#include "tests/FileSizeLimit.h"
#include "tests/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace kolvara;
using namespace kolvara::test;

namespace {

const QByteArray oldContent("[KOLVARA]\nDatensatzNr=41\nModus1=1\n");

}  // namespace

// Every way a write can fail leaves the old file byte for byte, no
// temporary file, and a German reason.
TEST(AtomicFile, FailureLeavesTheOldFileAndSaysWhy)
{
    // `reason` is the German part the error text must contain.
    struct Case {
        const char* name;
        const char* target;  // inside the folder
        qint64 sizeLimit;    // 0: none
        const char* reason;
    };
    // In every case 4000 bytes are written: past a 16-byte limit, onto an existing folder, and
    // into a folder that does not exist.
    for (const Case& c : {Case{"past the size limit", "Kolvara.ini", 16, "größer, als das System erlaubt"},
                          Case{"a folder", "folder", 0, "Das ist ein Ordner."},
                          Case{"no folder", "missing/Kolvara.ini", 0, "Der Ordner existiert nicht."}}) {
        TempDir dir;
        dir.write("Kolvara.ini", oldContent);
        QDir(dir.path()).mkdir("folder");
        const QStringList before = dir.entries();
        QString error;
        bool written = false;
        {
            // The limit lives in a block, so it is lifted again before the checks read files back.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit > 0)
                limit.emplace(c.sizeLimit);
            written = writeFileAtomically(dir.filePath(c.target), QByteArray(4000, 'x'), &error);
        }
        EXPECT_FALSE(written) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.name << ": " << error.toStdString();
        // Each error also quotes the system's own message, opened by the German low quotation
        // mark.
        EXPECT_TRUE(error.contains(u"(Systemmeldung: \u201E")) << c.name;
        EXPECT_EQ(dir.read("Kolvara.ini"), oldContent) << c.name;
        EXPECT_EQ(dir.entries(), before) << c.name;
    }
}

TEST(AtomicFile, StreamedWriteAppearsOnlyOnCommit)
{
    TempDir dir;
    dir.write("out.csv", "old");
    AtomicFile file(dir.filePath("out.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray piece(1000, 'a');
    // The pieces add up to 200 writes of 1000 bytes, 200000 bytes in all, while the target still
    // reads "old".
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(file.write(piece), piece.size());
    EXPECT_EQ(dir.read("out.csv"), QByteArray("old"));
    ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
    EXPECT_EQ(dir.read("out.csv").size(), 200 * 1000);
    EXPECT_EQ(dir.entries(), QStringList{"out.csv"});
}

TEST(AtomicFile, CancelledWriteLeavesNothing)
{
    TempDir dir;
    {
        AtomicFile file(dir.filePath("new.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<half");
    }
    // The object was destroyed without `commit`, so not even `new.xml` or a leftover temporary
    // file may exist.
    EXPECT_TRUE(dir.entries().isEmpty());
}

TEST(AtomicFile, ReplacedFileKeepsItsPermissions)
{
    TempDir dir;
    const QString path = dir.write("Kolvara.ini", oldContent);
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(path, permissions);
    ASSERT_TRUE(writeFileAtomically(path, "[KOLVARA]\n"));
    // The mask keeps the owner (0x7000), group (0x0070) and other (0x0007) bits.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, permissions);  // without the "user" copy Qt adds
}
