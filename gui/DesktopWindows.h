#pragma once

#include "gui/TfEinstellungen.h"
#include "gui/TfExport.h"
#include "gui/TfHelp.h"
#include "gui/TfMain.h"
#include "gui/TfMessage.h"

namespace kolvara {

// The five windows over one store, created in the order the program creates
// them; the records, the store and the services outlive them.
struct DesktopWindows {
    DesktopWindows(LocalStore& store, TGrundeinstellungen& settings, TAdresse& adresse, ClipboardAccess& clipboard,
                   SoundOutput& sounds, DesktopOpener& opener);

    // The settings load: the settings record, the main window's fields, its
    // kept place and view, and the settings dialog's controls, from the
    // settings file.
    void loadSettings();

    LocalStore& store;
    TGrundeinstellungen& settings;
    TfMessage message;
    TfEinstellungen einstellungen;
    TfHelp help;
    TfExport exportDialog;
    TfMain main;
};

}  // namespace kolvara
