// Widget tests need a QApplication before anything else makes a core
// application; the database environment then only sets the engine's lock
// folder. Both are registered here, in this order.

#include "tests/DatabaseTestEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WidgetEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        // The settings dialog's autostart switch writes into the user's
        // configuration folder: a private one, never the real one.
        qputenv("XDG_CONFIG_HOME", m_configHome.path().toUtf8());
        static int argc = 1;
        static char name[] = "kolvara_gui_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }

    // The application must go before static destruction, while its
    // platform plugin is still there.
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
    QTemporaryDir m_configHome;
};

[[maybe_unused]] const auto* const widgets = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);
[[maybe_unused]] const auto* const databases = kolvara::test::registerDatabaseTestEnvironment();

}  // namespace
