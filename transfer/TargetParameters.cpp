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

QString orDefault(const QString& value, const char* def)
{
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty() ? QString::fromLatin1(def) : trimmed;
}

QString inFolder(const QString& dataFolder, const QString& database)
{
    if (namesServer(database) || QDir::isAbsolutePath(database))
        return database;
    return QDir(dataFolder).filePath(database);
}

}  // namespace

TargetParameters targetParameters(const QString& dataFolder, const SettingsValues& settings)
{
    TargetParameters parameters;
    parameters.database = inFolder(dataFolder, orDefault(settings.readText(settingkeys::ZielDatenbank), kTargetDatabaseName));
    parameters.user = orDefault(settings.readText(settingkeys::ZielBenutzer), kTargetUser);
    parameters.password = settings.readText(settingkeys::ZielPasswort, QString::fromLatin1(kTargetPassword));
    parameters.role = QString::fromLatin1(kTargetRole);
    return parameters;
}

}  // namespace kolvara
