// The transfer button's sequence with a window stand-in: capture off during
// the walk, the final message, clearing only after success.
#include "transfer/TargetSystem.h"
#include "transfer/TransferButton.h"

#include "tests/QtPrinters.h"
#include "tests/store/StoreFixture.h"
#include "tests/transfer/TargetFixture.h"

#include <gtest/gtest.h>

namespace kolvara {
namespace {

// Each window call is appended to events as one line, so a test can compare the whole sequence
// with a single list; capture starts on.
class WindowStandIn : public TransferWindow {
public:
    bool transferDuplicate(const QString&) override
    {
        // Logging the capture state at the moment of the question shows whether capture was
        // switched off before the walk asked anything; the answer is always yes.
        events << (m_capture ? QStringLiteral("question, capture on") : QStringLiteral("question, capture off"));
        return true;
    }
    bool captureOn() const override { return m_capture; }
    void setCaptureOn(bool on) override
    {
        m_capture = on;
        events << (on ? QStringLiteral("capture on") : QStringLiteral("capture off"));
    }
    void showMessage(const QString& text) override { events << QStringLiteral("message: ") + text; }
    // Only the text before the first '\r' is kept, so the fixed first line of an error can be
    // compared without the server text that may follow.
    void showError(const QString& text) override { events << QStringLiteral("error: ") + text.section(u'\r', 0, 0); }

    QStringList events;

private:
    bool m_capture = true;
};

class TransferButtonTest : public ::testing::Test {
protected:
    // folder is declared before store and target, so it is built first and both databases lie in
    // it. The target customer shares the local record's address, so pressing the button asks the
    // duplicate question.
    TransferButtonTest() : store(folder), target(folder.file(QStringLiteral("database.fdb")))
    {
        target.addCustomer(1, QStringLiteral("Hauptstr. 5"), QStringLiteral("12345"), QStringLiteral("Musterstadt"));
        test::addRecord(*store.table, {{col::FIRMENBEZ1, QStringLiteral("Müller GmbH")},
                                       {col::STRASSE, QStringLiteral("Hauptstr. 5")},
                                       {col::PLZ, QStringLiteral("12345")},
                                       {col::ORT, QStringLiteral("Musterstadt")}});
    }

    QStringList press()
    {
        TargetSystem system(target.parameters());
        // The clear callback only logs "clear table", so the test sees whether and when
        // runTransferButton calls it.
        runTransferButton(*store.table, system, window, [this] { window.events << QStringLiteral("clear table"); });
        return window.events;
    }

    test::DataFolder folder;
    test::OpenStore store;
    test::TargetDatabase target;
    WindowStandIn window;
};

TEST_F(TransferButtonTest, CaptureIsOffDuringTheWalkAndClearingFollowsSuccess)
{
    // The question is answered yes, so the one local record is transferred and the count in the
    // message is 1.
    EXPECT_EQ(press(), (QStringList{QStringLiteral("capture off"), QStringLiteral("question, capture off"),
                                    QStringLiteral("capture on"),
                                    QStringLiteral("message: 1 Datensätze wurden übertragen!"),
                                    QStringLiteral("clear table")}));
}

TEST_F(TransferButtonTest, FailureShowsTheErrorAndOffersNoClearing)
{
    // Without a number range the transfer fails before any question. Capture is switched off and
    // the log emptied first, so the expected list holds only the error, and capture is still off
    // after the press.
    target.exec(QStringLiteral("DELETE FROM NR_KREIS"));
    window.setCaptureOn(false);
    window.events.clear();
    EXPECT_EQ(press(), (QStringList{QStringLiteral("error: Im Zielsystem fehlt der Nummernkreis 'BDF' mit Unternummer 1 "
                                                   "(Tabelle NR_KREIS).")}));
    EXPECT_FALSE(window.captureOn());
}

}  // namespace
}  // namespace kolvara
