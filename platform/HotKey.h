#pragma once

#include <QObject>

namespace kolvara {

// Ctrl+Y for the whole session, however the session lets a program have a
// key while another one has the focus: an X11 grab or the desktop portal.
// How far the key reaches may only be known later (the portal asks the user
// first); reachChanged says when it is.
class HotKey : public QObject {
    Q_OBJECT

public:
    enum class Reach {
        Pending,          // still being set up
        Everywhere,       // whichever program has the focus
        X11WindowsOnly,   // an X11 grab under XWayland: only while an X11 window has the focus
        Nowhere,          // the key cannot be had for all programs
    };

    using QObject::QObject;

    virtual Reach reach() const = 0;

signals:
    void activated();
    void reachChanged();
};

}  // namespace kolvara
