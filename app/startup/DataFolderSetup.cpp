#include "app/startup/DataFolderSetup.h"

#include "settings/SettingsFile.h"
#include "platform/TextDecoding.h"

#include <QDir>
#include <QFileInfo>

namespace kolvara {

QString defaultSettingsText()
{
    QString text = u'[' + SettingsFile::sectionName() + QStringLiteral("]\n");
    for (const settingkeys::SettingKey& key : settingkeys::all) {
        if (!key.newInstall.isEmpty())
            text += QStringLiteral("%1=%2\n").arg(key.name, key.newInstall);
    }
    return text;
}

bool setUpDataFolder(const QString& dataFolder, QString* error)
{
    // A folder that has its database has been set up before.
    if (!dataFolder.isEmpty() && QFileInfo::exists(dataFolder + QStringLiteral("AdrData.FDB")))
        return true;
    if (dataFolder.isEmpty() || !QDir().mkpath(dataFolder)) {
        if (error)
            *error = QStringLiteral("Der Datenordner %1 kann nicht angelegt werden.").arg(dataFolder);
        return false;
    }
    const QString settingsPath = dataFolder + SettingsFile::fileName();
    if (QFileInfo::exists(settingsPath))
        return true;
    QString reason;
    if (!writeTextFile(settingsPath, defaultSettingsText(), &reason)) {
        if (error)
            *error = QStringLiteral("In %1 kann nicht geschrieben werden (%2)").arg(settingsPath, reason);
        return false;
    }
    return true;
}

}  // namespace kolvara
