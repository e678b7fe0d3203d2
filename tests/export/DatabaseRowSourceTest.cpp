/*
 * Checks that reading the address table straight from the database attachment gives the same
 * export bytes as reading it through the open table. A fresh store is filled with the sample rows,
 * and the CSV, XML and vCard output of both sources is compared.
 */
#include "export/DatabaseRowSource.h"

#include "export/FileExport.h"
#include "tests/export/ExportFixture.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

namespace kolvara {
namespace {

QByteArray exported(ExportFormat format, const RowSource& rows)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeExport(buffer, format, rows, allColumns());
    return buffer.data();
}

TEST(DatabaseRowSource, GivesWhatTheTableViewShows)
{
    test::DataFolder folder;
    test::OpenStore store(folder);
    std::vector<AddressRow> rows = test::sampleRows();
    rows[1].setValue(col::INFO, QString(600, u'ü'));  // a long text BLOB
    for (const AddressRow& row : rows) {
        store.table->insert();
        for (int c = 0; c < col::Count; ++c) {
            if (!row.isNull(c) && c != col::DATENSATZNR)  // numbered by the table
                store.table->setValue(c, row.value(c));
        }
        store.table->post();
    }
    const DatabaseRowSource direct(store.database->attachment());
    const TableRowSource viewed(*store.table);
    EXPECT_EQ(direct.rowCount(), 2);
    // Excel is left out of the loop, because a workbook carries the moment it was made, so two
    // runs of it differ.
    for (const ExportFormat format : {ExportFormat::Csv, ExportFormat::Xml, ExportFormat::VCard})
        EXPECT_EQ(exported(format, direct), exported(format, viewed)) << formatInfo(format).key;
    EXPECT_TRUE(exported(ExportFormat::Csv, direct).contains(QString(600, u'ü').toUtf8()));
}

}  // namespace
}  // namespace kolvara
