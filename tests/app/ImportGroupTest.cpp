// kolvara import stores its texts a group at a time: what the database
// refuses of a group stays out alone, and every text gets the line, the
// number, the counters and the kept file it would get alone.

#include "app/startup/LocalStore.h"
#include "settings/SettingsFile.h"
#include "store/AddressColumns.h"
#include "store/SingleValue.h"
#include "tests/DatabaseTestEnvironment.h"
#include "tests/TempDir.h"
#include "tests/app/CliRun.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace kolvara;
using namespace kolvara::test;

namespace {

[[maybe_unused]] const auto* const environment = registerDatabaseTestEnvironment();

QByteArray address(const char* company)
{
    return QByteArray(company) + "\r\nHauptstra\xc3\x9f" "e 5\r\n10115 Berlin\r\n";
}

class ImportGroupTest : public ::testing::Test {
protected:
    ImportGroupTest() { qputenv("KOLVARA_DATA_DIR", QFile::encodeName(folder())); }
    ~ImportGroupTest() override { qunsetenv("KOLVARA_DATA_DIR"); }

    QString folder() const { return dir.filePath("daten"); }
    QStringList write(const QList<QByteArray>& texts)
    {
        QStringList files;
        for (const QByteArray& text : texts)
            files << dir.write(QStringLiteral("text%1.txt").arg(files.size()), text);
        return files;
    }
    // The record number and company of every row, in number order.
    QList<std::pair<int, QString>> rows()
    {
        LocalStore store{DataFolder(folder())};
        EXPECT_TRUE(store.open());
        QList<std::pair<int, QString>> found;
        for (int i = 0; i < store.table().rowCount(); ++i)
            found << std::pair(*store.table().row(i).number(), store.table().row(i).text(col::FIRMENBEZ1));
        return found;
    }

    TempDir dir;
};

TEST_F(ImportGroupTest, ARowTheDatabaseRefusesLeavesTheRestOfItsGroupStored)
{
    ASSERT_EQ(runCommand({}).status, 0);
    {
        LocalStore store{DataFolder(folder())};
        ASSERT_TRUE(store.open());
        executeCommitted(store.database().attachment(),
                         QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT NUR_ERLAUBTE CHECK (FIRMENBEZ1 NOT STARTING WITH "
                                        "'Abgelehnt')").arg(kAddressTable));
    }
    const QStringList files = write({address("Erste GmbH"), address("Abgelehnt GmbH"), address("Dritte GmbH"),
                                     "kein Adresstext"});
    const CliRun run = runCommand(QStringList{"import"} + files);

    EXPECT_EQ(run.status, 1);  // one text not stored
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << run.out.toStdString();
    EXPECT_EQ(lines[0], files[0] + ": gespeichert als Datensatz 1");
    EXPECT_TRUE(lines[1].startsWith(files[1] + ": nicht gespeichert (Die Adresse konnte nicht gespeichert werden: "))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("NUR_ERLAUBTE")) << lines[1].toStdString();
    // Its number was given out with the group's before the insert: it stays used.
    EXPECT_EQ(lines[2], files[2] + ": gespeichert als Datensatz 3");
    EXPECT_TRUE(lines[3].startsWith(files[3] + ": nicht erkannt, abgelegt in ")) << lines[3].toStdString();
    EXPECT_EQ(lines[4], "4 Dateien: 2 gespeichert, 1 nicht erkannt, 0 nicht gelesen, 1 Fehler");

    EXPECT_EQ(rows(), (QList<std::pair<int, QString>>{{1, "Erste GmbH"}, {3, "Dritte GmbH"}}));
    const SettingsValues counters = SettingsFile(folder() + "/Kolvara.ini").readAll();
    EXPECT_EQ(counters.readInt(u"DatensatzNr"), 3);
    EXPECT_EQ(counters.readInt(u"E"), 2);
    EXPECT_EQ(counters.readInt(u"F"), 1);
    // The refused text is kept as a file, as the one not recognised.
    const QStringList kept = QDir(folder() + "/NotDetected").entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 2) << kept.join(u' ').toStdString();
    QStringList keptTexts;
    for (const QString& name : kept)
        keptTexts << QString::fromUtf8(dir.read("daten/NotDetected/" + name));
    EXPECT_EQ(keptTexts.filter("Abgelehnt GmbH").size(), 1) << keptTexts.join(u'|').toStdString();
    // The copy of the last text is the last one recognition prepared.
    EXPECT_TRUE(QString::fromUtf8(dir.read("daten/LastAddress.txt")).startsWith("kein Adresstext"));
}

}  // namespace
