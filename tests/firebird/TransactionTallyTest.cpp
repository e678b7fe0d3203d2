// What moves the database's newest transaction number, and that this
// process's own transactions account for it exactly: the ground the
// remembered row count stands on. Real embedded databases, the engine set up
// as the local store sets it up (cooperative garbage collection).

#include "firebird/TransactionTally.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdCursor.h"
#include "firebird/FirebirdTransaction.h"
#include "tests/DatabaseTestEnvironment.h"
#include "tests/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kolvara {
namespace {

// The returned pointer is kept only so that the registration runs during static initialization,
// before any test starts.
[[maybe_unused]] const auto* const environment = test::registerDatabaseTestEnvironment();

// Each test gets a fresh temporary folder and a new database file in it. SetUp has already created
// table T and committed that before the test body reads its first moment.
class TransactionTallyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The attachment sits in an optional and is emplaced here because its parameters need the
        // path of `folder`.
        attachment.emplace(FirebirdAttachment::create(parameters(QStringLiteral("/"))));
        // The CREATE TABLE runs in its own committed write transaction before any moment is taken,
        // so it never enters a measured difference.
        run(*attachment, QStringLiteral("CREATE TABLE T (N INTEGER)"));
    }
    // The same file; another way of naming it counts apart, as another
    // program's transactions do.
    AttachParameters parameters(const QString& separator) const
    {
        // With separator "/" the path is folder/tally.fdb. With "/./" it is folder/./tally.fdb,
        // which is the same file under a different string.
        AttachParameters parameters{folder.path() + separator + QStringLiteral("tally.fdb"), QStringLiteral("SYSDBA"),
                                    QStringLiteral("masterkey")};
        parameters.engineSettings = QStringLiteral("GCPolicy = cooperative");
        return parameters;
    }
    // With commit false the write transaction goes out of scope uncommitted. The "insert rolled
    // back" case counts on this.
    static void run(FirebirdAttachment& on, const QString& sql, bool commit = true)
    {
        FirebirdTransaction transaction(on, FirebirdTransaction::Access::Write);
        transaction.executeImmediate(sql);
        if (commit)
            transaction.commit();
    }
    // A missing moment fails the test but still returns a default DatabaseMoment, so the
    // comparisons that follow keep running.
    DatabaseMoment moment()
    {
        const std::optional<DatabaseMoment> now = attachment->moment();
        EXPECT_TRUE(now);
        return now.value_or(DatabaseMoment{});
    }

    test::TempDir folder;
    std::optional<FirebirdAttachment> attachment;
};

TEST_F(TransactionTallyTest, OwnTransactionsOfEveryKindAccountForTheNewestNumber)
{
    const struct {
        const char* what;
        std::function<void(FirebirdAttachment&)> work;
        quint64 starts;
        quint64 writes;
    } cases[] = {
        {"nothing", [](FirebirdAttachment&) {}, 0, 0},
        {"read-only snapshot", [](FirebirdAttachment& a) { FirebirdTransaction(a, FirebirdTransaction::Access::Read).commit(); }, 1, 0},
        {"insert committed", [](FirebirdAttachment& a) { run(a, QStringLiteral("INSERT INTO T VALUES (1)")); }, 1, 1},
        {"insert rolled back", [](FirebirdAttachment& a) { run(a, QStringLiteral("INSERT INTO T VALUES (2)"), false); }, 1, 1},
        {"cursor", [](FirebirdAttachment& a) { FirebirdCursor cursor(a, QStringLiteral("SELECT N FROM T")); while (cursor.fetch()) {} }, 1, 0},
        {"snapshot with two cursors", [](FirebirdAttachment& a) {
             FirebirdSnapshot snapshot(a);
             FirebirdCursor(snapshot, QStringLiteral("SELECT N FROM T")).fetch();
             FirebirdCursor(snapshot, QStringLiteral("SELECT COUNT(*) FROM T")).fetch();
         }, 1, 0},
        {"second attachment of this process, attached and detached", [](FirebirdAttachment& a) {
             // The attachment from attachAgain counts as this process's own. Its single committed
             // DELETE adds exactly one start and one write.
             FirebirdAttachment second = a.attachAgain();
             run(second, QStringLiteral("DELETE FROM T"));
         }, 1, 1},
    };
    // All cases run in turn on one attachment, and each is judged only by the difference between
    // two moments. The "nothing" case expects every difference to be 0, so taking a moment must
    // itself add no start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DatabaseMoment before = moment();
        c.work(*attachment);
        const DatabaseMoment after = moment();
        EXPECT_TRUE(after.onlyOwnSince(before));
        EXPECT_EQ(after.ownStarts - before.ownStarts, c.starts);
        EXPECT_EQ(after.ownWrites - before.ownWrites, c.writes);
        // The newest number must advance by exactly the own starts. For example, the rolled-back
        // insert adds 1 start and 1 write, and the newest number rises by 1.
        EXPECT_EQ(after.newestTransaction - before.newestTransaction, qint64(c.starts));
    }
}

// A snapshot tells whether another transaction that could write was active
// when it began; asking takes no transaction number.
TEST_F(TransactionTallyTest, SnapshotTellsWhetherAnotherTransactionWasActive)
{
    const DatabaseMoment before = moment();
    // No other transaction is active at this point, since SetUp's transaction has been committed.
    EXPECT_TRUE(FirebirdTransaction(*attachment, FirebirdTransaction::Access::Read).beganWithNoneActive());
    // The "/./" path makes this attachment count apart, as another program's would.
    FirebirdAttachment other(parameters(QStringLiteral("/./")));
    FirebirdTransaction writing(other, FirebirdTransaction::Access::Write);
    FirebirdTransaction reading(*attachment, FirebirdTransaction::Access::Read);
    EXPECT_FALSE(reading.beganWithNoneActive());
    writing.commit();
    // The answer is fixed when the transaction begins, so it stays false after the writer commits.
    EXPECT_FALSE(reading.beganWithNoneActive());
    // Three starts: the read at the first check, the writer and the reader. None of the
    // beganWithNoneActive calls adds a number.
    EXPECT_EQ(moment().newestTransaction - before.newestTransaction, 3);
}

TEST_F(TransactionTallyTest, AnyTransactionOfAnotherProgramIsSeen)
{
    for (const bool writes : {false, true}) {
        SCOPED_TRACE(writes ? "writing" : "only reading");
        const DatabaseMoment before = moment();
        {
            // Scoped so that the foreign attachment is detached again before the next moment is
            // taken.
            FirebirdAttachment other(parameters(QStringLiteral("/./")));
            FirebirdTransaction(other, writes ? FirebirdTransaction::Access::Write : FirebirdTransaction::Access::Read)
                .commit();
        }
        const DatabaseMoment after = moment();
        EXPECT_FALSE(after.onlyOwnSince(before));
        EXPECT_EQ(after.ownStarts, before.ownStarts);
        // Together with an own transaction the numbers still disagree.
        FirebirdTransaction(*attachment, FirebirdTransaction::Access::Read).commit();
        // Adding an own start after the foreign one does not make the tally agree again.
        EXPECT_FALSE(moment().onlyOwnSince(before));
    }
}

}  // namespace
}  // namespace kolvara
