#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace kolvara {

// A file that appears whole or not at all. The bytes go into a temporary
// file beside the target; commit() writes out what is buffered, syncs the
// temporary file to the disk, closes it and renames it over the target.
// Every one of these steps is checked: when any fails (a full disk, no
// permission, a file-size limit), the temporary file is removed, the old
// file stays as it was, and errorString() says why in German. A file
// replaced keeps the permissions of the old one. A symbolic link as target
// has the file it points to replaced. A new file follows the umask unless
// given a mode of its own.
//
// Every file the program writes goes through this one class.
class AtomicFile : public QIODevice {
public:
    explicit AtomicFile(QString path);
    ~AtomicFile() override;

    // The mode a new file gets instead of the umask's (before open()).
    void setNewFileMode(mode_t mode) { m_newFileMode = mode; }
    // Leaves out the sync before the rename, for a file whose loss in a
    // power cut costs nothing: it still appears whole or not at all when the
    // program dies, but after a power cut the old, the new or an empty file
    // may be found.
    void setSyncedToDisk(bool synced) { m_synced = synced; }

    // Only QIODevice::WriteOnly (Text is ignored).
    bool open(OpenMode mode) override;
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancelWriting();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool finish();
    bool writeOut();
    // Sets the reason, removes the temporary file and returns false.
    bool fail(int errorNumber);
    void discard();
    void discardTemporary();

    QString m_path;
    QString m_target;
    QByteArray m_temporary;
    QByteArray m_buffer;
    int m_fd = -1;
    bool m_failed = false;
    bool m_synced = true;
    std::optional<mode_t> m_newFileMode;
};

}  // namespace kolvara
