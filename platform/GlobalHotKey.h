#pragma once

#include "platform/HotKey.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>

namespace kolvara {

// A key combination that reaches the program whichever program has the
// focus: a key grab on the X11 root window. NumLock and CapsLock count as
// modifiers in X11, so every combination of the two is grabbed as well, or
// the key would not fire while NumLock is on. The grab is renewed when the
// keyboard mapping changes. When another program holds the combination, or
// there is no X11 display, the key simply never fires.
class GlobalHotKey : public HotKey, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // keysym: an X11 key symbol (XK_y); modifiers: an X11 modifier mask.
    GlobalHotKey(uint32_t keysym, uint16_t modifiers, QObject* parent = nullptr);
    ~GlobalHotKey() override;

    // Ctrl+Y.
    static GlobalHotKey* controlY(QObject* parent = nullptr);

    // Whether every variant of the grab succeeded.

    // Everywhere on X11; under XWayland the grab only sees keys pressed in
    // X11 windows.
    Reach reach() const override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void grab();
    void ungrab();

    uint32_t m_keysym;
    uint16_t m_modifiers;
    uint8_t m_keycode = 0;
    bool m_registered = false;
};

}  // namespace kolvara
