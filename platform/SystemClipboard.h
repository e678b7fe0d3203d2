#pragma once

#include "platform/ClipboardAccess.h"

namespace kolvara {

// The desktop clipboard (on X11 the CLIPBOARD selection) as the capture
// cycle sees it: its plain text, and emptying it.
class SystemClipboard : public ClipboardAccess {
public:
    QString text() override;
    void clear() override;
};

}  // namespace kolvara
