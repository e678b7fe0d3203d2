#include "gui/DesktopApplication.h"

#include "app/startup/ApplicationStore.h"
#include "gui/DesktopWindows.h"
#include "gui/QtTranslations.h"
#include "gui/UserMessages.h"
#include "platform/AppDataFolder.h"
#include "platform/DesktopSounds.h"
#include "platform/InstanceDoorbell.h"
#include "platform/SingleInstance.h"
#include "platform/SystemDesktopOpener.h"
#include "platform/TerminationSignals.h"
#include "platform/wayland/SessionChoice.h"

#include <QApplication>
#include <QTimer>

#include <clocale>

namespace kolvara {

namespace {

// The general error report: an error nothing else caught ends the user's
// action or the capture where it happened and is shown; the program goes on.
class ReportingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            showUserMessage(nullptr, MessageKind::Error, QString::fromUtf8(e.what()));
        } catch (...) {
            showUserMessage(nullptr, MessageKind::Error, QStringLiteral("Unerwarteter Fehler."));
        }
        return false;
    }
};

// The data folder's database with its table. When it cannot be opened the
// user is told why and the program runs without the table; without any data
// folder it cannot run at all (null).
std::unique_ptr<LocalStore> openStore()
{
    // A table of millions of rows must not hold up the window: its order is
    // learnt while the window is in use.
    ApplicationStart start = openApplicationStore(AddressTable::Rows::AllLearntLater);
    if (!start.messages.isEmpty())
        showUserMessage(nullptr,
                        start.store && start.settingsProblem.isEmpty() ? MessageKind::Information
                                                                       : MessageKind::Error,
                        start.messages.join(u'\n'));
    if (start.store)
        return std::move(start.store);
    const DataFolder dataFolder(appDataFolder());
    if (dataFolder.isEmpty())
        return nullptr;
    return std::make_unique<LocalStore>(dataFolder);
}

}  // namespace

int runDesktopApplication(int& argc, char** argv)
{
    ReportingApplication app(argc, argv);
    // Qt took the desktop's locale for the C library; numbers written into
    // files keep the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    installQtTranslations(QLocale::system());
    QApplication::setApplicationName(QStringLiteral("Kolvara"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kolvara"));
    // The launcher's name: Wayland compositors find the icon through it.
    QApplication::setDesktopFileName(QStringLiteral("de.kolvara.Kolvara"));
    // The tray icon keeps the program alive; it ends by "Beenden" only.
    QApplication::setQuitOnLastWindowClosed(false);

    // The session ending ends the program as "Beenden" does; before the main
    // window exists there is nothing to keep. A message box shown then runs
    // its own event loop, which quitting the application does not end.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        QApplication::quit();
    });

    const std::unique_ptr<ClipboardAccess> clipboard = sessionClipboard();
    SingleInstance instance;
    if (!instance.acquire()) {
        clipboard->clear();
        // The running window comes to the front; the message says why.
        InstanceDoorbell::ring();
        showUserMessage(nullptr, MessageKind::Information, QStringLiteral("Programm ist bereits gestartet!"));
        return 1;
    }
    // Text copied before the start is not captured.
    clipboard->clear();

    const std::unique_ptr<LocalStore> store = openStore();
    if (!store)
        return 1;

    DesktopSounds sounds;
    SystemDesktopOpener opener;
    TGrundeinstellungen settings;
    TAdresse adresse;
    DesktopWindows windows(*store, settings, adresse, *clipboard, sounds, opener);
    windows.loadSettings();
    TfMain& main = windows.main;

    HotKey* hotKey = sessionHotKey(&main);
    QObject::connect(hotKey, &HotKey::activated, &main, &TfMain::postCurrentRecord);
    // Where the key cannot work globally the user is told once, not left
    // to wonder; the portal's answer may come later.
    const auto tellLimitation = [&main, hotKey] {
        if (const QString limitation = hotKeyLimitation(hotKey->reach()); !limitation.isEmpty())
            main.setStatusText(limitation);
    };
    tellLimitation();
    QObject::connect(hotKey, &HotKey::reachChanged, &main, tellLimitation);
    InstanceDoorbell doorbell;
    QObject::connect(&doorbell, &InstanceDoorbell::rung, &main, &TfMain::showFromTray);
    doorbell.listen();
    QObject::disconnect(&termination, nullptr, &app, nullptr);
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &main, &QWidget::close);

    // The program sits beside the browser or word processor the user copies
    // from; its window starts minimised.
    // Asked for after the window is mapped: window managers ignore the
    // request at the first mapping.
    main.show();
    QTimer::singleShot(0, &main, [&main] { main.setWindowState(main.windowState() | Qt::WindowMinimized); });
    const int status = QApplication::exec();
    main.shutDown();
    return status;
}

}  // namespace kolvara
