/*
 * Looks for password files in the data folder that other accounts may read. The connection file is
 * checked by its permissions alone. The settings file is flagged only when it is readable by
 * others and also holds a non-empty target password. Files are never changed.
 */
#include "app/startup/PasswordFileCheck.h"

#include "platform/PrivateFiles.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "store/ConnectionParameters.h"

namespace kolvara {

namespace {

bool namesTargetPassword(const SettingsFile& settings)
{
    // An empty ZielPasswort value holds no password and raises no warning.
    const std::optional<QString> password = settings.readAll().find(settingkeys::ZielPasswort.name);
    return password && !password->isEmpty();
}

QString warningFor(const QString& path)
{
    // Both %1 are filled with the path by the single arg call.
    return QStringLiteral("Die Datei %1 enthält ein Passwort und ist für alle Benutzer dieses Rechners lesbar. "
                          "Schützen Sie sie mit: chmod 600 '%1'")
        .arg(path);
}

}  // namespace

QStringList passwordFileWarnings(const DataFolder& dataFolder)
{
    QStringList warnings;
    const QString connectionFile = connectionFilePath(dataFolder.path());
    if (isReadableByOthers(connectionFile))
        warnings << warningFor(connectionFile);
    const SettingsFile settings = SettingsFile::inFolder(dataFolder);
    // Thanks to the order of the checks, the settings file is read only when others can read it.
    if (isReadableByOthers(settings.path()) && namesTargetPassword(settings))
        warnings << warningFor(settings.path());
    return warnings;
}

}  // namespace kolvara
