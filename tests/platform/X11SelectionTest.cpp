// The bounded clipboard read against real X clients on a private X server:
// one that answers, one that owns the selection and never answers.

#include "platform/X11Selection.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

using namespace kolvara;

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

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return a;
}

// A client owning CLIPBOARD; with answer, it serves it as UTF-8 text on a
// thread of its own, without, it never looks at its requests. A late owner
// answers each request with its number ("Antwort 1", ...), but the first
// only once the second has come, just before the second's answer.
class Owner {
public:
    enum class Pace { OnTime, Late };
    explicit Owner(std::optional<QByteArray> answer, Pace pace = Pace::OnTime)
        : m_answer(std::move(answer)), m_late(pace == Pace::Late)
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        m_clipboard = atom(m_c, "CLIPBOARD");
        m_utf8 = atom(m_c, "UTF8_STRING");
        xcb_set_selection_owner(m_c, m_window, m_clipboard, XCB_CURRENT_TIME);
        // A round trip: the server has made it the owner before the test asks.
        std::free(xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_clipboard), nullptr));
        if (m_answer || m_late)
            m_thread = std::thread([this] { serve(); });
    }
    bool connected() const { return m_window != 0; }

    ~Owner()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (!connected()) {
            xcb_disconnect(m_c);
            return;
        }
        // Gone before the next test asks who owns the selection.
        xcb_destroy_window(m_c, m_window);
        std::free(xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_clipboard), nullptr));
        xcb_disconnect(m_c);
    }

private:
    void serve()
    {
        xcb_selection_request_event_t held{};
        bool holding = false;
        int requests = 0;
        while (!m_stop) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_c);
            if (!event) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
                ++requests;
                if (!m_late) {
                    answer(request, *m_answer);
                } else if (requests == 1) {
                    held = request;
                    holding = true;
                } else {
                    if (std::exchange(holding, false)) {
                        answer(held, "Antwort 1");
                        // The reader has the stale answer before the right one.
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    }
                    answer(request, "Antwort " + QByteArray::number(requests));
                }
            }
            std::free(event);
        }
    }

    void answer(const xcb_selection_request_event_t& request, const QByteArray& text)
    {
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.time = request.time;
        notify.property = XCB_NONE;
        if (request.target == m_utf8) {
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, m_utf8, 8,
                                uint32_t(text.size()), text.constData());
            notify.property = request.property;
        }
        xcb_send_event(m_c, 0, request.requestor, 0, reinterpret_cast<const char*>(&notify));
        xcb_flush(m_c);
    }

    std::optional<QByteArray> m_answer;
    bool m_late = false;
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0, m_utf8 = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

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
        Owner answering(text);
        ASSERT_TRUE(answering.connected());
        EXPECT_EQ(selection.readText(), text);
    }
    Owner hung(std::nullopt);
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
    Owner late(std::nullopt, Owner::Pace::Late);
    ASSERT_TRUE(late.connected());
    X11Selection selection(std::chrono::milliseconds(1000));
    EXPECT_FALSE(selection.readText().has_value());
    EXPECT_EQ(selection.readText(), QByteArray("Antwort 2"));
    EXPECT_EQ(selection.readText(), QByteArray("Antwort 3"));
}
