/*
 * Checks the bytes writeCsv produces: a header of column names and one line per row, in UTF-8,
 * with CRLF line ends and a semicolon after every field, the last one included. It also checks
 * that a failing device becomes an ExportError and that the progress callback can stop the export.
 */
#include "export/CsvWriter.h"

#include "tests/export/ExportFixture.h"

#include <gtest/gtest.h>

namespace kolvara {
namespace {

// Writes into an in-memory buffer and returns the bytes.
QByteArray csvOf(const std::vector<AddressRow>& rows, const QList<int>& columns)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeCsv(buffer, test::RowList(rows), columns);
    return buffer.data();
}

TEST(CsvWriter, WritesHeaderAndRowsByteForByte)
{
    // Fields holding a semicolon, a quote or a line break are quoted, with inner quotes doubled,
    // and a backslash is kept as it is. Dates are written as dd.MM.yyyy hh:mm:ss, and empty values
    // as nothing between the separators.
    const QByteArray expected =
        "DATENSATZNR;FIRMENBEZ1;FIRMENBEZ2;PLZ;INFO;UEBERNAHMEDAT;\r\n"
        "4;\"M\xC3\xBCller; S\xC3\xB6hne GmbH\";\"Werk \"\"S\xC3\xBC" "d\"\"\";80331;"
        "\"Zeile 1\r\nZeile 2, mit Komma\\\";09.12.2024 14:30:05;\r\n"
        "9;Schmidt AG;;;;;\r\n";
    EXPECT_EQ(csvOf(test::sampleRows(),
                    {col::DATENSATZNR, col::FIRMENBEZ1, col::FIRMENBEZ2, col::PLZ, col::INFO, col::UEBERNAHMEDAT}),
              expected);
}

TEST(CsvWriter, EdgeShapes)
{
    // No column: an empty header line and one empty line per record.
    EXPECT_EQ(csvOf(test::sampleRows(), {}), QByteArray("\r\n\r\n\r\n"));
    // Empty table: the header alone.
    EXPECT_EQ(csvOf({}, {col::ORT, col::LAND}), QByteArray("ORT;LAND;\r\n"));
    // Ordinary values are written as they are, no byte-order mark.
    EXPECT_EQ(csvOf({test::makeRow({{col::ORT, QStringLiteral("Köln")}})}, {col::ORT}),
              QByteArray("ORT;\r\nK\xC3\xB6ln;\r\n"));
}

TEST(CsvWriter, FailingDeviceIsReportedInGerman)
{
    test::FailingDevice device(10);
    try {
        // The device fails part way through, and the failure surfaces as an ExportError with a
        // German message.
        writeCsv(device, test::RowList(test::sampleRows()), allColumns());
        FAIL() << "no error";
    } catch (const ExportError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Datenträger voll"));
    }
}

TEST(CsvWriter, ProgressCanCancel)
{
    std::vector<AddressRow> rows(1200, test::makeRow({{col::ORT, QStringLiteral("Ulm")}}));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QList<qint64> told;
    // Progress is reported every 500 rows, at 0, 500 and 1000; returning false at 1000 ends the
    // export with ExportCancelled.
    const auto progress = [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, 1200);
        told << done;
        return done < 1000;
    };
    EXPECT_THROW(writeCsv(buffer, test::RowList(rows), {col::ORT}, progress), ExportCancelled);
    EXPECT_EQ(told, (QList<qint64>{0, 500, 1000}));
}

}  // namespace
}  // namespace kolvara
