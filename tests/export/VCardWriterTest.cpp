/*
 * Tests the vCard writer by parsing its output back with the external script. Every captured field
 * must land in the right property, and a company-only row must become an organisation card. Long
 * lines must fold at 75 octets without splitting a character, and a failing device must raise
 * ExportError.
 */
#include "export/VCardWriter.h"

#include "tests/export/ExportFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace kolvara {
namespace {

QByteArray cardsOf(const std::vector<AddressRow>& rows)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The writer returns how many rows it wrote, which must equal the number of rows given.
    EXPECT_EQ(writeVCards(buffer, test::RowList(rows)), static_cast<qint64>(rows.size()));
    return buffer.data();
}

// The value of the only line of a property.
QJsonValue single(const QJsonObject& card, const char* property)
{
    const QJsonArray lines = card[QLatin1StringView(property)].toArray();
    EXPECT_EQ(lines.size(), 1) << property;
    // A property with no line gives a null JSON value after the failed expectation.
    return lines.isEmpty() ? QJsonValue() : lines[0].toObject()["value"];
}

QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& v : value.toArray())
        list << v.toString();
    return list;
}

TEST(VCardWriter, CardsParseBackWithEveryField)
{
    const QJsonArray cards = test::readBack("vcf", cardsOf(test::sampleRows())).array();
    ASSERT_EQ(cards.size(), 2);
    const QJsonObject full = cards[0].toObject();
    EXPECT_EQ(single(full, "version"), "4.0");
    // The formatted name joins salutation, title and contact, with the trailing spaces of the
    // stored values dropped.
    EXPECT_EQ(single(full, "fn"), QStringLiteral("Herr Dr. Hans Beispiel"));
    const QJsonObject name = single(full, "n").toObject();
    EXPECT_EQ(name["family"], "Beispiel");
    EXPECT_EQ(name["given"], "Hans");
    EXPECT_EQ(strings(name["prefix"]), (QStringList{"Herr", "Dr."}));
    EXPECT_EQ(strings(single(full, "org")), (QStringList{QStringLiteral("Müller; Söhne GmbH"), QStringLiteral("Werk \"Süd\"")}));
    const QJsonObject adr = single(full, "adr").toObject();
    EXPECT_EQ(adr["street"], QStringLiteral("Hauptstraße 12"));
    EXPECT_EQ(adr["city"], QStringLiteral("München"));
    EXPECT_EQ(adr["code"], "80331");
    EXPECT_EQ(adr["country"], "D");
    const QJsonArray phones = full["tel"].toArray();
    ASSERT_EQ(phones.size(), 2);
    EXPECT_EQ(phones[0].toObject()["value"], "+49 89 1234567");
    EXPECT_EQ(strings(phones[0].toObject()["params"].toObject()["TYPE"]), (QStringList{"work", "voice"}));
    EXPECT_EQ(phones[1].toObject()["value"], "+49 89 1234568");
    EXPECT_EQ(strings(phones[1].toObject()["params"].toObject()["TYPE"]), (QStringList{"work", "fax"}));
    EXPECT_EQ(single(full, "email"), "info@mueller.de");
    EXPECT_EQ(single(full, "url"), "http://www.mueller.de");
    // The stored CRLF is expected back as a single line feed.
    EXPECT_EQ(single(full, "note"), QStringLiteral("Zeile 1\nZeile 2, mit Komma\\"));
    EXPECT_EQ(strings(single(full, "categories")), (QStringList{"Messe", QStringLiteral("Süd")}));
    EXPECT_EQ(single(full, "x-kolvara-datensatznr"), "4");

    const QJsonObject company = cards[1].toObject();
    // With only a company name the card is an organisation named after it and carries no name,
    // address or phone properties.
    EXPECT_EQ(single(company, "kind"), "org");
    EXPECT_EQ(single(company, "fn"), "Schmidt AG");
    EXPECT_FALSE(company.contains("n"));
    EXPECT_FALSE(company.contains("adr"));
    EXPECT_FALSE(company.contains("tel"));
}

TEST(VCardWriter, LongLinesFoldAt75OctetsBetweenCharacters)
{
    struct Case {
        QString text;
    };
    const QString umlauts = QString(40, u'ä');            // 2 octets each
    const QString mixed = QStringLiteral("x") + QString(60, u'€');  // 3 octets each, offset by one
    const QString emoji = QString(30, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(40);
    for (const QString& text : {QString(74, u'a'), QString(200, u'b'), umlauts, mixed, emoji}) {
        const QByteArray bytes = cardsOf({test::makeRow({{col::DATENSATZNR, 1}, {col::INFO, text}})});
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Splitting at LF leaves each physical line ending in CR, and the size less that CR must
        // stay within 75 octets.
        for (const QByteArray& line : bytes.split('\n')) {
            if (line.isEmpty())
                continue;
            ASSERT_TRUE(line.endsWith('\r')) << line.toStdString();
            EXPECT_LE(line.size() - 1, 75) << line.toStdString();
            // A fresh decoder per line means each folded line must be complete UTF-8 by itself, so
            // a fold inside a multi-octet character shows up as a decoder error.
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString decoded = utf8(line);
            EXPECT_FALSE(utf8.hasError()) << "split inside a character: " << line.toStdString();
            (void)decoded;
        }
        const QJsonArray cards = test::readBack("vcf", bytes).array();
        ASSERT_EQ(cards.size(), 1);
        // Unfolding by the reader must restore the note exactly.
        EXPECT_EQ(single(cards[0].toObject(), "note").toString(), text);
    }
}

TEST(VCardWriter, FailingDeviceIsReported)
{
    std::vector<AddressRow> rows(2000, test::sampleRows()[0]);
    // 3,000 bytes are far too few for 2,000 full rows, so a write fails part-way.
    test::FailingDevice device(3000);
    EXPECT_THROW(writeVCards(device, test::RowList(rows)), ExportError);
}

}  // namespace
}  // namespace kolvara
