#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace kolvara {

namespace {

bool groupMayWrite(const QString& folder)
{
    struct stat st {};
    return ::stat(QFile::encodeName(folder).constData(), &st) == 0 && (st.st_mode & S_IWGRP);
}

}  // namespace

mode_t privateFileMode(const QString& folder)
{
    return groupMayWrite(folder) ? 0660 : 0600;
}

bool makePrivateFolder(const QString& path)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    const QFileInfo info(absolute);
    if (info.isDir())
        return true;
    if (info.exists() || absolute == QDir::rootPath())
        return false;
    const QString parent = info.absolutePath();
    if (!makePrivateFolder(parent))
        return false;
    const mode_t mode = groupMayWrite(parent) ? 0770 : 0700;
    const QByteArray name = QFile::encodeName(absolute);
    if (::mkdir(name.constData(), mode) != 0)
        return QFileInfo(absolute).isDir();  // made by someone else meanwhile
    // mkdir() lets the umask take bits away; the mode is meant whatever the
    // umask. The set-group-ID bit a shared folder passes on stays.
    struct stat st {};
    if (::stat(name.constData(), &st) == 0)
        ::chmod(name.constData(), (st.st_mode & S_ISGID) | mode);
    return true;
}

bool isReadableByOthers(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & S_IROTH);
}

}  // namespace kolvara
