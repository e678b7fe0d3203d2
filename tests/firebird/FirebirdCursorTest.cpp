/*
 * Tests the Firebird cursor against an embedded database created for each test. It reads integers,
 * text, a multi-segment text BLOB, timestamps and NULLs, and expects engine errors as
 * FirebirdError with the attachment still usable. It also checks refusal on a detached attachment
 * and parallel cursors on two threads.
 */
#include "firebird/FirebirdCursor.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdTransaction.h"
#include "tests/DatabaseTestEnvironment.h"
#include "tests/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace kolvara {
namespace {

// Called during static initialisation; the variable only keeps the call.
[[maybe_unused]] const auto* const environment = test::registerDatabaseTestEnvironment();

// An embedded database of its own with one table of the kinds the store
// reads: integer, text, text BLOB and moment.
class FirebirdCursorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new database file is created in the test's temporary folder, so each test starts with
        // an empty table T.
        attachment.emplace(FirebirdAttachment::create(parameters()));
        run(QStringLiteral("CREATE TABLE T (N INTEGER, S VARCHAR(20), B BLOB SUB_TYPE TEXT, M TIMESTAMP)"));
    }
    AttachParameters parameters() const
    {
        return AttachParameters{folder.filePath(QStringLiteral("cursor.fdb")), QStringLiteral("SYSDBA"),
                                QStringLiteral("masterkey")};
    }
    void run(const QString& sql)
    {
        // Each statement runs in a write transaction of its own and is committed at once, so later
        // cursors see it.
        FirebirdTransaction transaction(*attachment, FirebirdTransaction::Access::Write);
        transaction.executeImmediate(sql);
        transaction.commit();
    }

    // Declared before attachment, so the attachment is destroyed first, while its folder still
    // exists.
    test::TempDir folder;
    std::optional<FirebirdAttachment> attachment;
};

TEST_F(FirebirdCursorTest, ReadsEveryKindOfValueAndNull)
{
    const QString longText(20000, u'ß');  // 40,000 bytes: more than one BLOB segment
    // Two literals: the engine takes up to 16,383 characters in one.
    run(QStringLiteral("INSERT INTO T VALUES (7, 'Müller & Söhne', '%1' || '%1', TIMESTAMP '2024-12-09 14:30:05.123')")
            .arg(longText.first(10000)));
    run(QStringLiteral("INSERT INTO T VALUES (-8, '', NULL, NULL)"));
    run(QStringLiteral("INSERT INTO T (N) VALUES (NULL)"));

    // NULLS LAST puts -8 first, then 7, then the row with N null.
    FirebirdCursor cursor(*attachment, QStringLiteral("SELECT N, S, B, M FROM T ORDER BY N NULLS LAST"));
    ASSERT_EQ(cursor.columnCount(), 4);

    ASSERT_TRUE(cursor.fetch());
    EXPECT_EQ(cursor.intValue(0), -8);
    EXPECT_FALSE(cursor.isNull(1));
    // An empty string is not NULL, unlike the BLOB and timestamp of the same row.
    EXPECT_TRUE(cursor.bytesValue(1).isEmpty());
    EXPECT_TRUE(cursor.isNull(2));
    EXPECT_TRUE(cursor.isNull(3));

    ASSERT_TRUE(cursor.fetch());
    EXPECT_EQ(cursor.intValue(0), 7);
    EXPECT_EQ(QString::fromUtf8(cursor.bytesValue(1).toByteArray()), QStringLiteral("Müller & Söhne"));
    // The text read back is the two 10,000-character halves joined.
    EXPECT_EQ(QString::fromUtf8(cursor.blobValue(2)), longText);
    EXPECT_EQ(cursor.timestampValue(3), QDateTime(QDate(2024, 12, 9), QTime(14, 30, 5, 123)));

    ASSERT_TRUE(cursor.fetch());
    EXPECT_TRUE(cursor.isNull(0));
    EXPECT_FALSE(cursor.fetch());
}

TEST_F(FirebirdCursorTest, StatementTheEngineRefusesThrowsItsMessage)
{
    try {
        FirebirdCursor cursor(*attachment, QStringLiteral("SELECT NOPE FROM T"));
        FAIL() << "no exception";
    } catch (const FirebirdError& error) {
        EXPECT_TRUE(error.message().contains(u"NOPE")) << error.message().toStdString();
    }
    // The attachment is still good for the next one.
    FirebirdCursor cursor(*attachment, QStringLiteral("SELECT COUNT(*) FROM T"));
    EXPECT_TRUE(cursor.fetch());
}

TEST_F(FirebirdCursorTest, DetachedAttachmentIsReportedNotUsed)
{
    attachment->detach();
    EXPECT_THROW(FirebirdCursor(*attachment, QStringLiteral("SELECT N FROM T")), FirebirdError);
}

// What the export does: two cursors on two threads, each on an attachment of
// its own, while the first attachment also serves this thread.
TEST_F(FirebirdCursorTest, CursorsOnTwoThreadsReadTheirOwnRows)
{
    // Inserts N from 0 to 4,999 with S set to 'Zeile N' in one statement.
    run(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 5000) DO BEGIN "
                       "INSERT INTO T (N, S) VALUES (:I, 'Zeile ' || :I); I = I + 1; END END"));
    FirebirdAttachment second = attachment->attachAgain();
    qint64 sums[2] = {0, 0};
    const auto reader = [](FirebirdAttachment& on, const QString& where, qint64& sum) {
        return std::thread([&on, where, &sum] {
            FirebirdCursor cursor(on, QStringLiteral("SELECT N, S FROM T WHERE ") + where);
            while (cursor.fetch()) {
                // A row counts only when its text matches its number, so a mixed-up value would
                // change the sum.
                if (cursor.bytesValue(1) == QByteArray("Zeile " + QByteArray::number(cursor.intValue(0))))
                    sum += cursor.intValue(0);
            }
        });
    };
    std::thread even = reader(*attachment, QStringLiteral("MOD(N, 2) = 0"), sums[0]);
    std::thread odd = reader(second, QStringLiteral("MOD(N, 2) <> 0"), sums[1]);
    // Runs on this thread on the same attachment that the even-reading thread uses.
    FirebirdCursor here(*attachment, QStringLiteral("SELECT COUNT(*) FROM T"));
    ASSERT_TRUE(here.fetch());
    EXPECT_EQ(here.intValue(0), 5000);
    even.join();
    odd.join();
    // Even values 0 to 4,998 sum to 2 × (0 + … + 2,499) = 6,247,500, and odd values 1 to 4,999 sum
    // to 2,500² = 6,250,000.
    EXPECT_EQ(sums[0], 2 * (2499LL * 2500 / 2));
    EXPECT_EQ(sums[1], 2500LL * 2500);
}

}  // namespace
}  // namespace kolvara
