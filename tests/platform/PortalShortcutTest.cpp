/*
 * Tests PortalShortcut against a Python script that serves the desktop portal name on a private
 * dbus-daemon, so no call reaches the user's session bus. PortalBus starts the daemon, reads its
 * address, connects a named QDBusConnection to it, then starts the script with that address and
 * waits until the portal name appears. The script appends each call it receives as one JSON line
 * to a file in a temporary folder, which calls() and methods() read back. The tests check the call
 * order Register, CreateSession, BindShortcuts and their arguments, that only a press of
 * "record-post" emits activated, and that every refusal or error settles at Reach::Nowhere with
 * the status-bar note.
 */
#include "platform/wayland/PortalShortcut.h"
#include "platform/wayland/SessionChoice.h"
#include "tests/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace kolvara {
namespace {

// Both the registration check and the Press call address this name.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");

// A private session bus of its own (never the user's) with the stand-in
// portal on it, started with the given options.
class PortalBus {
public:
    // With withPortal false only the bus is started, for checking how PortalShortcut behaves when
    // no portal is present.
    explicit PortalBus(const QStringList& standinOptions, bool withPortal = true)
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        // --print-address makes the daemon print its address as one line once it listens; a
        // timeout is recorded as a failure but construction carries on.
        if (!m_daemon.waitForReadyRead(10000))
            ADD_FAILURE() << "dbus-daemon does not start";
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        // The connection is registered under the name "portal-test", and the destructor
        // disconnects by that name; connecting again under a name that is still in use would give
        // back the old connection.
        bus = QDBusConnection::connectToBus(m_address, QStringLiteral("portal-test"));
        if (!withPortal)
            return;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        m_standin.setProcessEnvironment(environment);
        m_standin.setProcessChannelMode(QProcess::ForwardedChannels);
        // Arguments are the script, the file it records calls into, then the test case's options
        // such as "--bind 1".
        m_standin.start(QStringLiteral("/usr/bin/python3"),
                        QStringList{QStringLiteral(KOLVARA_PORTAL_STANDIN), m_dir.filePath(QStringLiteral("calls"))}
                            + standinOptions);
        const QDeadlineTimer deadline(10000);
        // qWait keeps the event loop running while polling every 50 ms for up to 10 s.
        while (!bus.interface()->isServiceRegistered(portalService) && !deadline.hasExpired())
            QTest::qWait(50);
        EXPECT_TRUE(bus.interface()->isServiceRegistered(portalService)) << "the stand-in portal does not start";
    }

    ~PortalBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-test"));
        // The script is stopped before the daemon it is connected to.
        for (QProcess* process : {&m_standin, &m_daemon}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    // The calls the stand-in received, each {method, arguments}.
    QList<QJsonObject> calls() const
    {
        QList<QJsonObject> result;
        // One JSON object per line; empty lines, such as the one after the last newline, are
        // skipped.
        for (const QByteArray& line : m_dir.read(QStringLiteral("calls")).split('\n'))
            if (!line.isEmpty())
                result.append(QJsonDocument::fromJson(line).object());
        return result;
    }

    QStringList methods() const
    {
        QStringList result;
        for (const QJsonObject& call : calls())
            result.append(call.value(QStringLiteral("method")).toString());
        return result;
    }

    // The portal reports the key pressed, for every session it holds.
    void press(const QString& shortcutId)
    {
        // Press belongs to a test-only interface of the script, which then reports the activation
        // to every session it holds.
        QDBusMessage message = QDBusMessage::createMethodCall(portalService, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                              QStringLiteral("org.kolvara.test.Standin"),
                                                              QStringLiteral("Press"));
        message << shortcutId;
        EXPECT_EQ(bus.call(message).type(), QDBusMessage::ReplyMessage);
    }

    QDBusConnection bus{QString()};

private:
    test::TempDir m_dir;
    QProcess m_daemon;
    QProcess m_standin;
    QString m_address;
};

class PortalShortcutTest : public ::testing::Test {
protected:
    // Until the portal's answer is in.
    static HotKey::Reach settled(PortalShortcut& shortcut)
    {
        // Waits only while the answer is outstanding; after a 10 s timeout it returns Pending,
        // which makes the caller's assertion fail.
        QSignalSpy changed(&shortcut, &HotKey::reachChanged);
        if (shortcut.reach() == HotKey::Reach::Pending)
            changed.wait(10000);
        return shortcut.reach();
    }

