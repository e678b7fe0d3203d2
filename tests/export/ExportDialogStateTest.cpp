/*
 * Tests the export dialog's state: the format and columns it starts with, what survives a
 * reopening, how a chosen path and the ticks become an export request, and which message each
 * export outcome shows.
 */
#include "export/ExportDialogState.h"

#include <gtest/gtest.h>

namespace kolvara {
namespace {

// Every column of the table in table order, counted here rather than taken
// from the code under test.
QList<int> everyColumn()
{
    QList<int> columns;
    for (int c = 0; c < col::Count; ++c)
        columns << c;
    return columns;
}

TEST(ExportDialogState, FormatLastsTicksStartAfreshAtEveryOpening)
{
    ExportDialogState dialog;
    EXPECT_EQ(dialog.format(), ExportFormat::Csv);
    EXPECT_EQ(dialog.tickedColumns(), everyColumn());
    dialog.setTicked(col::DATENSATZNR, false);
    dialog.setTicked(col::INFO, false);
    EXPECT_EQ(dialog.tickedColumns().size(), col::Count - 2);
    EXPECT_FALSE(dialog.tickedColumns().contains(col::INFO));
    dialog.setFormat(ExportFormat::Excel);

    // Reopening keeps the format chosen before but ticks every column again, so the two unticked
    // columns come back.
    dialog.open();
    EXPECT_EQ(dialog.format(), ExportFormat::Excel);
    EXPECT_EQ(dialog.tickedColumns(), everyColumn());
    EXPECT_EQ(dialog.fileFilter(), QStringLiteral("Excel-Dateien (*.xlsx)"));
}

TEST(ExportDialogState, RequestFollowsFormatAndTicks)
{
    ExportDialogState dialog;
    for (int c = 0; c < col::Count; ++c)
        dialog.setTicked(c, c == col::FIRMENBEZ1 || c == col::FIRMENBEZ3);
    // A bare name gets the format's extension, so CSV turns /tmp/adressen into /tmp/adressen.csv,
    // and the ticked columns keep table order.
    ExportRequest csv = dialog.request(QStringLiteral("/tmp/adressen"));
    EXPECT_EQ(csv.path, QStringLiteral("/tmp/adressen.csv"));
    EXPECT_EQ(csv.columns, (QList<int>{col::FIRMENBEZ1, col::FIRMENBEZ3}));
    EXPECT_TRUE(dialog.showsColumns());

    // For XML the column list is hidden and the request carries every column whatever is ticked,
    // while a name that already has an extension such as .txt is kept.
    dialog.setFormat(ExportFormat::Xml);
    EXPECT_FALSE(dialog.showsColumns());
    const ExportRequest xml = dialog.request(QStringLiteral("/tmp/adressen.txt"));
    EXPECT_EQ(xml.path, QStringLiteral("/tmp/adressen.txt"));
    EXPECT_EQ(xml.columns, everyColumn());
}

TEST(ExportDialogState, OutcomeMessages)
{
    ExportResult result;
    result.outcome = ExportResult::Outcome::Written;
    EXPECT_EQ(exportOutcomeMessage(result), QStringLiteral("Daten wurden gespeichert!"));
    result.outcome = ExportResult::Outcome::Cancelled;
    EXPECT_TRUE(exportOutcomeMessage(result).isEmpty());
    result.outcome = ExportResult::Outcome::Failed;
    result.message = QStringLiteral("Die Datei ...");
    EXPECT_EQ(exportOutcomeMessage(result), result.message);
}

}  // namespace
}  // namespace kolvara
