#pragma once

#include "platform/ClipboardAccess.h"

#include <memory>

namespace kolvara {

class SelectionReader;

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
    // The reader for another program's text; null where Qt has the text at
    // hand or there is no X server to ask.
    SelectionReader* otherProgramsText();

    std::unique_ptr<SelectionReader> m_reader;
};

}  // namespace kolvara
