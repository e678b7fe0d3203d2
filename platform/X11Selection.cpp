#include "platform/X11Selection.h"

#include <QString>

#include <xcb/xcb.h>

#include <poll.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kolvara {

struct X11Selection::Atoms {
    xcb_atom_t clipboard = XCB_NONE;
    xcb_atom_t utf8 = XCB_NONE;
    xcb_atom_t incr = XCB_NONE;
    xcb_atom_t time = XCB_NONE;
    std::array<xcb_atom_t, 4> properties{};
};

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

}  // namespace

X11Selection::X11Selection(std::chrono::milliseconds wait) : m_wait(wait), m_atoms(new Atoms)
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_window = xcb_generate_id(m_connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    m_atoms->clipboard = internAtom(m_connection, "CLIPBOARD");
    m_atoms->utf8 = internAtom(m_connection, "UTF8_STRING");
    m_atoms->incr = internAtom(m_connection, "INCR");
    m_atoms->time = internAtom(m_connection, "KOLVARA_TIME");
    for (std::size_t i = 0; i < m_atoms->properties.size(); ++i)
        m_atoms->properties[i] = internAtom(m_connection, ("KOLVARA_SELECTION_" + std::to_string(i)).c_str());
}

X11Selection::~X11Selection()
{
    std::free(m_event);
    xcb_disconnect(m_connection);
    delete m_atoms;
}

bool X11Selection::isConnected() const
{
    return m_window != 0 && !xcb_connection_has_error(m_connection);
}

std::optional<QByteArray> X11Selection::readText()
{
    if (!isConnected())
        return std::nullopt;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_atoms->clipboard), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    if (!owned)
        return QByteArray();
    bool refused = false;
    std::optional<QByteArray> text = readAs(m_atoms->utf8, refused);
    if (!refused)
        return text;
    text = readAs(XCB_ATOM_STRING, refused);
    if (refused)
        return QByteArray();
    if (text)
        *text = QString::fromLatin1(*text).toUtf8();
    return text;
}

std::optional<QByteArray> X11Selection::readAs(unsigned target, bool& refused)
{
    refused = false;
    const std::optional<xcb_timestamp_t> time = serverTime();
    if (!time)
        return std::nullopt;
    m_property = m_atoms->properties[m_requests++ % m_atoms->properties.size()];
    xcb_delete_property(m_connection, m_window, m_property);
    xcb_convert_selection(m_connection, m_window, m_atoms->clipboard, target, m_property, *time);
    xcb_flush(m_connection);
    // The answer to this request, not a late one to an earlier request: its
    // time, or (from owners that do not send the time back) its property.
    const bool answered = waitFor([&](const void* event) {
        const auto* notify = static_cast<const xcb_selection_notify_event_t*>(event);
        return (notify->response_type & 0x7f) == XCB_SELECTION_NOTIFY && notify->target == target &&
               (notify->time == *time || (notify->property != XCB_NONE && notify->property == m_property));
    });
    if (!answered)
        return std::nullopt;
    const auto* notify = static_cast<xcb_selection_notify_event_t*>(m_event);
    if (notify->property == XCB_NONE) {
        refused = true;
        return std::nullopt;
    }
    unsigned type = 0;
    const std::optional<QByteArray> bytes = takeProperty(&type);
    if (!bytes)
        return std::nullopt;
    return type == m_atoms->incr ? readIncrementally() : bytes;
}

// The value of the reader's property, which reading deletes (the owner of a
// long text takes that as the request for its next piece).
std::optional<QByteArray> X11Selection::takeProperty(unsigned* type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
        nullptr);
    if (!reply)
        return std::nullopt;
    if (type)
        *type = reply->type;
    QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    xcb_flush(m_connection);
    return bytes;
}

// The server's time now: the time of a change to a property of the
// reader's window (appending nothing changes nothing but still counts).
std::optional<unsigned> X11Selection::serverTime()
{
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_window, m_atoms->time, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(m_connection);
    if (!waitForNewValue(m_atoms->time))
        return std::nullopt;
    return static_cast<xcb_property_notify_event_t*>(m_event)->time;
}

// A long text comes in pieces: each one a new value of the property, which
// the reader deletes to ask for the next; an empty piece ends it.
std::optional<QByteArray> X11Selection::readIncrementally()
{
    QByteArray bytes;
    for (;;) {
        if (!waitForNewValue(m_property))
            return std::nullopt;
        const std::optional<QByteArray> piece = takeProperty(nullptr);
        if (!piece)
            return std::nullopt;
        if (piece->isEmpty())
            return bytes;
        bytes.append(*piece);
    }
}

bool X11Selection::waitForNewValue(unsigned property)
{
    return waitFor([property](const void* event) {
        const auto* changed = static_cast<const xcb_property_notify_event_t*>(event);
        return (changed->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && changed->atom == property &&
               changed->state == XCB_PROPERTY_NEW_VALUE;
    });
}

// Waits up to the allowed time for the wanted event; it is then in m_event.
// Every other event on the connection is dropped.
bool X11Selection::waitFor(const std::function<bool(const void* event)>& wanted)
{
    const Clock::time_point deadline = Clock::now() + m_wait;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            std::free(m_event);
            m_event = event;
            if (wanted(event))
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(m_connection))
            return false;
        pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&descriptor, 1, int(left));
    }
}

}  // namespace kolvara
