/*
 * Checks `DataFolder`'s joining. A path given with or without a trailing slash yields "/daten/"
 * and "/daten/Kolvara.ini", while an empty path stays empty and yields the file name alone.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

namespace kolvara {
namespace {

TEST(DataFolder, JoinsWithExactlyOneSeparatorAndNoFolderGivesTheNameAlone)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    };
    for (const Case& c : {Case{"/daten", "/daten/", "/daten/Kolvara.ini"},
                          Case{"/daten/", "/daten/", "/daten/Kolvara.ini"},
                          Case{"", "", "Kolvara.ini"}}) {
        const DataFolder folder{QString::fromUtf8(c.path)};
        EXPECT_EQ(folder.path(), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(folder.file(QStringLiteral("Kolvara.ini")), QString::fromUtf8(c.file)) << c.path;
        // `isEmpty` must hold exactly for the case whose path string is empty.
        EXPECT_EQ(folder.isEmpty(), *c.path == 0) << c.path;
    }
}

}  // namespace
}  // namespace kolvara
