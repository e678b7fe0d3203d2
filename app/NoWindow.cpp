#include "app/WindowStart.h"

#include "app/cli/CommandIo.h"

// The program built without the desktop window: it has the commands only.
namespace kolvara {

QString windowUnavailableReason()
{
    return QStringLiteral("Diese Ausgabe von Kolvara hat kein Fenster; "
                          "\"kolvara import\" und \"kolvara recognise\" arbeiten ohne.");
}

int runWindow(int, char*[])
{
    return ExitFailure;
}

}  // namespace kolvara
