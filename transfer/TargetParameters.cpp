#include "transfer/TargetParameters.h"

#include "settings/SettingsKeys.h"

#include <QDir>

namespace kolvara {

namespace {

// "host:/path" and "host/port:/path" name a server; a path without a colon is
// a file of this machine. An empty value counts as absent.
bool namesServer(const QString& database)
{
    return database.contains(u':');
}

QString readOrDefault(const SettingsValues& settings, const settingkeys::SettingKey& key)
{
    const QString value = settings.readText(key).trimmed();
    return value.isEmpty() ? key.whenAbsent.toString() : value;
}

QString inFolder(const DataFolder& dataFolder, const QString& database)
{
    if (namesServer(database) || QDir::isAbsolutePath(database))
        return database;
    return dataFolder.file(database);
}

}  // namespace

TargetParameters targetParameters(const DataFolder& dataFolder, const SettingsValues& settings)
{
    TargetParameters parameters;
    parameters.database = inFolder(dataFolder, readOrDefault(settings, settingkeys::ZielDatenbank));
    parameters.user = readOrDefault(settings, settingkeys::ZielBenutzer);
    parameters.password = settings.readText(settingkeys::ZielPasswort);
    parameters.role = QString::fromLatin1(kTargetRole);
    return parameters;
}

}  // namespace kolvara
