/*
 * Keeps one row count in a small text file of its own: a fixed first line, then one "key=value"
 * line per key of kKeys, in that order. write() builds the text with fileText() and puts it down
 * through AtomicFile, or removes the file when there is no mark. read() accepts the file only when
 * every line matches that layout exactly and the database name and moment of creation match this
 * object's database. Any mismatch gives nothing, never a partial mark.
 */
#include "store/RememberedRowCount.h"

#include "platform/AtomicFile.h"
#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <iterator>

namespace kolvara {

namespace {

// Serves as the layout marker: a file with any other first line is rejected by read().
constexpr const char* kFirstLine = "Kolvara row count 1";
// A file larger than this is not one of ours.
constexpr qint64 kMostBytes = 8192;

// The file's lines after the first, in this order, each "key=value".
constexpr const char* kKeys[] = {"database", "created", "transaction", "rows", "process", "started", "writing"};
constexpr qsizetype kKeyCount = qsizetype(std::size(kKeys));

// The name and moment of creation are percent-encoded, so a newline or '=' inside them cannot
// break the line layout that read() splits on.
QByteArray fileText(const CountedDatabase& database, const RowCountMark& mark)
{
    const QByteArray values[kKeyCount] = {
        QUrl::toPercentEncoding(database.name), QUrl::toPercentEncoding(database.created),
        QByteArray::number(mark.at.newestTransaction), QByteArray::number(mark.rows),
        QByteArray::number(mark.process), QByteArray::number(mark.at.ownStarts),
        QByteArray::number(mark.at.ownWrites)};
    QByteArray text = QByteArray(kFirstLine) + '\n';
    for (qsizetype i = 0; i < kKeyCount; ++i)
        text += QByteArray(kKeys[i]) + '=' + values[i] + '\n';
    return text;
}

}  // namespace

RememberedRowCount::RememberedRowCount(QString path, CountedDatabase database)
    : m_path(std::move(path)), m_database(std::move(database))
{
}

std::optional<RowCountMark> RememberedRowCount::read() const
{
    // Without the moment of creation the database cannot be told apart.
    if (m_database.created.isEmpty())
        return std::nullopt;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads one byte past the limit, so a longer file is recognised by its size without being read
    // whole.
    const QByteArray text = file.read(kMostBytes + 1);
    if (text.size() > kMostBytes)
        return std::nullopt;
    const QList<QByteArray> lines = text.split('\n');
    // With 7 keys, a good file splits into 9 pieces: the first line, 7 key lines and an empty
    // piece after the final newline. A file cut short before its last newline fails here.
    constexpr qsizetype kLines = kKeyCount + 2;
    if (lines.size() != kLines || lines[0] != kFirstLine || !lines[kLines - 1].isEmpty())
        return std::nullopt;
    QList<QByteArray> values;
    for (qsizetype i = 0; i < kKeyCount; ++i) {
        const QByteArray prefix = QByteArray(kKeys[i]) + '=';
        if (!lines[i + 1].startsWith(prefix))
            return std::nullopt;
        values << lines[i + 1].mid(prefix.size());
    }
    if (QUrl::fromPercentEncoding(values[0]) != m_database.name || QUrl::fromPercentEncoding(values[1]) != m_database.created)
        return std::nullopt;
    bool ok[5] = {};
    const qint64 transaction = values[2].toLongLong(&ok[0]);
    const int rows = values[3].toInt(&ok[1]);
    const quint64 process = values[4].toULongLong(&ok[2]);
    const quint64 started = values[5].toULongLong(&ok[3]);
    const quint64 writing = values[6].toULongLong(&ok[4]);
    // A value that does not parse, or a negative row count or transaction, rejects the whole file.
    if (std::find(std::begin(ok), std::end(ok), false) != std::end(ok) || rows < 0 || transaction < 0)
        return std::nullopt;
    return RowCountMark{rows, DatabaseMoment{transaction, started, writing}, process};
}

bool RememberedRowCount::write(const std::optional<RowCountMark>& mark) const
{
    // Without a mark, or without a moment of creation, the file is removed so that no older count
    // stays behind. A file that is already missing counts as success.
    if (!mark || m_database.created.isEmpty())
        return !QFileInfo::exists(m_path) || QFile::remove(m_path);
    AtomicFile file(m_path);
    file.setNewFileMode(privateFileMode(QFileInfo(m_path).absolutePath()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(fileText(m_database, *mark));
    return file.commit();
}

}  // namespace kolvara
