#include "gui/TfExport.h"

#include "tests/gui/DesktopFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <functional>

namespace kolvara::test {
namespace {

class TfExportTest : public DesktopFixture {
protected:
    TfExport& dialog() { return windows->exportDialog; }

    // Opens the dialog from the main window, runs `inside` while it is open,
    // and closes it.
    void withDialogOpen(const std::function<void()>& inside)
    {
        bool ran = false;
        QTimer::singleShot(0, &dialog(), [&] {
            ran = dialog().isVisible();
            inside();
            dialog().Btn_beenden->click();
        });
        QTest::mouseClick(main->Btn_Export, Qt::LeftButton);
        ASSERT_TRUE(ran) << "the dialog did not open";
    }

    int tickedBoxes()
    {
        int ticked = 0;
        for (QCheckBox* box : dialog().columnBoxes)
            ticked += box->isChecked() ? 1 : 0;
        return ticked;
    }
};

// Opening switches capture off and ticks every column again; the format
// chosen stays for the next opening, and only CSV and Excel show columns.
TEST_F(TfExportTest, OpeningTicksAllColumnsAndKeepsTheFormat)
{
    start();
    main->setCaptureOn(true);
    withDialogOpen([&] {
        EXPECT_FALSE(main->isCaptureOn());
        EXPECT_EQ(tickedBoxes(), col::Count);
        EXPECT_TRUE(dialog().RB_CSV->isChecked());
        dialog().columnBoxes[col::INFO]->setChecked(false);
        dialog().RB_XML->setChecked(true);
        EXPECT_FALSE(dialog().fieldPanel->isEnabled());
    });
    withDialogOpen([&] {
        EXPECT_TRUE(dialog().RB_XML->isChecked());
        EXPECT_FALSE(dialog().fieldPanel->isEnabled());
        EXPECT_EQ(tickedBoxes(), col::Count);
        dialog().RB_Excel->setChecked(true);
        EXPECT_TRUE(dialog().fieldPanel->isEnabled());
    });
}

// The format buttons stay under the pointer: formats without a column
// choice grey the list out instead of hiding it.
TEST_F(TfExportTest, ChoosingAFormatKeepsTheLayoutStill)
{
    start();
    withDialogOpen([&] {
        const auto place = [&] {
            dialog().layout()->activate();
            return dialog().RB_VCard->mapTo(&dialog(), QPoint());
        };
        const QPoint before = place();
        for (QRadioButton* format : {dialog().RB_XML, dialog().RB_VCard, dialog().RB_Excel, dialog().RB_CSV}) {
            SCOPED_TRACE(format->objectName().toStdString());
            format->setChecked(true);
            EXPECT_EQ(place(), before);
            EXPECT_TRUE(dialog().fieldPanel->isVisible());
        }
    });
}

// An existing file is replaced only after the user said so, as a save
// dialog asks; the question names the file that would be replaced.
TEST_F(TfExportTest, ExistingFileIsReplacedOnlyAfterYes)
{
    start();
    capture(sampleAddress);
    const QString path = dir.write(QStringLiteral("adressen.csv"), "alt");
    dialog().setFileChoice([&](QWidget*, const QString&) { return dir.filePath(QStringLiteral("adressen")); });
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        boxes.clear();
        questionAnswer = yes;
        withDialogOpen([&] {
            dialog().RB_CSV->setChecked(true);
            dialog().Btn_Export->click();
        });
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes[0], QStringLiteral("question: Die Datei \u201E%1\u201C existiert bereits.\nSoll sie ersetzt werden?")
                                .arg(path));
        EXPECT_EQ(dir.read(QStringLiteral("adressen.csv")) == "alt", !yes);
        EXPECT_EQ(boxes.size(), yes ? 2 : 1);
    }
}

// The file gets the format's extension when it has none, holds the ticked
// columns only, and the user is told; a file that cannot be written is
// reported and nothing is left behind.
TEST_F(TfExportTest, ExportWritesTheTickedColumnsAndSaysSo)
{
    start();
    capture(sampleAddress);
    QString filter;
    QString answer = dir.filePath(QStringLiteral("adressen"));
    dialog().setFileChoice([&](QWidget*, const QString& offered) {
        filter = offered;
        return answer;
    });
    boxes.clear();
    withDialogOpen([&] {
        dialog().RB_CSV->setChecked(true);
        for (int c = 0; c < col::Count; ++c)
            dialog().columnBoxes[std::size_t(c)]->setChecked(c == col::FIRMENBEZ1 || c == col::ORT);
        dialog().Btn_Export->click();
    });
    EXPECT_TRUE(filter.contains(u"*.csv")) << filter.toStdString();
    EXPECT_EQ(boxes, QStringList{"info: Daten wurden gespeichert!"});
    QFile written(dir.filePath(QStringLiteral("adressen.csv")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("FIRMENBEZ1;ORT;\r\nMusterfirma GmbH;Berlin;\r\n"));

    boxes.clear();
    answer = dir.filePath(QStringLiteral("fehlt/adressen.xml"));
    withDialogOpen([&] {
        dialog().RB_XML->setChecked(true);
        dialog().Btn_Export->click();
    });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(u"error: ")) << boxes[0].toStdString();
    EXPECT_FALSE(QFile::exists(answer));

    // Cancelling the save dialog writes nothing and says nothing.
    boxes.clear();
    answer.clear();
    withDialogOpen([&] { dialog().Btn_Export->click(); });
    EXPECT_TRUE(boxes.isEmpty());
}

// The window manager's close or a termination signal while the dialog is
// open (an export may be reading the database): the dialog closes first,
// and the database only after it.
TEST_F(TfExportTest, ClosingTheProgramWhileTheDialogIsOpenWaitsForIt)
{
    start();
    bool openWhileDialog = false;
    QTimer::singleShot(0, &dialog(), [&] {
        main->close();
        openWhileDialog = store->isOpen();
    });
    QTest::mouseClick(main->Btn_Export, Qt::LeftButton);  // back when the dialog has closed
    EXPECT_TRUE(openWhileDialog);
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !store->isOpen(); }, 5000));
    EXPECT_FALSE(main->isVisible());
}

}  // namespace
}  // namespace kolvara::test
