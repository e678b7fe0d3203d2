// The bounded clipboard read against real X clients on a private X server:
// one that answers, one that owns the selection and never answers.

#include "platform/X11Selection.h"
#include "tests/platform/X11ClipboardOwner.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

using namespace kolvara;
using kolvara::test::ClipboardOwner;

namespace {

// An Xvfb of the test's own; DISPLAY points at it while it runs.
class PrivateXServer : public ::testing::Test {
protected:
    // Each test process has a display number of its own (from its process
    // id): servers started at once by -displayfd alone may pick the same
    // one. A number in use makes the server end; the next one is tried.
    static void SetUpTestSuite()
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (startServer(200 + (getpid() * 7 + attempt * 101) % 700))
                return;
            TearDownTestSuite();
        }
        FAIL() << "Xvfb startet nicht (scripts/install-deps.sh)";
    }
    static bool startServer(int display)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        s_pid = fork();
        if (s_pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const std::string name = ":" + std::to_string(display);
            execlp("Xvfb", "Xvfb", name.c_str(), "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (got <= 0)
            return false;
        setenv("DISPLAY", (":" + std::string(number, std::strcspn(number, "\n"))).c_str(), 1);
        for (int wait = 0; wait < 30; ++wait) {
            if (waitpid(s_pid, nullptr, WNOHANG) != 0)
                return false;
            xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
            const bool up = !xcb_connection_has_error(probe);
            xcb_disconnect(probe);
            if (up)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    static void TearDownTestSuite()
    {
        if (s_pid > 0) {
            kill(s_pid, SIGTERM);
            waitpid(s_pid, nullptr, 0);
        }
        s_pid = -1;
    }
    static pid_t s_pid;
};
pid_t PrivateXServer::s_pid = -1;

using X11SelectionTest = PrivateXServer;

}  // namespace

TEST_F(X11SelectionTest, AnsweringOwnerGivesItsTextAndAHungOneOnlyTheWait)
{
    {
        // What is read matters here, not how fast: room for a loaded machine.
        X11Selection selection(std::chrono::milliseconds(3000));
        ASSERT_TRUE(selection.isConnected());
        EXPECT_EQ(selection.readText(), QByteArray());  // nobody owns it
        const QByteArray text = QStringLiteral("Musterfirma GmbH\nKöln").toUtf8();
        ClipboardOwner answering(text);
        ASSERT_TRUE(answering.connected());
        EXPECT_EQ(selection.readText(), text);
    }
    ClipboardOwner hung(std::nullopt);
    ASSERT_TRUE(hung.connected());
    X11Selection selection(std::chrono::milliseconds(300));
    for (int tick = 0; tick < 3; ++tick) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(selection.readText().has_value());
        EXPECT_LT(timer.elapsed(), 1000);
    }
}

// The first request's answer comes after its wait, right before the answer
// to the second: the second read gives the second answer, not the first.
TEST_F(X11SelectionTest, AnswerAfterTheWaitIsNotTakenForTheNextOne)
{
    ClipboardOwner late(std::nullopt, ClipboardOwner::Pace::Late);
    ASSERT_TRUE(late.connected());
    X11Selection selection(std::chrono::milliseconds(1000));
    EXPECT_FALSE(selection.readText().has_value());
    EXPECT_EQ(selection.readText(), QByteArray("Antwort 2"));
    EXPECT_EQ(selection.readText(), QByteArray("Antwort 3"));
}
