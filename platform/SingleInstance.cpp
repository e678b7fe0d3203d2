#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>

namespace kolvara {

QString SingleInstance::defaultLockPath()
{
    QString folder = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/kolvara-%1.lock").arg(QString::fromLocal8Bit(qgetenv("USER")));
}

SingleInstance::SingleInstance(const QString& lockPath) : m_lock(lockPath)
{
    // Never stale by age: an instance may run for weeks. A dead owner's lock
    // is recognised by its process id instead.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    if (m_lock.isLocked())
        return true;
    return m_lock.tryLock(0);
}

}  // namespace kolvara
