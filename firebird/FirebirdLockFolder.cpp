#include "firebird/FirebirdLockFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace kolvara {

void useOwnFirebirdLockFolder()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    // The per-user runtime folder (XDG_RUNTIME_DIR): private, and gone after
    // a restart together with the stale locks. Sessions without one (a plain
    // console, a service) get a folder of the user's own in the temporary
    // folder, the same for every process of the user.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = !runtime.isEmpty()
        ? runtime + QStringLiteral("/kolvara-firebird")
        : QDir::tempPath() + QStringLiteral("/kolvara-firebird-%1").arg(::getuid());
    QDir().mkpath(folder);
    // A folder someone else made (or a link planted there) is not ours to use.
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

}  // namespace kolvara
