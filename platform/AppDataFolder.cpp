#include "platform/AppDataFolder.h"
#include "platform/PrivateFiles.h"

#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef KOLVARA_INSTALL_BINDIR
#define KOLVARA_INSTALL_BINDIR "/usr/local/bin"
#endif

namespace kolvara {

namespace {

QString userDataHome()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

bool folderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

// The program folder with the program-files folder replaced by `by`.
QString replaced(const QString& programFolder, const QString& programFiles, const QString& by)
{
    QString result = programFolder;
    const qsizetype at = programFiles.isEmpty() ? -1 : result.indexOf(programFiles);
    if (at >= 0)
        result.replace(at, programFiles.size(), by);
    return result;
}

}  // namespace

SpecialFolders systemSpecialFolders()
{
    return {DataFolder(QStringLiteral(KOLVARA_INSTALL_BINDIR)).path(), QStringLiteral("/var/lib/kolvara/"),
            DataFolder(userDataHome() + QStringLiteral("/kolvara")).path()};
}

QString programFolder()
{
    return DataFolder(QCoreApplication::applicationDirPath()).path();
}

QString applyDataFolderRule(const QString& programFolder, const SpecialFolders& folders)
{
    const QString folder = DataFolder(programFolder).path();
    for (const QString& candidate : {replaced(folder, folders.programFiles, folders.allUsersData),
                                     replaced(folder, folders.programFiles, folders.userData), folder}) {
        if (folderExists(candidate))
            return candidate;
    }
    return {};
}

QString appDataFolder()
{
    const QString overridden = qEnvironmentVariable("KOLVARA_DATA_DIR");
    if (!overridden.isEmpty())
        return DataFolder(QDir(overridden).absolutePath()).path();
    return applyDataFolderRule(programFolder(), systemSpecialFolders());
}

QString prepareAppDataFolder()
{
    const QString overridden = qEnvironmentVariable("KOLVARA_DATA_DIR");
    if (!overridden.isEmpty()) {
        makePrivateFolder(overridden);
        return appDataFolder();
    }
    const SpecialFolders folders = systemSpecialFolders();
    const QString folder = programFolder();
    if (folder.contains(folders.programFiles) && !folderExists(folders.allUsersData)
        && !folderExists(folders.userData))
        makePrivateFolder(folders.userData);
    return appDataFolder();
}

}  // namespace kolvara
