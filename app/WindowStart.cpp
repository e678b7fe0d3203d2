/*
 * Desktop build of the window entry points: the reason is empty when a window session is available
 * and otherwise a German sentence pointing to the commands; running the window first chooses the
 * platform and sets up termination signals.
 */
#include "app/WindowStart.h"

#include "gui/DesktopApplication.h"
#include "platform/wayland/SessionChoice.h"
#include "platform/TerminationSignals.h"

namespace kolvara {

QString windowUnavailableReason()
{
    if (windowSessionAvailable())
        return {};
    return QStringLiteral("Das Fenster von Kolvara braucht eine Desktop-Sitzung; "
                          "\"kolvara import\" und \"kolvara recognise\" arbeiten auch ohne.");
}

int runWindow(int argc, char* argv[])
{
    chooseWindowPlatform();
    TerminationSignals::blockInEveryThread();
    return runDesktopApplication(argc, argv);
}

}  // namespace kolvara
