#pragma once

#include "platform/ClipboardAccess.h"

#include <memory>

namespace kolvara {

class X11Selection;

// The desktop clipboard (on X11 the CLIPBOARD selection) as the capture
// cycle sees it: its plain text, and emptying it. On X11 another program's
// text is read with a short, bounded wait: an owner that never answers
// costs a few hundred milliseconds a tick, not seconds, and its text counts
// as none for that tick.
class SystemClipboard : public ClipboardAccess {
public:
    SystemClipboard();
    ~SystemClipboard() override;

    QString text() override;
    void clear() override;

private:
    std::unique_ptr<X11Selection> m_selection;
};

}  // namespace kolvara
