/*
 * Writes the rows as semicolon-separated text. writeCsv first writes the column names, then sends
 * each row through walkRows. Every value goes through appendValue, which quotes it only when
 * needsQuotes finds a separator, quote or line break. All bytes pass through one DeviceOutput,
 * which is flushed once at the end.
 */
#include "export/CsvWriter.h"

#include "store/AddressColumns.h"

namespace kolvara {

namespace {

bool needsQuotes(QByteArrayView value)
{
    for (const char c : value) {
        if (c == ';' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}

void appendValue(DeviceOutput& out, QByteArrayView value)
{
    if (!needsQuotes(value)) {
        out.append(value);
    } else {
        QByteArray quoted = value.toByteArray();
        // Inner quotes are doubled before the value is enclosed, so a"b goes out as "a""b";.
        quoted.replace('"', "\"\"");
        out.append('"');
        out.append(quoted);
        out.append('"');
    }
    out.append(';');
}

void appendField(DeviceOutput& out, const AddressRow& row, int column)
{
    // A NULL becomes an empty value, so only its ';' is written.
    if (row.isNull(column))
        appendValue(out, {});
    else if (isTextColumn(column))
        appendValue(out, row.utf8(column));
    else
        appendValue(out, row.text(column).toUtf8());
}

}  // namespace

qint64 writeCsv(QIODevice& device, const RowSource& rows, const QList<int>& columns, const ExportProgress& progress)
{
    DeviceOutput out(device);
    for (const int column : columns)
        appendValue(out, columnInfo(column).name);
    out.append("\r\n");
    const qint64 written = walkRows(rows, progress, [&](const AddressRow& row) {
        for (const int column : columns)
            appendField(out, row, column);
        out.append("\r\n");
    });
    // Whatever is still below the 65536-byte chunk stays buffered until this flush, and a short
    // write here also throws ExportError.
    out.flush();
    return written;
}

}  // namespace kolvara
