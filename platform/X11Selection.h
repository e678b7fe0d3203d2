#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

struct xcb_connection_t;

namespace kolvara {

// Reads the text of the X11 CLIPBOARD selection over its own connection,
// waiting for its owner no longer than `wait` for each answer (the whole
// text, or each piece of a long one). An owner that never answers costs
// that much and no more. Asks for UTF-8 text, then for Latin-1 text.
// Returns the UTF-8 bytes; an empty array when nobody owns the selection or
// the owner has no text; nothing when the owner did not answer in time.
// An answer that comes after its wait is never taken for the answer to a
// later request: each request carries a time of its own and goes to the
// next of a few properties in turn.
class X11Selection {
public:
    explicit X11Selection(std::chrono::milliseconds wait);
    ~X11Selection();
    X11Selection(const X11Selection&) = delete;
    X11Selection& operator=(const X11Selection&) = delete;

    // False without an X server.
    bool isConnected() const;
    std::optional<QByteArray> readText();

private:
    struct Atoms;
    std::optional<QByteArray> readAs(unsigned target, bool& refused);
    std::optional<unsigned> serverTime();
    bool waitForNewValue(unsigned property);
    bool waitFor(const std::function<bool(const void* event)>& wanted);
    std::optional<QByteArray> readIncrementally();
    std::optional<QByteArray> takeProperty(unsigned* type);

    std::chrono::milliseconds m_wait;
    xcb_connection_t* m_connection = nullptr;
    unsigned m_window = 0;
    Atoms* m_atoms = nullptr;
    unsigned m_requests = 0;
    unsigned m_property = 0;  // where the owner puts the current answer
    void* m_event = nullptr;  // the event waitFor found
};

}  // namespace kolvara