    // argc and argv are declared before app so they are initialised first; QCoreApplication keeps
    // a reference to argc for its whole lifetime.
    int argc = 1;
    char name[20] = "portal_tests";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

TEST_F(PortalShortcutTest, BindsCtrlYOnceConfirmedAndTheActivationReachesTheProgram)
{
    PortalBus portal({});
    // offered asks the portal on the given bus whether it provides global shortcuts.
    ASSERT_TRUE(PortalShortcut::offered(portal.bus));
    PortalShortcut shortcut(portal.bus);
    EXPECT_EQ(shortcut.reach(), HotKey::Reach::Pending);
    EXPECT_TRUE(hotKeyLimitation(shortcut.reach()).isEmpty());  // nothing said while the user decides
    ASSERT_EQ(settled(shortcut), HotKey::Reach::Everywhere);
    EXPECT_TRUE(hotKeyLimitation(shortcut.reach()).isEmpty());

    // Exactly these three calls, in this order: nothing is bound before the session exists.
    ASSERT_EQ(portal.methods(), (QStringList{"Register", "CreateSession", "BindShortcuts"}));
    const QList<QJsonObject> calls = portal.calls();
    EXPECT_EQ(calls[0]["arguments"][0].toString(), "de.kolvara.Kolvara");
    const QJsonObject sessionOptions = calls[1]["arguments"][0].toObject();
    // The token the client chooses for its session; the session handle used in BindShortcuts must
    // end with it.
    const QString sessionToken = sessionOptions["session_handle_token"].toString();
    EXPECT_FALSE(sessionOptions["handle_token"].toString().isEmpty());
    EXPECT_FALSE(sessionToken.isEmpty());
    const QJsonArray bind = calls[2]["arguments"].toArray();
    EXPECT_TRUE(bind[0].toString().endsWith("/" + sessionToken)) << bind[0].toString().toStdString();
    const QJsonArray shortcuts = bind[1].toArray();
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts[0][0].toString(), "record-post");
    EXPECT_EQ(shortcuts[0][1]["preferred_trigger"].toString(), "CTRL+y");
    EXPECT_FALSE(shortcuts[0][1]["description"].toString().isEmpty());
    // CreateSession and BindShortcuts each carry their own request handle token.
    EXPECT_NE(bind[3]["handle_token"].toString(), sessionOptions["handle_token"].toString());

    QSignalSpy activated(&shortcut, &HotKey::activated);
    // An id that was never bound must not emit activated.
    portal.press(QStringLiteral("another-program-key"));
    portal.press(QStringLiteral("record-post"));
    ASSERT_TRUE(activated.wait(5000));
    // Gives a second, unwanted emission time to arrive before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(activated.count(), 1);  // only our own key
}

// Every way the portal can say no ends with the note in the status bar,
// never with a key that silently does nothing.
TEST_F(PortalShortcutTest, RefusalOrErrorLeavesTheKeyUnavailable)
{
    // Options tell the script how to answer; when CreateSession already fails, BindShortcuts must
    // never be called.
    const struct {
        QStringList options;
        QStringList methods;
    } cases[] = {
        {{"--bind", "1"}, {"Register", "CreateSession", "BindShortcuts"}},      // the user declined
        {{"--bind", "2"}, {"Register", "CreateSession", "BindShortcuts"}},      // the dialog was dismissed
        {{"--bind", "error"}, {"Register", "CreateSession", "BindShortcuts"}},  // the call itself failed
        {{"--create", "2"}, {"Register", "CreateSession"}},
        {{"--create", "error"}, {"Register", "CreateSession"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        // A new bus and script for each case, so calls from earlier cases do not appear in
        // methods().
        PortalBus portal(c.options);
        PortalShortcut shortcut(portal.bus);
        EXPECT_EQ(settled(shortcut), HotKey::Reach::Nowhere);
        EXPECT_EQ(portal.methods(), c.methods);
        EXPECT_TRUE(hotKeyLimitation(shortcut.reach()).startsWith("Hinweis: Strg+Y wirkt in dieser Sitzung nicht"));
        QSignalSpy activated(&shortcut, &HotKey::activated);
        portal.press(QStringLiteral("record-post"));
        // Runs the event loop so a wrongly emitted activated would be counted.
        QTest::qWait(100);
        EXPECT_EQ(activated.count(), 0);
    }
}

TEST_F(PortalShortcutTest, PortalWithoutGlobalShortcutsOrNoPortalIsNotOffered)
{
    {
        // The braces end this bus before the next one is created, because both use the connection
        // name "portal-test".
        PortalBus portal({QStringLiteral("--without-shortcuts")});
        EXPECT_FALSE(PortalShortcut::offered(portal.bus));
    }
    PortalBus empty({}, false);
    EXPECT_FALSE(PortalShortcut::offered(empty.bus));
    // A connection that never connected must also report no portal.
    EXPECT_FALSE(PortalShortcut::offered(QDBusConnection(QStringLiteral("never-connected"))));
}

}  // namespace
}  // namespace kolvara
