#pragma once

#include <QString>

#include <functional>

namespace kolvara {

// The clipboard as the capture cycle sees it, so that the cycle runs the
// same with the desktop's clipboard, on the command line and in tests.
class ClipboardAccess {
public:
    using TextArrived = std::function<void(const QString&)>;

    virtual ~ClipboardAccess() = default;
    // The clipboard's text; empty when it holds none. May wait (boundedly)
    // for the program that owns the clipboard.
    virtual QString text() = 0;
    // Asks for the clipboard's text and hands it to `arrived` on the asking
    // thread: at once where reading cannot wait for another program, else
    // later, from the event loop, while the thread goes on with its other
    // work. Asked again before the answer came, only the last asker gets it.
    virtual void requestText(TextArrived arrived) { arrived(text()); }
    virtual void clear() = 0;
};

}  // namespace kolvara
