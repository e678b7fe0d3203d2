#include "app/Version.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct InfoCase {
    const char* argument;
    QString expectedStart;
};

// The real program, without a desktop session and with an empty data folder
// of its own: asking for the version or help must answer on standard output,
// end with status 0 and neither set up nor touch a data folder.
TEST(ProgramInfo, VersionAndHelpAnswerWithoutTouchingTheDataFolder)
{
    const InfoCase cases[] = {
        {"--version", QStringLiteral("Kolvara %1\n").arg(QString::fromLatin1(kolvara::kolvaraVersion))},
        {"--help", QStringLiteral("Aufruf: kolvara [BEFEHL ...]\n")},
        {"-h", QStringLiteral("Aufruf: kolvara [BEFEHL ...]\n")},
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(c.argument);
        QTemporaryDir dataFolder;
        ASSERT_TRUE(dataFolder.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("KOLVARA_DATA_DIR"), dataFolder.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(KOLVARA_BINARY), {QString::fromLatin1(c.argument)});
        ASSERT_TRUE(program.waitForFinished(30000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(out.startsWith(c.expectedStart)) << out.toStdString();
        EXPECT_EQ(program.readAllStandardError(), QByteArray());
        EXPECT_TRUE(QDir(dataFolder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}

}  // namespace
