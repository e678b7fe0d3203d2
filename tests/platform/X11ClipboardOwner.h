#pragma once

// A real X client that owns the CLIPBOARD selection, for the clipboard
// tests: one that answers, one that answers late, one that never answers.

#include <xcb/xcb.h>

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

namespace kolvara::test {

inline xcb_atom_t atom(xcb_connection_t* c, const char* name)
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
class ClipboardOwner {
public:
    enum class Pace { OnTime, Late };
    explicit ClipboardOwner(std::optional<QByteArray> answer, Pace pace = Pace::OnTime)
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

    ~ClipboardOwner()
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

}  // namespace kolvara::test
