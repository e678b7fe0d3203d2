/*
 * Writes the settings file of a new installation where none exists. defaultSettingsText builds the
 * text. setUpDataFolder writes it without DatensatzNr, recreateSettingsFile writes it with the
 * highest number, and recheckSettingsFile decides whether the file is missing first. A symbolic
 * link counts as present even when its target is gone, so nothing is written through it.
 */
#include "app/startup/DataFolderSetup.h"
#include "platform/PrivateFiles.h"

#include "settings/SettingsFile.h"
#include "platform/FileErrors.h"
#include "platform/TextDecoding.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>

namespace kolvara {

QString defaultSettingsText(int datensatzNr)
{
    // The section header comes first, so every key lands in the program's section.
    QString text = u'[' + SettingsFile::sectionName() + QStringLiteral("]\n");
    for (const settingkeys::SettingKey& key : settingkeys::all) {
        // Keys with no new-installation value are left out of the file.
        if (!key.newInstall.isEmpty())
            text += QStringLiteral("%1=%2\n").arg(key.name, key.newInstall);
    }
    // For example, 1200 appends "DatensatzNr=1200"; 0 or less adds nothing, so numbering starts
    // from the defaults.
    if (datensatzNr > 0)
        text += QStringLiteral("%1=%2\n").arg(settingkeys::DatensatzNr.name).arg(datensatzNr);
    return text;
}

bool recreateSettingsFile(const SettingsFile& settings, int highestNumber, QString* error)
{
    QString reason;
    if (writeTextFile(settings.path(), defaultSettingsText(highestNumber), &reason))
        return true;
    if (error)
        *error = cannotWriteIn(settings.path(), reason);
    return false;
}

SettingsRecheck recheckSettingsFile(const SettingsFile& settings, const std::function<int()>& highestNumber)
{
    const QFileInfo info(settings.path());
    // QFileInfo::exists follows links and is false for a dangling one; isSymLink catches that
    // case.
    if (info.exists() || info.isSymLink())
        return {settings.problem(), false};
    SettingsRecheck recheck;
    // The only call of highestNumber, so the table is counted just when the file is missing.
    recheck.recreated = recreateSettingsFile(settings, highestNumber(), &recheck.problem);
    return recheck;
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
            *error = cannotWriteIn(settingsPath, reason);
        return false;
    }
    return true;
}

}  // namespace kolvara
