/*
 * Builds the five windows over one store and fills them from the settings file. The settings
 * record is shared: the settings dialog and the main window both hold it by reference, and the
 * main window gets the message, settings, help and export dialogs through TfMainParts.
 */
#include "gui/DesktopWindows.h"

#include "settings/SettingsLoad.h"

namespace kolvara {

DesktopWindows::DesktopWindows(LocalStore& store, TGrundeinstellungen& settings, TAdresse& adresse,
                               ClipboardAccess& clipboard, SoundOutput& sounds, DesktopOpener& opener)
    : store(store),
      settings(settings),
      einstellungen(store.settingsFile(), settings, store.dataFolder()),
      main(TfMainParts{store, settings, adresse, clipboard, sounds, opener, message, einstellungen, help, exportDialog})
{
}

void DesktopWindows::loadSettings()
{
    const LoadedSettings loaded = kolvara::loadSettings(store.settingsFile());
    // The shared record is replaced first, so later edits in either window start from the file's
    // values.
    settings = loaded.record;
    main.showSettings(loaded);
    einstellungen.showSettings(loaded.record);
    main.setSettingsProblem(store.settingsFile().problem());
    main.restorePlacement();
}

}  // namespace kolvara
