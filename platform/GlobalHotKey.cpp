/*
 * Grabs one key combination on the X11 root window and reports its presses as activated(). The
 * constructor grabs and installs the object as a native event filter, and the destructor undoes
 * both in reverse; both do nothing without an X11 connection. nativeEventFilter watches the XCB
 * event stream. On a mapping change it drops and renews the grab, since the keycode for m_keysym
 * may have moved. A matching key press is signalled and not passed on to Qt. m_keycode doubles as
 * the grab's state: zero means nothing is grabbed.
 */
#include "platform/GlobalHotKey.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

namespace kolvara {

namespace {

xcb_connection_t* x11Connection()
{
    // Null when the application is not a QGuiApplication or does not run on the xcb platform, e.g.
    // under native Wayland; every caller then skips all X11 work.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The four lock variants: none, NumLock (Mod2), CapsLock (Lock), both.
constexpr uint16_t lockVariants[] = {0, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK};

constexpr uint16_t relevantModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

}  // namespace

GlobalHotKey::GlobalHotKey(uint32_t keysym, uint16_t modifiers, QObject* parent)
    : HotKey(parent), m_keysym(keysym), m_modifiers(modifiers)
{
    if (!x11Connection())
        return;
    grab();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalHotKey::~GlobalHotKey()
{
    if (!x11Connection())
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    ungrab();
}

GlobalHotKey* GlobalHotKey::controlY(QObject* parent)
{
    constexpr uint32_t XK_y = 0x0079;
    return new GlobalHotKey(XK_y, XCB_MOD_MASK_CONTROL, parent);
}

HotKey::Reach GlobalHotKey::reach() const
{
    if (!m_registered)
        return Reach::Nowhere;
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? Reach::Everywhere : Reach::X11WindowsOnly;
}

void GlobalHotKey::grab()
{
    xcb_connection_t* c = x11Connection();
    // Only the first keycode that produces the keysym is grabbed; a keysym not on the current
    // keyboard gives zero and no grab.
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t* codes = symbols ? xcb_key_symbols_get_keycode(symbols, m_keysym) : nullptr;
    m_keycode = codes ? codes[0] : 0;
    std::free(codes);
    if (symbols)
        xcb_key_symbols_free(symbols);
    m_registered = false;
    if (m_keycode == 0)
        return;
    // Each lock variant is a separate request, checked one by one; a refusal of any one leaves
    // m_registered false, so reach() reports Nowhere.
    bool allGrabbed = true;
    for (const uint16_t lock : lockVariants) {
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(c, 1, rootWindow(c), m_modifiers | lock, m_keycode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            allGrabbed = false;  // another program holds it: run without
            std::free(error);
        }
    }
    m_registered = allGrabbed;
}

void GlobalHotKey::ungrab()
{
    if (m_keycode == 0)
        return;
    xcb_connection_t* c = x11Connection();
    for (const uint16_t lock : lockVariants)
        xcb_ungrab_key(c, m_keycode, rootWindow(c), m_modifiers | lock);
    xcb_flush(c);
    m_keycode = 0;
}

bool GlobalHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<xcb_generic_event_t*>(message);
    // Clearing the top bit, which X sets on events sent by another client, lets such events match
    // too.
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_MAPPING_NOTIFY) {
        const Reach before = reach();
        ungrab();
        grab();
        if (reach() != before)
            emit reachChanged();  // a renewed grab that failed is said, not hidden
        return false;
    }
    if (type != XCB_KEY_PRESS)
        return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Masking the state with relevantModifiers drops NumLock and CapsLock: Ctrl+Y with NumLock on
    // arrives as Control|Mod2, masks to Control and matches.
    if (m_keycode == 0 || press->detail != m_keycode || (press->state & relevantModifiers) != m_modifiers)
        return false;
    emit activated();
    return true;
}

}  // namespace kolvara
