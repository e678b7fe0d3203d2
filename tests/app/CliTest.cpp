#include "tests/app/CliRun.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kolvara::test {
namespace {

// Each command's usage and the overview of all show the same call, so that
// what --help promises is what the command accepts.
TEST(Cli, OverviewShowsEachCommandAsItsOwnUsageDoes)
{
    const CliRun help = runCommand({"--help"});
    EXPECT_EQ(help.status, 0);
    const QString overview = QString::fromUtf8(help.out);
    for (const char* name : {"recognise", "import", "transfer", "export", "duplicates"}) {
        const CliRun wrong = runCommand({QString::fromLatin1(name), "--kein-solcher-schalter"});
        EXPECT_EQ(wrong.status, 2) << name;
        const QRegularExpressionMatch usage =
            QRegularExpression(QStringLiteral("^Aufruf: kolvara (%1 .*)$").arg(QString::fromLatin1(name)),
                               QRegularExpression::MultilineOption)
                .match(wrong.err);
        ASSERT_TRUE(usage.hasMatch()) << name << ": " << wrong.err.toStdString();
        EXPECT_TRUE(overview.contains(QStringLiteral("\n  ") + usage.captured(1))) << name;
    }
}

}  // namespace
}  // namespace kolvara::test
