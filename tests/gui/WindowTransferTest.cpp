// The transfer button in the main window over a real target database in the
// data folder: the questions, the final message, clearing afterwards, and
// nothing reaching the target when the transfer fails.
#include "gui/UserMessages.h"
#include "store/AddressColumns.h"
#include "store/AddressTable.h"
#include "tests/gui/DesktopFixture.h"
#include "tests/store/StoreFixture.h"
#include "tests/transfer/TargetFixture.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace kolvara::test {
namespace {

class WindowTransferTest : public DesktopFixture {
protected:
    // The target where the settings point by default, and the window over
    // two captures of the same address: the second is one the target holds
    // by the time it is handled.
    void startWithTarget()
    {
        target = std::make_unique<TargetDatabase>(folder.file(QStringLiteral("database.fdb")));
        start("ButtonUebertrag=ON");
        capture(sampleAddress);
        capture(sampleAddress);
        ASSERT_EQ(store->table().rowCount(), 2);
        secondRecord = store->table().value(col::DATENSATZNR).toString();
    }

    // Answers the questions: the duplicate one with `duplicateAnswer`, the
    // one before clearing with `clearAnswer`; records every box with the
    // capture state at that moment.
    void answer(bool duplicateAnswer, bool clearAnswer)
    {
        setMessageHandler([=, this](QWidget*, MessageKind kind, const QString& text) {
            const QString capture = main->isCaptureOn() ? QStringLiteral(" [capture on]") : QString();
            if (kind != MessageKind::Question) {
                boxes << (kind == MessageKind::Error ? QStringLiteral("error: ") : QStringLiteral("info: "))
                        + text.section(QStringLiteral("\r\n"), 0, 0) + capture;
                return true;
            }
            const bool clearing = text == QStringLiteral("Wollen Sie wirklich alle Datensätze löschen?");
            boxes << (clearing ? QStringLiteral("question: clear") : QStringLiteral("question: duplicate")) + capture;
            if (!clearing)
                duplicateText = text;
            return clearing ? clearAnswer : duplicateAnswer;
        });
    }

    void press()
    {
        main->setCaptureOn(true);
        QTest::mouseClick(main->Btn_Uebertragen, Qt::LeftButton);
    }

    std::unique_ptr<TargetDatabase> target;
    QString secondRecord;
    QString duplicateText;
};

TEST_F(WindowTransferTest, DuplicateAnsweredNoIsSkippedAndTheTableClearedAfterwards)
{
    startWithTarget();
    answer(false, true);
    press();
    // Capture stays off until the last question is answered.
    EXPECT_EQ(boxes, QStringList({"question: duplicate", "info: 1 Datensätze wurden übertragen!", "question: clear"}));
    EXPECT_TRUE(duplicateText.startsWith("Datensatz Nr: " + secondRecord + "\r\nMusterfirma GmbH\r\n"));
    EXPECT_TRUE(duplicateText.endsWith("\r\n\r\nexistiert bereits!\r\nSoll der Datensatz übernommen werden?"));
    EXPECT_EQ(target->customerNumbers(), QList<int>({1000}));
    EXPECT_EQ(target->neueNr(), 1001);
    EXPECT_EQ(store->table().rowCount(), 0);
    EXPECT_TRUE(main->isCaptureOn());
    EXPECT_EQ(main->statusText(), "1 Datensätze wurden übertragen!");
}

TEST_F(WindowTransferTest, DuplicateAnsweredYesIsHandedOverAndTheTableKeptOnNo)
{
    startWithTarget();
    answer(true, false);
    press();
    EXPECT_EQ(boxes.size(), 3);
    EXPECT_EQ(target->customerNumbers(), QList<int>({1000, 1001}));
    EXPECT_EQ(store->table().rowCount(), 2);
}

TEST_F(WindowTransferTest, FailedTransferOffersNoClearingAndTheEndWritesNothing)
{
    startWithTarget();
    target->exec(QStringLiteral("DELETE FROM NR_KREIS"));
    answer(true, true);
    press();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error: Im Zielsystem fehlt der Nummernkreis")) << boxes[0].toStdString();
    EXPECT_TRUE(main->isCaptureOn());
    EXPECT_EQ(store->table().rowCount(), 2);

    // The number range appears meanwhile: closing the program still hands
    // nothing over.
    target->exec(QStringLiteral("INSERT INTO NR_KREIS (NrCode, NRSUB, NEUENR) VALUES ('BDF', 1, 1000)"));
    QTest::mouseClick(main->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(target->customerCount(), 0);
    EXPECT_EQ(target->neueNr(), 1000);
}

// Over more rows than the window reads at opening, the transfer waits for
// the whole row order and hands over every row, not the first ones.
TEST_F(WindowTransferTest, EveryRowGoesOverWhileTheOrderIsStillBeingLearnt)
{
    startWithTarget();
    execSql(store->database(), QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 300; BEGIN WHILE (i > 0) DO BEGIN "
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1, STRASSE, PLZ, ORT) "
        "VALUES (1000 + :i, 'Firma ' || :i, 'Weg ' || :i, '10115', 'Berlin'); i = i - 1; END END"));
    store->table().reload();
    ASSERT_TRUE(store->table().isLearning());
    answer(true, false);
    press();
    EXPECT_EQ(target->customerCount(), 302);
    EXPECT_EQ(store->table().rowCount(), 302);
}

TEST_F(WindowTransferTest, UnreachableTargetIsReportedWithTheTwoLineMessage)
{
    start("ButtonUebertrag=ON\nZielDatenbank=fehlt/keine.fdb");
    capture(sampleAddress);
    setMessageHandler([this](QWidget*, MessageKind kind, const QString& text) {
        boxes << QString::number(int(kind)) + u' ' + text;
        return true;
    });
    press();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QString::number(int(MessageKind::Error))
                                    + " Die Verbindung zur Datenbank konnte nicht hergestellt werden!\r\n"
                                      "Fehlermeldung: "))
        << boxes[0].toStdString();
    EXPECT_EQ(store->table().rowCount(), 1);
}

}  // namespace
}  // namespace kolvara::test
