/*
 * Tests the XML data-packet writer by parsing its output with QXmlStreamReader. It checks the
 * exact header and trailer, and one FIELD description per column in table order with its type
 * attributes. Each record must become one ROW carrying only its non-null values as attributes.
 * Control characters must be replaced, and a failing device must raise ExportError.
 */
#include "export/XmlPacketWriter.h"

#include "tests/export/ExportFixture.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace kolvara {
namespace {

using Attributes = std::map<QString, QString>;

// Holds the attributes of every FIELD and ROW element, and the names of all start elements, in
// document order.
struct Packet {
    QList<Attributes> fields;
    QList<Attributes> rows;
    QStringList elements;
};

Attributes attributesOf(const QXmlStreamReader& xml)
{
    Attributes result;
    for (const QXmlStreamAttribute& a : xml.attributes())
        result[a.name().toString()] = a.value().toString();
    return result;
}

Packet parse(const QByteArray& bytes)
{
    Packet packet;
    QXmlStreamReader xml(bytes);
    // Stops at the end of the document or at the first parse error, which the expectation below
    // then reports.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        packet.elements << xml.name().toString();
        if (xml.name() == u"FIELD")
            packet.fields << attributesOf(xml);
        else if (xml.name() == u"ROW")
            packet.rows << attributesOf(xml);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return packet;
}

QByteArray packetOf(const std::vector<AddressRow>& rows)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(writeXmlPacket(buffer, test::RowList(rows)), static_cast<qint64>(rows.size()));
    return buffer.data();
}

TEST(XmlPacketWriter, DescribesEveryColumnInTableOrder)
{
    // An empty row list still yields the full metadata, and ROWDATA closes as an empty element.
    const QByteArray bytes = packetOf({});
    EXPECT_TRUE(bytes.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"))
        << bytes.left(200).toStdString();
    EXPECT_TRUE(bytes.trimmed().endsWith("</FIELDS><PARAMS/></METADATA><ROWDATA/></DATAPACKET>"))
        << bytes.right(120).toStdString();
    const Packet packet = parse(bytes);
    ASSERT_EQ(packet.fields.size(), col::Count);
    QStringList names;
    for (const Attributes& field : packet.fields)
        names << field.at(QStringLiteral("attrname"));
    EXPECT_EQ(names.first(), QStringLiteral("DATENSATZNR"));
    // INFO, DATENQUELLE and UEBERNAHMEDAT must sit at consecutive table positions starting at
    // col::INFO.
    EXPECT_EQ(names.mid(col::INFO, 3), (QStringList{"INFO", "DATENQUELLE", "UEBERNAHMEDAT"}));
    EXPECT_EQ(packet.fields[col::DATENSATZNR], (Attributes{{"attrname", "DATENSATZNR"}, {"fieldtype", "i4"}}));
    EXPECT_EQ(packet.fields[col::FIRMENBEZ1],
              (Attributes{{"attrname", "FIRMENBEZ1"}, {"fieldtype", "string"}, {"WIDTH", "200"}}));
    EXPECT_EQ(packet.fields[col::PLZ], (Attributes{{"attrname", "PLZ"}, {"fieldtype", "string"}, {"WIDTH", "50"}}));
    // The text BLOB is described as hex binary with subtype Text, and short texts carry their
    // width.
    EXPECT_EQ(packet.fields[col::INFO],
              (Attributes{{"attrname", "INFO"}, {"fieldtype", "bin.hex"}, {"SUBTYPE", "Text"}}));
    EXPECT_EQ(packet.fields[col::UEBERNAHMEDAT], (Attributes{{"attrname", "UEBERNAHMEDAT"}, {"fieldtype", "dateTime"}}));
}

TEST(XmlPacketWriter, RowsCarryTheirNonNullValuesEscaped)
{
    const Packet packet = parse(packetOf(test::sampleRows()));
    ASSERT_EQ(packet.rows.size(), 2);
    const Attributes& full = packet.rows[0];
    // 19 is the number of columns the full sample row sets, so no null column shows up as an
    // attribute.
    EXPECT_EQ(full.size(), 19u);
    EXPECT_EQ(full.at("DATENSATZNR"), "4");
    EXPECT_EQ(full.at("FIRMENBEZ1"), QStringLiteral("Müller; Söhne GmbH"));
    EXPECT_EQ(full.at("FIRMENBEZ2"), QStringLiteral("Werk \"Süd\""));
    EXPECT_EQ(full.at("INFO"), QStringLiteral("Zeile 1\r\nZeile 2, mit Komma\\"));
    // Date and time are joined by T, and the 42 milliseconds follow the seconds as three digits,
    // 042.
    EXPECT_EQ(full.at("UEBERNAHMEDAT"), "20241209T14:30:05042");
    EXPECT_EQ(packet.rows[1], (Attributes{{"DATENSATZNR", "9"}, {"FIRMENBEZ1", "Schmidt AG"}}));
}

TEST(XmlPacketWriter, ControlCharactersDoNotBreakTheFile)
{
    const Packet packet = parse(packetOf({test::makeRow({{col::ORT, QStringLiteral("A\x01" "B\tC<&>")}})}));
    ASSERT_EQ(packet.rows.size(), 1);
    // The control character becomes U+FFFD while the tab stays, and the escaped <&> reads back
    // unchanged.
    EXPECT_EQ(packet.rows[0].at("ORT"), QStringLiteral("A\uFFFDB\tC<&>"));
}

TEST(XmlPacketWriter, FailingDeviceIsReported)
{
    std::vector<AddressRow> rows(3000, test::sampleRows()[0]);
    test::FailingDevice device(5000);
    EXPECT_THROW(writeXmlPacket(device, test::RowList(rows)), ExportError);
}

}  // namespace
}  // namespace kolvara
