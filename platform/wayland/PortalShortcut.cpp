/*
 * Sets up Ctrl+Y through the desktop portal as a chain of asynchronous D-Bus calls, each started
 * only from the previous one's answer: identify registers the application id, createSession opens
 * a portal session, and bindShortcut asks for the key. Calls that answer later go through request,
 * which pairs a PortalRequest listening for the Response signal with the method call. A non-zero
 * code or a failed call ends in finish(Nowhere). Once bound, Activated signals for this session
 * and shortcut id emit activated(); a closed session drops the handle, and the destructor closes a
 * session still open.
 */
#include "platform/wayland/PortalShortcut.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace kolvara {

// One entry of BindShortcuts' a(sa{sv}).
struct ShortcutEntry {
    QString id;
    QVariantMap options;
};

// The structure markers must bracket both fields so each array element matches the (sa{sv})
// signature.
QDBusArgument& operator<<(QDBusArgument& argument, const ShortcutEntry& entry)
{
    argument.beginStructure();
    argument << entry.id << entry.options;
    argument.endStructure();
    return argument;
}

// The reading counterpart; qDBusRegisterMetaType needs both operators.
const QDBusArgument& operator>>(const QDBusArgument& argument, ShortcutEntry& entry)
{
    argument.beginStructure();
    argument >> entry.id >> entry.options;
    argument.endStructure();
    return argument;
}

}  // namespace kolvara

// Lets QVariant carry a ShortcutEntry, which the registration in the constructor and the
// BindShortcuts arguments rely on.
Q_DECLARE_METATYPE(kolvara::ShortcutEntry)

namespace kolvara {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// Method calls return at once (the portal answers later through a request
// object); a portal that does not even do that is treated as missing.
constexpr int callTimeoutMs = 5000;
// Shorter than callTimeoutMs because offered blocks its caller while it waits.
constexpr int offeredTimeoutMs = 2000;

// Tokens only need to be unique within this connection.
QString nextToken(const char* kind)
{
    // One counter serves every kind, so createSession gets kolvara_request_1 and
    // kolvara_session_2, and the following BindShortcuts gets kolvara_request_3.
    static int counter = 0;
    return QStringLiteral("kolvara_%1_%2").arg(QLatin1String(kind)).arg(++counter);
}

// Where the portal puts the request object for a token: the caller's unique
// name without the colon, dots turned into underscores.
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    // A unique name such as ":1.42" becomes "1_42", giving .../request/1_42/kolvara_request_1.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

QString handleText(const QVariant& value)
{
    // A handle may arrive as an object path or as a plain string; both give the path text.
    if (value.userType() == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

}  // namespace

// A request object's single Response. It listens before the call goes out,
// at the path the token predicts, so an answer cannot slip past; a portal
// that names another path in its reply is followed there.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(uint code, const QVariantMap& results)>;

    PortalRequest(const QDBusConnection& bus, const QString& path, Done done, QObject* parent)
        : QObject(parent), m_bus(bus), m_done(std::move(done))
    {
        // Listening starts here, before request sends the method call, so a quick Response is not
        // missed.
        listen(path);
    }

    void follow(const QString& path)
    {
        // The portal confirmed the predicted path; the existing connection stays.
        if (path == m_path)
            return;
        // The predicted path is dropped so that only one path can deliver the Response.
        m_bus.disconnect(portalService, m_path, QStringLiteral("org.freedesktop.portal.Request"),
                         QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
        listen(path);
    }

    // Code 2 is the "anything else" code, which the request callback turns into Nowhere.
    void fail() { answer(2, {}); }

private slots:
    void onResponse(uint code, const QVariantMap& results) { answer(code, results); }

private:
    void listen(const QString& path)
    {
        m_path = path;
        m_bus.connect(portalService, path, QStringLiteral("org.freedesktop.portal.Request"),
                      QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    }

    void answer(uint code, const QVariantMap& results)
    {
        // The callback runs once: a later Response, or a fail after a Response, does nothing.
        if (!m_done)
            return;
        // The callback is taken out before it runs; deleteLater keeps this object alive while the
        // callback runs on its call stack.
        const Done done = std::exchange(m_done, nullptr);
        m_bus.disconnect(portalService, m_path, QStringLiteral("org.freedesktop.portal.Request"),
                         QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
        deleteLater();
        done(code, results);
    }

    QDBusConnection m_bus;
    QString m_path;
    Done m_done;
};

bool PortalShortcut::offered(const QDBusConnection& bus)
{
    // Without a bus there is nothing to ask and no call is made.
    if (!bus.isConnected())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(portalService, portalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << shortcutsInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, offeredTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // The version arrives wrapped in a variant; a missing or non-numeric value gives 0 and so
    // false.
    return reply.arguments().first().value<QDBusVariant>().variant().toUInt() >= 1;
}

PortalShortcut::PortalShortcut(const QDBusConnection& bus, QObject* parent) : HotKey(parent), m_bus(bus)
{
    // Must come before bindShortcut marshals the entry list.
    qDBusRegisterMetaType<ShortcutEntry>();
    qDBusRegisterMetaType<QList<ShortcutEntry>>();
    // Starts the chain; the constructor returns before any answer.
    identify();
}

PortalShortcut::~PortalShortcut()
{
    // Without a session handle there is nothing to close; Close is sent without waiting for a
    // reply.
    if (m_sessionHandle.isEmpty())
        return;
    m_bus.send(QDBusMessage::createMethodCall(portalService, m_sessionHandle,
                                              QStringLiteral("org.freedesktop.portal.Session"),
                                              QStringLiteral("Close")));
}

// A program started outside a sandbox tells the portal its application id
// first, so the portal can name it when it asks the user. Portals that do
// not know the call, or know the id already, answer with an error; either
// way the session comes next.
void PortalShortcut::identify()
{
    QDBusMessage registration = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.host.portal.Registry"), QStringLiteral("Register"));
    registration << QStringLiteral("de.kolvara.Kolvara") << QVariantMap();
    // The finished handler moves on to createSession whether Register answered with a reply or an
    // error.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(registration, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        createSession();
    });
}

void PortalShortcut::createSession()
{
    // handle_token also predicts the request path; session_handle_token names the session object.
    const QVariantMap options{{QStringLiteral("handle_token"), nextToken("request")},
                              {QStringLiteral("session_handle_token"), nextToken("session")}};
    request(QStringLiteral("CreateSession"), {options}, options.value(QStringLiteral("handle_token")).toString(),
            [this](const QVariantMap& results) {
                m_sessionHandle = handleText(results.value(QStringLiteral("session_handle")));
                if (m_sessionHandle.isEmpty())
                    return finish(Reach::Nowhere);
                // Closed comes from the session object; Activated comes from the portal path for
                // every session and is filtered in onActivated.
                m_bus.connect(portalService, m_sessionHandle, QStringLiteral("org.freedesktop.portal.Session"),
                              QStringLiteral("Closed"), this, SLOT(onSessionClosed(QVariantMap)));
                m_bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
                              SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
                // BindShortcuts needs the session handle, so it can only follow here.
                bindShortcut();
            });
}

void PortalShortcut::bindShortcut()
{
    const ShortcutEntry entry{
        QString::fromLatin1(shortcutId),
        {{QStringLiteral("description"), QStringLiteral("Kolvara: angezeigten Datensatz speichern")},
         {QStringLiteral("preferred_trigger"), QString::fromLatin1(preferredTrigger)}}};
    const QString token = nextToken("request");
    const QVariantMap options{{QStringLiteral("handle_token"), token}};
    // The empty string is the parent window argument, between the shortcut list and the options.
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(m_sessionHandle)), QVariant::fromValue(QList<ShortcutEntry>{entry}),
             QString(), options},
            token, [this](const QVariantMap&) { finish(Reach::Everywhere); });
}

