#pragma once

#include "platform/ClipboardAccess.h"

#include <memory>

namespace kolvara {

class BackgroundRead;
class X11Selection;

// The desktop clipboard (on X11 the CLIPBOARD selection) as the capture
// cycle sees it: its plain text, and emptying it. On X11 another program's
// text is read on a thread of its own with a short, bounded wait: an owner
// that never answers holds up no other work of the window, costs a few
// hundred milliseconds a tick, and its text counts as none for that tick.
class SystemClipboard : public ClipboardAccess {
public:
    SystemClipboard();
    ~SystemClipboard() override;

    QString text() override;
    void requestText(TextArrived arrived) override;
    void clear() override;

private:
    // Whether another program's text is read from the X server; not where
    // Qt has the text at hand or there is no X server to ask.
    bool readsFromOtherProgram();

    std::unique_ptr<X11Selection> m_selection;
    std::unique_ptr<BackgroundRead> m_read;
};

}  // namespace kolvara
