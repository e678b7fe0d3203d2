/*
 * Checks that FirebirdError's questions answer true only for the failures the engine really
 * reports. The questions are conflict, lock timeout, truncation, lost connection, duplicate key,
 * missing file and database in use. The failures come from an embedded database, a file that does
 * not exist and a loopback server that is stopped.
 */
#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "tests/DatabaseTestEnvironment.h"
#include "tests/LoopbackServer.h"
#include "tests/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kolvara {
namespace {

[[maybe_unused]] const auto* const environment = test::registerDatabaseTestEnvironment();

// The named questions, asked of what the engine really reports.
struct Answers {
    // One flag per question, all false by default, so a case names only what it expects to be
    // true.
    bool conflict = false;
    bool lockTimeout = false;
    bool truncation = false;
    bool connectionLost = false;
    bool duplicateKey = false;
};

Answers answersOf(const FirebirdError& error)
{
    return {error.isConflict(), error.isLockTimeout(), error.isTruncation(), error.isConnectionLost(),
            error.isDuplicateKey()};
}

// Returns the FirebirdError that work throws, or nothing when it completes; other exceptions pass
// through.
std::optional<FirebirdError> errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const FirebirdError& error) {
        return error;
    }
    return std::nullopt;
}

void execute(FirebirdAttachment& attachment, FirebirdTransaction& transaction, const QString& sql)
{
    // Prepares and executes sql inside the caller's transaction without committing it.
    FirebirdStatement statement(attachment);
    statement.prepare(transaction, sql);
    statement.execute(transaction);
}

AttachParameters parameters(const QString& database, const QString& password)
{
    AttachParameters parameters;
    parameters.database = database;
    parameters.user = QStringLiteral("SYSDBA");
    parameters.password = password;
    return parameters;
}

TEST(FirebirdError, AnswersWhatTheEmbeddedEngineReports)
{
    test::TempDir folder;
    FirebirdAttachment attachment =
        FirebirdAttachment::create(parameters(folder.filePath(QStringLiteral("errors.fdb")), QStringLiteral("masterkey")));
    {
        FirebirdTransaction setup(attachment, FirebirdTransaction::Access::Write);
        // VARCHAR(3) makes a longer value a truncation, and UNIQUE on N makes a second 3 a
        // duplicate key.
        setup.executeImmediate(QStringLiteral("CREATE TABLE T (N INTEGER UNIQUE, S VARCHAR(3))"));
        setup.commit();
    }
    {
        FirebirdTransaction fill(attachment, FirebirdTransaction::Access::Write);
        execute(attachment, fill, QStringLiteral("INSERT INTO T VALUES (1, 'abc')"));
        execute(attachment, fill, QStringLiteral("INSERT INTO T VALUES (3, 'c')"));
        fill.commit();
    }
    // Another user holds the row changed while the others try.
    FirebirdAttachment other = attachment.attachAgain();
    // The holder's update of row 1 stays uncommitted for the whole test, so any other transaction
    // changing that row collides with it.
    FirebirdTransaction holder(other, FirebirdTransaction::Access::Write);
    execute(other, holder, QStringLiteral("UPDATE T SET S = 'x' WHERE N = 1"));
    // Write options that wait for a held lock, but only for one second.
    TransactionOptions waiting = presetFor(TransactionOptions::Access::Write);
    waiting.wait = true;
    waiting.lockTimeoutSeconds = 1;

    const TransactionOptions write = presetFor(TransactionOptions::Access::Write);
    const TransactionOptions read = presetFor(TransactionOptions::Access::Read);
    // Each case names the failure, the transaction options, the statement, and which answers
    // should be true.
    const struct {
        const char* what;
        TransactionOptions options;
        const char* sql;
        Answers expected;
    } cases[] = {
        {"value too long", write, "INSERT INTO T VALUES (2, 'viel zu lang')", {.truncation = true}},
        {"row held, no waiting", write, "UPDATE T SET S = 'y' WHERE N = 1", {.conflict = true}},
        // The engine reports a row still held when the wait ends as a
        // conflict, not as the lock timeout.
        {"row held, waiting a second", waiting, "UPDATE T SET S = 'y' WHERE N = 1", {.conflict = true}},
        {"statement the engine refuses", read, "SELECT NOPE FROM T", {}},
        {"unique key stored twice", write, "INSERT INTO T VALUES (3, 'z')", {.duplicateKey = true}},
    };
    for (const auto& c : cases) {
        const std::optional<FirebirdError> error = errorOf([&] {
            // Each case gets a transaction of its own that is left without commit when it ends.
            FirebirdTransaction transaction(attachment, c.options);
            execute(attachment, transaction, QString::fromUtf8(c.sql));
        });
        ASSERT_TRUE(error) << c.what;
        const Answers got = answersOf(*error);
        EXPECT_EQ(got.conflict, c.expected.conflict) << c.what << ": " << error->what();
        EXPECT_EQ(got.lockTimeout, c.expected.lockTimeout) << c.what << ": " << error->what();
        EXPECT_EQ(got.truncation, c.expected.truncation) << c.what << ": " << error->what();
        EXPECT_EQ(got.duplicateKey, c.expected.duplicateKey) << c.what << ": " << error->what();
        // None of these failures is a missing file, a lost connection or a database in use.
        EXPECT_FALSE(error->isMissingDatabaseFile()) << c.what;
        EXPECT_FALSE(got.connectionLost) << c.what << ": " << error->what();
        EXPECT_FALSE(error->databaseInUse()) << c.what;
    }
}

TEST(FirebirdError, AFileThatIsNotThereIsAMissingDatabaseFile)
{
    test::TempDir folder;
    const std::optional<FirebirdError> error = errorOf([&] {
        // Attaches with the constructor instead of create, to a file name that was never written.
        FirebirdAttachment(parameters(folder.filePath(QStringLiteral("fehlt.fdb")), QStringLiteral("masterkey")));
    });
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isMissingDatabaseFile()) << error->what();
    EXPECT_FALSE(error->isConnectionLost()) << error->what();
}

using FirebirdServerError = test::LoopbackServerTest;

TEST_F(FirebirdServerError, AServerThatWentAwayIsALostConnection)
{
    FirebirdAttachment attachment =
        FirebirdAttachment::create(parameters(server.databaseName(QStringLiteral("lost.fdb")), test::kServerPassword));
    // The attachment was made while the server ran, and stopping the server leaves it without a
    // server.
    server.stop();

    // The first statement after the stop must fail as a lost connection, not as a conflict.
    const std::optional<FirebirdError> error = errorOf([&] {
        FirebirdTransaction transaction(attachment, FirebirdTransaction::Access::Write);
        transaction.executeImmediate(QStringLiteral("CREATE TABLE T (N INTEGER)"));
        transaction.commit();
    });
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isConnectionLost()) << error->what();
    EXPECT_FALSE(error->isConflict()) << error->what();
}

}  // namespace
}  // namespace kolvara
