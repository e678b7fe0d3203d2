#pragma once

#include "platform/BackgroundRead.h"
#include "platform/ClipboardAccess.h"

#include <memory>

namespace kolvara {

// The clipboard of a Wayland session read and emptied through the
// compositor's data-control protocol (ext-data-control-v1, or the older
// wlroots one), on a connection of its own: unlike a window's clipboard it
// works while another program has the focus. The wait for the owner's
// text runs on a thread of its own.
class WaylandClipboard : public ClipboardAccess {
public:
    // Connected to the compositor named by WAYLAND_DISPLAY; null when there
    // is none or it offers no data control.
    static std::unique_ptr<WaylandClipboard> connect();

    ~WaylandClipboard() override;

    QString text() override;
    void requestText(TextArrived arrived) override;
    void clear() override;

    class Session;

private:
    explicit WaylandClipboard(std::unique_ptr<Session> session);

    std::unique_ptr<Session> m_session;
    BackgroundRead m_read;
};

// Whether the session's compositor offers data control, asked at start-up
// before Qt chooses its platform.
bool waylandDataControlOffered();

}  // namespace kolvara
