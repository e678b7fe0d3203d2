#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

struct xcb_connection_t;

namespace kolvara {

// Reads the text of the X11 CLIPBOARD selection over its own connection,
// waiting for its owner no longer than `wait` for each answer (the whole
// text, or each piece of a long one). An owner that never answers costs
// that much and no more. Asks for UTF-8 text, then for Latin-1 text.
// Returns the UTF-8 bytes; an empty array when nobody owns the selection or
// the owner has no text; nothing when the owner did not answer in time.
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
    bool waitFor(int responseType, unsigned atom);
    std::optional<QByteArray> readIncrementally();

    std::chrono::milliseconds m_wait;
    xcb_connection_t* m_connection = nullptr;
    unsigned m_window = 0;
    Atoms* m_atoms = nullptr;
    void* m_event = nullptr;  // the event waitFor found
};

}  // namespace kolvara
