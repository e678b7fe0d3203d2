#include "app/WindowStart.h"

#include "gui/DesktopApplication.h"
#include "platform/DisplayCheck.h"
#include "platform/TerminationSignals.h"

namespace kolvara {

QString windowUnavailableReason()
{
    if (desktopSessionAvailable())
        return {};
    return QStringLiteral("Das Fenster von Kolvara braucht eine Desktop-Sitzung; "
                          "\"kolvara import\" und \"kolvara recognise\" arbeiten auch ohne.");
}

int runWindow(int argc, char* argv[])
{
    preferX11Platform();
    TerminationSignals::blockInEveryThread();
    return runDesktopApplication(argc, argv);
}

}  // namespace kolvara
