/*
 * Tests writing an export to a file: default extensions, format names from the command line, and
 * replacing an existing file in every format. It also checks that the file stays untouched when
 * the export is cancelled or fails, and the German message for a target that cannot be written.
 */
#include "export/FileExport.h"
#include "store/StoreError.h"

#include "tests/TempDir.h"
#include "tests/export/ExportFixture.h"

#include <gtest/gtest.h>

namespace kolvara {
namespace {

TEST(FileExport, ExtensionIsAddedOnlyToANameWithoutOne)
{
    // Each case pairs a chosen path and format with the path the export should use.
    struct Case {
        const char* chosen;
        ExportFormat format;
        const char* expected;
    };
    // A trailing dot counts as no extension, so adressen. becomes adressen.xml, and a dot in a
    // folder name such as ordner.neu is ignored.
    const Case cases[] = {
        {"/tmp/adressen", ExportFormat::Csv, "/tmp/adressen.csv"},
        {"/tmp/adressen", ExportFormat::Excel, "/tmp/adressen.xlsx"},
        {"/tmp/adressen", ExportFormat::Xml, "/tmp/adressen.xml"},
        {"/tmp/adressen", ExportFormat::VCard, "/tmp/adressen.vcf"},
        {"/tmp/adressen.txt", ExportFormat::Csv, "/tmp/adressen.txt"},
        {"/tmp/adressen.txt", ExportFormat::Excel, "/tmp/adressen.txt"},
        {"/tmp/adressen.", ExportFormat::Xml, "/tmp/adressen.xml"},
        {"/tmp/ordner.neu/adressen", ExportFormat::Csv, "/tmp/ordner.neu/adressen.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withDefaultExtension(QString::fromUtf8(c.chosen), c.format), QString::fromUtf8(c.expected))
            << c.chosen;
    }
}

TEST(FileExport, FormatsAreKnownByTheirCommandLineName)
{
    // Names are matched regardless of case, as XLSX shows, and an unknown name such as xls gives
    // no format.
    EXPECT_EQ(formatFromKey(u"csv"), ExportFormat::Csv);
    EXPECT_EQ(formatFromKey(u"XLSX"), ExportFormat::Excel);
    EXPECT_EQ(formatFromKey(u"xml"), ExportFormat::Xml);
    EXPECT_EQ(formatFromKey(u"vcf"), ExportFormat::VCard);
    EXPECT_EQ(formatFromKey(u"xls"), std::nullopt);
}

class FileExportTarget : public ::testing::Test {
protected:
    // Every request targets adressen.out in the test's own temporary folder, where previous is
    // written first to show whether the file was replaced.
    ExportRequest request(ExportFormat format)
    {
        ExportRequest r;
        r.format = format;
        r.path = folder.filePath(QStringLiteral("adressen.out"));
        return r;
    }

    test::TempDir folder;
    const QByteArray previous = "der vorige Inhalt";
};

TEST_F(FileExportTarget, WritesEveryFormatAndReplacesTheFile)
{
    for (const ExportFormatInfo& info : kExportFormats) {
        // Rewrites the old content before each format, so every pass proves its own replacement.
        folder.write(QStringLiteral("adressen.out"), previous);
        const ExportResult result = exportToFile(request(info.format), test::RowList(test::sampleRows()));
        EXPECT_EQ(result.outcome, ExportResult::Outcome::Written) << info.key << result.message.toStdString();
        EXPECT_EQ(result.rows, 2);
        QBuffer direct;
        direct.open(QIODevice::WriteOnly);
        writeExport(direct, info.format, test::RowList(test::sampleRows()), allColumns());
        if (info.format != ExportFormat::Excel)  // the workbook carries the moment it was made
            EXPECT_EQ(folder.read(QStringLiteral("adressen.out")), direct.data()) << info.key;
        // Only the target remains, so no other file is left in the folder after a successful
        // export.
        EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("adressen.out")});
    }
}

TEST_F(FileExportTarget, CancelledOrFailedExportLeavesThePreviousFile)
{
    folder.write(QStringLiteral("adressen.out"), previous);
    // 2,000 copies of the full sample row, so the export still has more to do when the callbacks
    // below stop it at 1,000 done.
    std::vector<AddressRow> rows(2000, test::sampleRows()[0]);
    for (const ExportFormatInfo& info : kExportFormats) {
        const ExportResult cancelled = exportToFile(request(info.format), test::RowList(rows),
                                                    [](qint64 done, qint64) { return done < 1000; });
        EXPECT_EQ(cancelled.outcome, ExportResult::Outcome::Cancelled) << info.key;
        EXPECT_EQ(folder.read(QStringLiteral("adressen.out")), previous) << info.key;
        EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("adressen.out")}) << info.key;
    }
    // A source that breaks off half-way (the database went away).
    const auto breaking = [](qint64 done, qint64) {
        if (done >= 1000)
            throw std::runtime_error("Verbindung verloren");
        return true;
    };
    // An exception other than StoreError passes through exportToFile, yet the previous file and
    // the folder stay as they were.
    EXPECT_THROW(exportToFile(request(ExportFormat::Csv), test::RowList(rows), breaking), std::runtime_error);
    EXPECT_EQ(folder.read(QStringLiteral("adressen.out")), previous);
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("adressen.out")});
    // The store's own failure is a message, not an escape.
    const auto lost = [](qint64 done, qint64) {
        if (done >= 1000)
            throw StoreError(QStringLiteral("Verbindung verloren"));
        return true;
    };
    // A StoreError is turned into a Failed result whose message names the table and adds the
    // store's message after a line break.
    const ExportResult failed = exportToFile(request(ExportFormat::Xml), test::RowList(rows), lost);
    EXPECT_EQ(failed.outcome, ExportResult::Outcome::Failed);
    EXPECT_EQ(failed.message, QStringLiteral("Die Tabelle 'Addressen' konnte nicht gelesen werden!\r\n"
                                             "Fehlermeldung: Verbindung verloren"));
    EXPECT_EQ(folder.read(QStringLiteral("adressen.out")), previous);
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("adressen.out")});
}

TEST_F(FileExportTarget, UnwritableTargetGetsAGermanMessage)
{
    ExportRequest r = request(ExportFormat::Csv);
    // The subfolder fehlt is never created, so opening the target fails.
    r.path = folder.filePath(QStringLiteral("fehlt/adressen.csv"));
    const ExportResult result = exportToFile(r, test::RowList(test::sampleRows()));
    EXPECT_EQ(result.outcome, ExportResult::Outcome::Failed);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Die Datei \u201E%1\u201C konnte nicht geschrieben werden!\r\n"
                                                         "Fehlermeldung: ").arg(r.path)))
        << result.message.toStdString();
}

}  // namespace
}  // namespace kolvara
