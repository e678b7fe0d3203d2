#pragma once

// For test programs that open embedded databases: Qt's SQL drivers need an
// application object, and the engine keeps its locks in a folder of this
// test run (shared with child processes), not in the user's own.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kolvara::test {

class DatabaseTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "kolvara_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            m_app = std::make_unique<QCoreApplication>(argc, argv);
        ASSERT_TRUE(m_lockFolder.isValid());
        qputenv("FIREBIRD_LOCK", QFile::encodeName(m_lockFolder.path()));
    }
    // The application object goes before the program's exit handlers run:
    // destroyed among them, after libraries' statics, it may crash.
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QCoreApplication> m_app;
    QTemporaryDir m_lockFolder;
};

// Registers the environment once per test program; use at namespace scope:
//   [[maybe_unused]] const auto* env = registerDatabaseTestEnvironment();
inline ::testing::Environment* registerDatabaseTestEnvironment()
{
    return ::testing::AddGlobalTestEnvironment(new DatabaseTestEnvironment);
}

}  // namespace kolvara::test
