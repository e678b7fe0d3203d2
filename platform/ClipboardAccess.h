#pragma once

#include <QString>

namespace kolvara {

// The clipboard as the capture cycle sees it, so that the cycle runs the
// same with the desktop's clipboard, on the command line and in tests.
class ClipboardAccess {
public:
    virtual ~ClipboardAccess() = default;
    // The clipboard's text; empty when it holds none.
    virtual QString text() = 0;
    virtual void clear() = 0;
};

}  // namespace kolvara
