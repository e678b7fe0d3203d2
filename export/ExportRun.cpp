/*
 * Run helpers shared by the writers. walkRows sends a source's rows through a visitor and reports
 * progress. DeviceOutput::flush hands buffered bytes to the device and turns a short write into
 * ExportError through throwWriteFailed.
 */
#include "export/ExportRun.h"

#include "store/AddressColumns.h"

namespace kolvara {

namespace {

constexpr qint64 kProgressEvery = 500;

}  // namespace

QList<int> allColumns()
{
    QList<int> columns;
    for (int c = 0; c < col::Count; ++c)
        columns << c;
    return columns;
}

qint64 walkRows(const RowSource& source, const ExportProgress& progress,
                const std::function<void(const AddressRow&)>& visit)
{
    const qint64 total = source.rowCount();
    qint64 done = 0;
    const auto tell = [&] {
        if (progress && !progress(done, total))
            throw ExportCancelled();
    };
    // Progress is told once before any row, with done at 0.
    tell();
    source.forEachRow([&](const AddressRow& row) {
        visit(row);
        if (++done % kProgressEvery == 0)
            tell();
    });
    // With 1200 rows, progress is told at 0, 500, 1000 and then here at 1200. With 1000 rows the
    // tell at 1000 was the last one, so nothing is told here. An empty source gets only the tell
    // at 0.
    if (done % kProgressEvery != 0)
        tell();
    return done;
}

void throwWriteFailed(const QIODevice& device)
{
    const QString reason = device.errorString();
    throw ExportError(reason.isEmpty() ? QStringLiteral("Die Daten konnten nicht geschrieben werden.") : reason);
}

void DeviceOutput::flush()
{
    if (m_buffer.isEmpty())
        return;
    if (m_device.write(m_buffer) != m_buffer.size())
        throwWriteFailed(m_device);
    // The buffer is cleared only after a full write; a failed write throws first.
    m_buffer.truncate(0);
}

}  // namespace kolvara
