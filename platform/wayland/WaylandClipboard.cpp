/*
 * Reads and empties the Wayland clipboard over a private compositor connection, through
 * ext-data-control where the registry advertises it and the wlroots protocol otherwise. connect()
 * collects the seat and manager names in one roundtrip, binds the manager, and hands display,
 * registry, seat and manager to a DataControlSession. From then on the session owns them and frees
 * them in its destructor. Device and offer events are only dispatched inside wl_display_roundtrip,
 * so each receive or clear first runs one to learn the current selection. receive returns a pipe
 * that the owner writes into, and readAll drains it under a time limit and a size limit.
 */
#include "platform/wayland/WaylandClipboard.h"

#include "app/capture/CaptureLimit.h"
#include "ext-data-control-v1-client-protocol.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <wayland-client.h>

#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace kolvara {

namespace {

// Text types in the order they are asked for; the first two are UTF-8 by
// definition, the plain one is taken as UTF-8 as well, as senders do.
const char* const textTypes[] = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "TEXT", "STRING"};

// How long a sender may take to hand over the text before the capture gives
// up on it; it is asked again at the next tick.
constexpr int receiveTimeoutMs = 2000;

// The two protocols differ in their names only: one client for both.
struct ExtProtocol {
    using Manager = ext_data_control_manager_v1;
    using Device = ext_data_control_device_v1;
    using Offer = ext_data_control_offer_v1;
    using DeviceListener = ext_data_control_device_v1_listener;
    using OfferListener = ext_data_control_offer_v1_listener;
    static constexpr const wl_interface* manager = &ext_data_control_manager_v1_interface;
    static constexpr uint32_t version = 1;
    static Device* device(Manager* m, wl_seat* seat) { return ext_data_control_manager_v1_get_data_device(m, seat); }
    static void listen(Device* d, const DeviceListener* l, void* data) { ext_data_control_device_v1_add_listener(d, l, data); }
    static void listen(Offer* o, const OfferListener* l, void* data) { ext_data_control_offer_v1_add_listener(o, l, data); }
    static void receive(Offer* o, const char* type, int fd) { ext_data_control_offer_v1_receive(o, type, fd); }
    // A null source empties the selection instead of offering new data; clear() relies on this.
    static void setSelection(Device* d) { ext_data_control_device_v1_set_selection(d, nullptr); }
    static void destroy(Offer* o) { ext_data_control_offer_v1_destroy(o); }
    static void destroy(Device* d) { ext_data_control_device_v1_destroy(d); }
    static void destroy(Manager* m) { ext_data_control_manager_v1_destroy(m); }
};

struct WlrProtocol {
    using Manager = zwlr_data_control_manager_v1;
    using Device = zwlr_data_control_device_v1;
    using Offer = zwlr_data_control_offer_v1;
    using DeviceListener = zwlr_data_control_device_v1_listener;
    using OfferListener = zwlr_data_control_offer_v1_listener;
    static constexpr const wl_interface* manager = &zwlr_data_control_manager_v1_interface;
    // Version 1 lacks the primary selection, which Kolvara does not need.
    static constexpr uint32_t version = 1;
    static Device* device(Manager* m, wl_seat* seat) { return zwlr_data_control_manager_v1_get_data_device(m, seat); }
    static void listen(Device* d, const DeviceListener* l, void* data) { zwlr_data_control_device_v1_add_listener(d, l, data); }
    static void listen(Offer* o, const OfferListener* l, void* data) { zwlr_data_control_offer_v1_add_listener(o, l, data); }
    static void receive(Offer* o, const char* type, int fd) { zwlr_data_control_offer_v1_receive(o, type, fd); }
    static void setSelection(Device* d) { zwlr_data_control_device_v1_set_selection(d, nullptr); }
    static void destroy(Offer* o) { zwlr_data_control_offer_v1_destroy(o); }
    static void destroy(Device* d) { zwlr_data_control_device_v1_destroy(d); }
    static void destroy(Manager* m) { zwlr_data_control_manager_v1_destroy(m); }
};

// What the registry of a connection offers.
struct Globals {
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    uint32_t extName = 0, extVersion = 0;
    uint32_t wlrName = 0, wlrVersion = 0;
};

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* globals = static_cast<Globals*>(data);
    // Only the first seat is bound, at version 1, and later seats are ignored. Manager globals are
    // only noted by name here and bound later, and the last advertisement of each protocol wins.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, ext_data_control_manager_v1_interface.name) == 0)
        globals->extName = name, globals->extVersion = version;
    else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
        globals->wlrName = name, globals->wlrVersion = version;
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

