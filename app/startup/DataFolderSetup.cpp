#include "app/startup/DataFolderSetup.h"
#include "platform/PrivateFiles.h"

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

bool setUpDataFolder(const DataFolder& dataFolder, QString* error)
{
    if (dataFolder.isEmpty() || !makePrivateFolder(dataFolder.path())) {
        if (error)
            *error = QStringLiteral("Der Datenordner %1 kann nicht angelegt werden.").arg(dataFolder.path());
        return false;
    }
    const QString settingsPath = SettingsFile::inFolder(dataFolder).path();
    if (QFileInfo::exists(settingsPath) || QFileInfo(settingsPath).isSymLink())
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