void PortalShortcut::request(const QString& method, const QList<QVariant>& arguments, const QString& token,
                             Answer answer)
{
    // The PortalRequest is a child of this object and deletes itself after its single answer.
    auto* pending = new PortalRequest(
        m_bus, requestPath(m_bus, token),
        [this, answer = std::move(answer)](uint code, const QVariantMap& results) {
            // 0: granted; 1: the user declined; 2: anything else.
            if (code != 0)
                return finish(Reach::Nowhere);
            // Only code 0 reaches the step's own callback.
            answer(results);
        },
        this);
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, callTimeoutMs), this);
    // With pending as the context, this handler is dropped if the Response already arrived and
    // pending was deleted.
    connect(watcher, &QDBusPendingCallWatcher::finished, pending, [pending](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *done;
        // A failed call means no request object will answer, so it fails at once; otherwise
        // listening moves to the path the portal returned.
        if (reply.isError())
            pending->fail();
        else
            pending->follow(reply.value().path());
    });
}

void PortalShortcut::finish(Reach reach)
{
    // An unchanged reach emits nothing, e.g. a Closed arriving after a refusal already gave
    // Nowhere.
    if (m_reach == reach)
        return;
    m_reach = reach;
    emit reachChanged();
}

void PortalShortcut::onActivated(const QDBusObjectPath& session, const QString& id, qulonglong, const QVariantMap&)
{
    // Activation counts only once the key is bound, and only for this session and shortcut id.
    if (m_reach == Reach::Everywhere && session.path() == m_sessionHandle && id == QLatin1String(shortcutId))
        emit activated();
}

void PortalShortcut::onSessionClosed(const QVariantMap&)
{
    // Clearing the handle stops the destructor from closing a session that is already closed.
    m_sessionHandle.clear();
    finish(Reach::Nowhere);
}

}  // namespace kolvara

#include "PortalShortcut.moc"