// Reads what the sender writes into the pipe until it closes it, the text
// grows past the capture limit, or the sender takes too long.
QByteArray readAll(int fd)
{
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    // Stopping one byte past the limit lets the result exceed kMaxCaptureFileBytes, so an
    // oversized text can be told from one that exactly fits. Because one read takes up to 64 KiB,
    // the result can overshoot by up to that much.
    const qint64 limit = kMaxCaptureFileBytes + 1;
    char buffer[65536];
    while (bytes.size() < limit) {
        // The two-second budget covers the whole transfer, not each read, because the remaining
        // time is recomputed on each pass. Once the budget is used up, or poll times out or fails,
        // whatever arrived so far is dropped and an empty array is returned.
        const qint64 left = receiveTimeoutMs - clock.elapsed();
        if (left <= 0)
            return {};
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, int(left));
        // An interrupted poll or read is retried with the remaining time instead of counting as a
        // failure.
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return {};
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // A return of 0 is end of file, meaning the sender closed its end. A read error also ends
        // the loop, but keeps what was already read.
        if (got <= 0)
            break;
        bytes.append(buffer, qsizetype(got));
    }
    return bytes;
}

// Closes the read end after reading, so the fd handed out by receive() is released here.
QByteArray readAndClose(int fd)
{
    const QByteArray bytes = readAll(fd);
    close(fd);
    return bytes;
}

}  // namespace

// Lets WaylandClipboard use either protocol's session without itself being a template.
class WaylandClipboard::Session {
public:
    virtual ~Session() = default;
    // The read end of a pipe the clipboard's owner writes its text into;
    // -1 when it offers no text.
    virtual int receive() = 0;
    virtual void clear() = 0;
};

namespace {

template <class P>
class DataControlSession : public WaylandClipboard::Session {
public:
    // Takes ownership of display, manager, and the registry and seat in globals. The roundtrip
    // right after attaching the listener lets the data_offer and selection events for the current
    // clipboard arrive before the first receive().
    DataControlSession(wl_display* display, Globals globals, typename P::Manager* manager)
        : m_display(display), m_globals(globals), m_manager(manager)
    {
        m_device = P::device(m_manager, m_globals.seat);
        P::listen(m_device, &deviceListener, this);
        wl_display_roundtrip(m_display);
    }

    // Offers still in the map, including the current selection, are destroyed first, then device,
    // manager, seat and registry, and the connection last. m_device is null after a finished
    // event, which already destroyed the device.
    ~DataControlSession() override
    {
        for (auto& [offer, types] : m_offers)
            P::destroy(offer);
        if (m_device)
            P::destroy(m_device);
        P::destroy(m_manager);
        wl_seat_destroy(m_globals.seat);
        wl_registry_destroy(m_globals.registry);
        wl_display_disconnect(m_display);
    }

    int receive() override
    {
        // update() dispatches pending events first, so m_selection reflects the latest owner. A
        // null selection means the clipboard is empty.
        if (!update() || !m_selection)
            return -1;
        // operator[] adds an empty type list for an offer not seen before, and textType turns that
        // into -1.
        const char* type = textType(m_offers[m_selection]);
        if (!type)
            return -1;
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0)
            return -1;
        // The write end goes to the owner through the compositor. Flushing sends the request now,
        // since no roundtrip follows. Closing this process's copy of the write end afterwards lets
        // readAll see end of file once the owner closes its copy, instead of waiting out the
        // timeout.
        P::receive(m_selection, type, pipeEnds[1]);
        wl_display_flush(m_display);
        close(pipeEnds[1]);
        return pipeEnds[0];
    }

    void clear() override
    {
        // Does nothing once the device is finished or the connection is broken. The roundtrip
        // after set_selection makes sure the compositor has processed the clearing before clear()
        // returns.
        if (!update() || !m_device)
            return;
        P::setSelection(m_device);
        wl_display_roundtrip(m_display);
    }

private:
    // Takes in what the compositor said since the last look; false when the
    // connection is gone.
    bool update() { return m_device && wl_display_roundtrip(m_display) >= 0; }

    // The outer loop runs over textTypes, so the preference order decides, not the order the owner
    // listed its types. For example, an offer of STRING then text/plain;charset=utf-8 yields the
    // latter. The returned pointer is a static string that stays valid after the offer is gone.
    static const char* textType(const std::vector<QByteArray>& offered)
    {
        for (const char* wanted : textTypes) {
            for (const QByteArray& type : offered) {
                if (type == wanted)
                    return wanted;
            }
        }
        return nullptr;
    }

    // The current selection is never destroyed here, since receive() still needs it. A null offer,
    // sent when the selection is cleared, is ignored.
    void forget(typename P::Offer* offer)
    {
        if (!offer || offer == m_selection)
            return;
        m_offers.erase(offer);
        P::destroy(offer);
    }

    static void onDataOffer(void* data, typename P::Device*, typename P::Offer* offer)
    {
        auto* self = static_cast<DataControlSession*>(data);
        self->m_offers[offer];
        P::listen(offer, &offerListener, self);
    }

    static void onOffer(void* data, typename P::Offer* offer, const char* type)
    {
        static_cast<DataControlSession*>(data)->m_offers[offer].emplace_back(type);
    }

