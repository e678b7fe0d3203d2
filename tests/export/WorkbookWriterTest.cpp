/*
 * Tests the workbook writer by reading the written .xlsx back through the external script. It
 * checks for a single sheet, column names in row 1, each value as text below, and gaps closed for
 * unticked columns. It also checks the cut-off of overlong text, a locale-proof decimal point and
 * ExportError on a failing device.
 */
#include "export/WorkbookWriter.h"

#include "tests/GermanLocale.h"
#include "tests/export/ExportFixture.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace kolvara {
namespace {

QJsonObject workbookOf(const std::vector<AddressRow>& rows, const QList<int>& columns)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(writeWorkbook(buffer, test::RowList(rows), columns), static_cast<qint64>(rows.size()));
    // An .xlsx file is a ZIP archive, whose bytes begin with PK.
    EXPECT_TRUE(buffer.data().startsWith("PK"));
    return test::readBack("xlsx", buffer.data()).object();
}

QJsonObject cells(std::initializer_list<std::pair<const char*, QString>> values)
{
    QJsonObject object;
    for (const auto& [column, text] : values)
        object.insert(QLatin1StringView(column), text);
    return object;
}

// Compact JSON text lets a failed comparison print both rows readably.
std::string json(const QJsonValue& value)
{
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
}

TEST(WorkbookWriter, OneSheetNamesInRowOneValuesAsTextBelow)
{
    const QJsonObject book = workbookOf(test::sampleRows(), {col::DATENSATZNR, col::FIRMENBEZ1, col::INFO,
                                                             col::UEBERNAHMEDAT});
    EXPECT_EQ(book["sheets"].toArray(), QJsonArray{QStringLiteral("Vennra Data")});
    const QJsonObject rows = book["rows"].toObject();
    EXPECT_EQ(rows.size(), 3);
    EXPECT_EQ(rows["1"].toObject(), cells({{"A", "DATENSATZNR"}, {"B", "FIRMENBEZ1"}, {"C", "INFO"},
                                           {"D", "UEBERNAHMEDAT"}}));
    // The moment is written as day.month.year and time to the second, so the 42 milliseconds do
    // not appear.
    EXPECT_EQ(json(rows["2"]), json(cells({{"A", "4"}, {"B", QStringLiteral("Müller; Söhne GmbH")},
                                           {"C", QStringLiteral("Zeile 1\r\nZeile 2, mit Komma\\")},
                                           {"D", "09.12.2024 14:30:05"}})));
    // The second sample row has only two values, so its null columns leave no cell.
    EXPECT_EQ(rows["3"].toObject(), cells({{"A", "9"}, {"B", "Schmidt AG"}}));
}

TEST(WorkbookWriter, TickedColumnsCloseTheirGapsAndAnEmptyTableHasRowOneOnly)
{
    const QJsonObject gaps = workbookOf({test::makeRow({{col::FIRMENBEZ1, QStringLiteral("eins")},
                                                        {col::FIRMENBEZ2, QStringLiteral("zwei")},
                                                        {col::FIRMENBEZ3, QStringLiteral("drei")}})},
                                        {col::FIRMENBEZ1, col::FIRMENBEZ3});
    // FIRMENBEZ3 moves up to column B because FIRMENBEZ2 was not ticked.
    EXPECT_EQ(gaps["rows"].toObject()["2"].toObject(), cells({{"A", "eins"}, {"B", "drei"}}));

    const QJsonObject empty = workbookOf({}, {col::ORT});
    // With no rows the sheet holds only the header row.
    EXPECT_EQ(empty["rows"].toObject(), (QJsonObject{{"1", cells({{"A", "ORT"}})}}));
}

TEST(WorkbookWriter, OverlongTextFillsItsCellAsFarAsItCan)
{
    const QString longInfo(40000, u'x');
    const QJsonObject book = workbookOf({test::makeRow({{col::INFO, longInfo}})}, {col::INFO});
    // 40,000 characters are cut to 32,767, the most an Excel cell holds.
    EXPECT_EQ(book["rows"].toObject()["2"].toObject()["A"].toString().size(), 32767);
}

// A German desktop's locale writes decimal commas through printf; the
// workbook's numbers (page margins among them) must not follow it.
TEST(WorkbookWriter, NumbersKeepTheDecimalPointUnderAGermanLocale)
{
    const test::GermanProcessLocale german;
    ASSERT_TRUE(german.active());
    const QJsonObject book = workbookOf(test::sampleRows(), {col::FIRMENBEZ1});
    // 0.7 written with a point shows that the process locale did not reach the number formatting.
    EXPECT_EQ(book["margins"].toObject()["left"].toString(), "0.7");
}

TEST(WorkbookWriter, FailingDeviceIsReported)
{
    // A 100-byte limit fails long before the workbook is complete.
    test::FailingDevice device(100);
    EXPECT_THROW(writeWorkbook(device, test::RowList(test::sampleRows()), allColumns()), ExportError);
}

}  // namespace
}  // namespace kolvara
