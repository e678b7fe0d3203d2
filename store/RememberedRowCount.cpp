#include "store/RememberedRowCount.h"

#include "platform/AtomicFile.h"
#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace kolvara {

namespace {

constexpr const char* kFirstLine = "Kolvara row count 1";
// A file larger than this is not one of ours.
constexpr qint64 kMostBytes = 8192;

QByteArray fileText(const CountedDatabase& database, const RowCountMark& mark)
{
    return QByteArray(kFirstLine) + "\ndatabase=" + QUrl::toPercentEncoding(database.name)
        + "\ncreated=" + QUrl::toPercentEncoding(database.created)
        + "\ntransaction=" + QByteArray::number(mark.newestTransaction) + "\nrows=" + QByteArray::number(mark.rows)
        + '\n';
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
    const QByteArray text = file.read(kMostBytes + 1);
    if (text.size() > kMostBytes)
        return std::nullopt;
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() != 6 || lines[0] != kFirstLine || !lines[5].isEmpty())
        return std::nullopt;
    const auto valueOf = [&lines](int line, const char* key) -> std::optional<QByteArray> {
        const QByteArray prefix = QByteArray(key) + '=';
        if (!lines[line].startsWith(prefix))
            return std::nullopt;
        return lines[line].mid(prefix.size());
    };
    const auto database = valueOf(1, "database");
    const auto created = valueOf(2, "created");
    const auto transaction = valueOf(3, "transaction");
    const auto rows = valueOf(4, "rows");
    if (!database || !created || !transaction || !rows)
        return std::nullopt;
    if (QUrl::fromPercentEncoding(*database) != m_database.name
        || QUrl::fromPercentEncoding(*created) != m_database.created)
        return std::nullopt;
    bool transactionOk = false;
    bool rowsOk = false;
    RowCountMark mark{rows->toInt(&rowsOk), transaction->toLongLong(&transactionOk)};
    if (!transactionOk || !rowsOk || mark.rows < 0 || mark.newestTransaction < 0)
        return std::nullopt;
    return mark;
}

bool RememberedRowCount::write(const std::optional<RowCountMark>& mark) const
{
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