    static void onSelection(void* data, typename P::Device*, typename P::Offer* offer)
    {
        auto* self = static_cast<DataControlSession*>(data);
        // The previous selection is forgotten only after the new one is stored. So when the
        // compositor repeats the same offer, forget() sees it as current and keeps it.
        typename P::Offer* previous = self->m_selection;
        self->m_selection = offer;
        self->forget(previous);
    }

    static void onFinished(void* data, typename P::Device* device)
    {
        auto* self = static_cast<DataControlSession*>(data);
        // A finished device must not be used again. Clearing m_device makes update() fail, so
        // receive() and clear() give up for the rest of the session.
        P::destroy(device);
        self->m_device = nullptr;
    }

    // Kolvara never reads the primary selection.
    static void onPrimarySelection(void* data, typename P::Device*, typename P::Offer* offer)
    {
        static_cast<DataControlSession*>(data)->forget(offer);
    }

    static constexpr typename P::DeviceListener deviceListener = {onDataOffer, onSelection, onFinished,
                                                                  onPrimarySelection};
    static constexpr typename P::OfferListener offerListener = {onOffer};

    wl_display* m_display;
    Globals m_globals;
    typename P::Manager* m_manager;
    typename P::Device* m_device = nullptr;
    typename P::Offer* m_selection = nullptr;
    std::map<typename P::Offer*, std::vector<QByteArray>> m_offers;
};

// A connection with its registry read; null without a compositor.
wl_display* connectWithGlobals(Globals& globals)
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    globals.registry = wl_display_get_registry(display);
    wl_registry_add_listener(globals.registry, &registryListener, &globals);
    if (wl_display_roundtrip(display) < 0) {
        wl_display_disconnect(display);
        return nullptr;
    }
    return display;
}

void release(wl_display* display, Globals& globals)
{
    if (globals.seat)
        wl_seat_destroy(globals.seat);
    wl_registry_destroy(globals.registry);
    wl_display_disconnect(display);
}

template <class P>
std::unique_ptr<WaylandClipboard::Session> session(wl_display* display, const Globals& globals, uint32_t name)
{
    // Ownership of display, and of the registry and seat copied in globals, passes to the session;
    // the caller must not release them afterwards.
    auto* manager = static_cast<typename P::Manager*>(wl_registry_bind(globals.registry, name, P::manager, P::version));
    return std::make_unique<DataControlSession<P>>(display, globals, manager);
}

}  // namespace

std::unique_ptr<WaylandClipboard> WaylandClipboard::connect()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return nullptr;
    Globals globals;
    wl_display* display = connectWithGlobals(globals);
    if (!display)
        return nullptr;
    // Both a seat and at least one data-control manager are needed; otherwise the connection is
    // released and null is returned.
    if (!globals.seat || (!globals.extName && !globals.wlrName)) {
        release(display, globals);
        return nullptr;
    }
    // The standard protocol where the compositor has it.
    std::unique_ptr<Session> s = globals.extName ? session<ExtProtocol>(display, globals, globals.extName)
                                                 : session<WlrProtocol>(display, globals, globals.wlrName);
    return std::unique_ptr<WaylandClipboard>(new WaylandClipboard(std::move(s)));
}

WaylandClipboard::WaylandClipboard(std::unique_ptr<Session> session) : m_session(std::move(session)) {}

WaylandClipboard::~WaylandClipboard() = default;

QString WaylandClipboard::text()
{
    // Blocks the calling thread for up to receiveTimeoutMs while the owner writes. No text on
    // offer, a failed pipe or a timeout all give an empty string.
    const int fd = m_session->receive();
    return fd < 0 ? QString() : QString::fromUtf8(readAndClose(fd));
}

// Only the wait for the owner's text runs on the reading thread; the
// connection to the compositor stays with the asking one.
void WaylandClipboard::requestText(TextArrived arrived)
{
    BackgroundRead::Read read;
    // receive() and its roundtrip stay on this thread. While m_read is still busy, no new pipe is
    // opened and an empty Read is passed to start().
    if (!m_read.isReading()) {
        const int fd = m_session->receive();
        // When no text is on offer, the callback runs at once, synchronously, with an empty
        // string.
        if (fd < 0)
            return arrived(QString());
        read = [fd] { return std::optional<QByteArray>(readAndClose(fd)); };
    }
    m_read.start(std::move(read), [arrived = std::move(arrived)](const std::optional<QByteArray>& bytes) {
        arrived(QString::fromUtf8(bytes.value_or(QByteArray())));
    });
}

void WaylandClipboard::clear()
{
    m_session->clear();
}

// Uses a short-lived connection of its own, released before returning, and applies the same
// seat-and-manager test as connect().
bool waylandDataControlOffered()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    Globals globals;
    wl_display* display = connectWithGlobals(globals);
    if (!display)
        return false;
    const bool offered = globals.seat && (globals.extName || globals.wlrName);
    release(display, globals);
    return offered;
}

}  // namespace kolvara
