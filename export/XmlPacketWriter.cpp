/*
 * Serialises the address table to an XML data packet. writeXmlPacket writes the header and the
 * METADATA built by writeFields from the column list, then streams each row handed out by walkRows
 * through writeRow, which asks attributeValue for the text of every column that is not NULL.
 * Device failures show up only in the writer's error flag, so checkDevice tests it every 1000 rows
 * and once more after the document is closed.
 */
#include "export/XmlPacketWriter.h"

#include "store/AddressColumns.h"

#include <QXmlStreamWriter>

namespace kolvara {

namespace {

// Any kind the switch does not name falls back to "string", the same type plain text gets.
const char* fieldType(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Integer:
        return "i4";
    case ColumnKind::Text:
        return "string";
    case ColumnKind::TextBlob:
        return "bin.hex";
    case ColumnKind::Timestamp:
        return "dateTime";
    }
    return "string";
}

void writeFields(QXmlStreamWriter& xml)
{
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (const ColumnInfo& column : addressColumns()) {
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), QLatin1StringView(column.name));
        xml.writeAttribute(QStringLiteral("fieldtype"), QLatin1StringView(fieldType(column.kind)));
        // Only plain text carries WIDTH, and only the text BLOB carries SUBTYPE="Text"; integers
        // and timestamps carry neither.
        if (column.kind == ColumnKind::Text)
            xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(column.width));
        if (column.kind == ColumnKind::TextBlob)
            xml.writeAttribute(QStringLiteral("SUBTYPE"), QStringLiteral("Text"));
    }
    xml.writeEndElement();
}

// XML 1.0 cannot carry most control characters, not even as references;
// they become U+FFFD so that the file stays readable.
QString xmlSafe(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        // Tab, line feed and carriage return stay as they are; any other code below 0x20 (0x01,
        // for example) and the two non-characters become U+FFFD.
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            c = QChar(0xFFFD);
    }
    return text;
}

QString attributeValue(const AddressRow& row, int column)
{
    // Integers and timestamps are formatted here; both text kinds fall through to their UTF-8
    // bytes, which xmlSafe then cleans.
    switch (columnInfo(column).kind) {
    case ColumnKind::Integer:
        // writeRow calls this only for columns that are not NULL, so number() is expected to hold
        // a value.
        return QString::number(*row.number());
    case ColumnKind::Timestamp:
        // zzz writes milliseconds as three digits; no time zone is written.
        return row.storedAt().toString(QStringLiteral("yyyyMMdd'T'hh:mm:sszzz"));
    case ColumnKind::Text:
    case ColumnKind::TextBlob:
        break;
    }
    return xmlSafe(QString::fromUtf8(row.utf8(column)));
}

void writeRow(QXmlStreamWriter& xml, const AddressRow& row)
{
    xml.writeEmptyElement(QStringLiteral("ROW"));
    for (int c = 0; c < col::Count; ++c) {
        // A NULL column is left out entirely rather than written as an empty attribute, so a
        // reader can tell NULL apart from empty text.
        if (!row.isNull(c))
            xml.writeAttribute(QLatin1StringView(columnInfo(c).name), attributeValue(row, c));
    }
}

void checkDevice(const QXmlStreamWriter& xml, const QIODevice& device)
{
    // QXmlStreamWriter reports a failed device write only through hasError, so this turns that
    // flag into an exception.
    if (xml.hasError())
        throwWriteFailed(device);
}

}  // namespace

qint64 writeXmlPacket(QIODevice& device, const RowSource& rows, const ExportProgress& progress)
{
    QXmlStreamWriter xml(&device);
    // The second argument writes standalone="yes" into the declaration.
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    writeFields(xml);
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    qint64 sinceCheck = 0;
    // The count that walkRows returns is what the function returns.
    const qint64 written = walkRows(rows, progress, [&](const AddressRow& row) {
        writeRow(xml, row);
        // The check runs at rows 1000, 2000 and so on, so a failed device is noticed within 1000
        // rows instead of only at the end.
        if (++sinceCheck % 1000 == 0)
            checkDevice(xml, device);
    });
    xml.writeEndDocument();
    // This final check covers the last rows and the closing tags written by writeEndDocument.
    checkDevice(xml, device);
    return written;
}

}  // namespace kolvara
