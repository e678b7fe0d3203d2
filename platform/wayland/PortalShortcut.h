#pragma once

#include "platform/HotKey.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace kolvara {

// Ctrl+Y through the desktop portal's global shortcuts: the compositor
// delivers the key whichever program, X11 or Wayland, has the focus. The
// portal asks the user once to confirm the key; until the answer the reach
// is Pending. A missing portal, a refusal or any error makes it Nowhere;
// nothing here waits for the portal (every call is asynchronous).
class PortalShortcut : public HotKey {
    Q_OBJECT

public:
    // The id the portal knows the shortcut by, and what it asks for.
    static constexpr const char* shortcutId = "record-post";
    static constexpr const char* preferredTrigger = "CTRL+y";

    // Whether the portal on this bus offers global shortcuts. Asked once at
    // start-up, with a short timeout.
    static bool offered(const QDBusConnection& bus);

    // Starts setting up the shortcut at once.
    explicit PortalShortcut(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalShortcut() override;

    Reach reach() const override { return m_reach; }

private slots:
    void onActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                     const QVariantMap& options);
    void onSessionClosed(const QVariantMap& details);

private:
    using Answer = std::function<void(const QVariantMap& results)>;

    void identify();
    void createSession();
    void bindShortcut();
    // Calls a portal method that answers later through a request object's
    // Response signal; a refusal or an error makes the key unavailable.
    void request(const QString& method, const QList<QVariant>& arguments, const QString& token, Answer answer);
    void finish(Reach reach);

    QDBusConnection m_bus;
    QString m_sessionHandle;
    Reach m_reach = Reach::Pending;
};

}  // namespace kolvara
