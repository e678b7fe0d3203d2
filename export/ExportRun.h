#pragma once

#include "export/RowSource.h"

#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>

namespace kolvara {

// Told rows done of total now and then; returns false to cancel.
using ExportProgress = std::function<bool(qint64 done, qint64 total)>;

// A file that could not be written, with a German reason.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The user cancelled the export through the progress.
class ExportCancelled : public std::exception {};

// Every column of the table, in table order.
QList<int> allColumns();

// Visits every row of the source, telling progress every few hundred rows
// and at the end. Throws ExportCancelled when progress says stop. Returns
// the number of rows visited.
qint64 walkRows(const RowSource& source, const ExportProgress& progress,
                const std::function<void(const AddressRow&)>& visit);

// Collects output and hands it to the device in large pieces. Throws
// ExportError when the device takes less than it is given.
class DeviceOutput {
public:
    explicit DeviceOutput(QIODevice& device) : m_device(device) {}
    ~DeviceOutput() = default;

    void append(QByteArrayView bytes)
    {
        m_buffer.append(bytes);
        if (m_buffer.size() >= kChunk)
            flush();
    }
    void append(char c) { append(QByteArrayView(&c, 1)); }
    void flush();

private:
    static constexpr qsizetype kChunk = 1 << 16;
    QIODevice& m_device;
    QByteArray m_buffer;
};

// Throws ExportError for what the device reports.
[[noreturn]] void throwWriteFailed(const QIODevice& device);

}  // namespace kolvara
