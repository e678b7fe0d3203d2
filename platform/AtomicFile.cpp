#include "platform/AtomicFile.h"

#include "platform/FileErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvara {

namespace {

constexpr qsizetype kBufferSize = 1 << 16;

// What the target is once symbolic links are followed; the path itself for a
// dangling link or a file that does not exist yet.
QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Creates a new temporary file in the folder of target, readable and
// writable as a new file would be (the umask applies).
int createTemporary(const QByteArray& target, QByteArray& temporary)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    const QByteArray name = target.mid(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36)
            + ".tmp";
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

AtomicFile::AtomicFile(QString path) : m_path(std::move(path))
{
}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly) || (mode & (Append | ExistingOnly))) {
        setErrorString(QStringLiteral("Die Datei kann nur neu geschrieben werden."));
        return false;
    }
    m_failed = false;
    m_target = resolvedTarget(m_path);
    const QByteArray target = QFile::encodeName(m_target);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return fail(EISDIR);
    if (exists && ::access(target.constData(), W_OK) != 0)
        return fail(errno);
    m_fd = createTemporary(target, m_temporary);
    if (m_fd < 0) {
        m_temporary.clear();
        return fail(errno);
    }
    if (exists && ::fchmod(m_fd, old.st_mode & 07777) != 0)
        return fail(errno);
    if (!exists && m_newFileMode && ::fchmod(m_fd, *m_newFileMode) != 0)
        return fail(errno);
    m_buffer.reserve(kBufferSize);
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 AtomicFile::readData(char*, qint64)
{
    return -1;
}

qint64 AtomicFile::writeData(const char* data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return -1;
    if (m_buffer.size() + size > kBufferSize && !writeOut())
        return -1;
    if (size < kBufferSize)
        m_buffer.append(data, size);
    else if (!writeAll(m_fd, data, size)) {
        fail(errno);
        return -1;
    }
    return size;
}

bool AtomicFile::writeOut()
{
    if (!writeAll(m_fd, m_buffer.constData(), m_buffer.size()))
        return fail(errno);
    m_buffer.truncate(0);
    return true;
}

bool AtomicFile::commit()
{
    const bool committed = finish();
    discard();
    return committed;
}

bool AtomicFile::finish()
{
    if (!isOpen() || m_failed || m_fd < 0)
        return false;
    if (!writeOut())
        return false;
    // A file system that allocates late reports a full disk only here.
    if (m_synced && ::fsync(m_fd) != 0 && errno != EINVAL)
        return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(m_temporary.constData(), QFile::encodeName(m_target).constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    return true;
}

void AtomicFile::cancelWriting()
{
    discard();
}

bool AtomicFile::fail(int errorNumber)
{
    m_failed = true;
    discardTemporary();
    setErrorString(fileErrorReason(errorNumber));
    return false;
}

void AtomicFile::discard()
{
    discardTemporary();
    if (isOpen())
        QIODevice::close();
}

void AtomicFile::discardTemporary()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    m_buffer.clear();
}

}  // namespace kolvara
