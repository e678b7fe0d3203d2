/*
 * Creates a fresh target database for the transfer tests and reads it back as text. The
 * constructor creates the database and then runs each statement of the creation script in order.
 * Every later query or change goes through run, which attaches anew, runs one statement in its own
 * transaction and commits, so each helper sees what the earlier ones committed. rows turns each
 * column into a QString, and the number and count helpers cast their values to VARCHAR so that
 * rows can read them. A Firebird error inside run becomes a non-fatal test failure instead of an
 * exception.
 */
#include "tests/transfer/TargetFixture.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"

#include <gtest/gtest.h>

#include <QFile>

namespace kolvara::test {

namespace {

// The statements of the creation script: comment lines dropped, each
// statement ending with a semicolon at the end of a line.
QStringList schemaStatements()
{
    // KOLVARA_TARGET_SQL is a string literal, since it is also pasted into the error text below;
    // throwing here aborts the construction of the fixture.
    QFile file(QStringLiteral(KOLVARA_TARGET_SQL));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " KOLVARA_TARGET_SQL);
    QStringList statements;
    QString current;
    // Lines are gathered until one ends in a semicolon, so a statement may span lines; for example
    // "CREATE TABLE T (\n A INT\n);" yields "CREATE TABLE T (\n A INT\n)". Text after the last
    // semicolon is never returned.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Only whole lines that start with "--" are dropped; a comment after code on the same line
        // stays in the statement.
        if (line.trimmed().startsWith(QStringLiteral("--")))
            continue;
        current += line + u'\n';
        if (line.trimmed().endsWith(u';')) {
            // Trimming first means a trailing newline or space cannot keep the semicolon from
            // being the last character that chopped removes.
            statements << current.trimmed().chopped(1);
            current.clear();
        }
    }
    return statements;
}

}  // namespace

TargetDatabase::TargetDatabase(QString database, QString user, QString password)
    : m_database(std::move(database)), m_user(std::move(user)), m_password(std::move(password))
{
    // The database must exist before the statements run, because run attaches to it; an error here
    // is not caught and propagates out of the constructor.
    FirebirdAttachment::create(AttachParameters{m_database, m_user, m_password});
    // Each statement is committed on its own, so a table created by one statement exists for the
    // next one.
    for (const QString& statement : schemaStatements())
        exec(statement);
}

TargetParameters TargetDatabase::parameters() const
{
    return TargetParameters{m_database, m_user, m_password, QString::fromLatin1(kTargetRole)};
}

void TargetDatabase::run(const QString& sql, FirebirdTransaction::Access access,
                         const std::function<void(FirebirdStatement&)>& results) const
{
    // Each call holds its own attachment only for this statement, so no connection of the fixture
    // stays open between calls, for example while a test drops a table.
    try {
        FirebirdAttachment attachment(AttachParameters{m_database, m_user, m_password});
        FirebirdTransaction transaction(attachment, access);
        FirebirdStatement statement(attachment);
        statement.prepare(transaction, sql);
        statement.execute(transaction);
        // The callback runs before the commit, so it fetches while the transaction is still live.
        if (results)
            results(statement);
        transaction.commit();
    } catch (const FirebirdError& error) {
        // ADD_FAILURE lets the test go on; rows then returns whatever was collected before the
        // error, possibly nothing.
        ADD_FAILURE() << sql.toStdString() << ": " << error.what();
    }
}

void TargetDatabase::exec(const QString& sql) const
{
    run(sql, FirebirdTransaction::Access::Write, {});
}

QList<QStringList> TargetDatabase::rows(const QString& sql) const
{
    QList<QStringList> result;
    run(sql, FirebirdTransaction::Access::Read, [&result](FirebirdStatement& statement) {
        while (statement.fetch()) {
            QStringList row;
            for (int c = 0; c < statement.columnCount(); ++c)
                row << (statement.isNull(c) ? QString() : QString::fromUtf8(statement.bytesValue(c)));
            result << row;
        }
    });
    return result;
}

int TargetDatabase::neueNr() const
{
    const auto found = rows(QStringLiteral(
        "SELECT CAST(NEUENR AS VARCHAR(12)) FROM NR_KREIS WHERE NRCODE = 'BDF' AND NRSUB = 1"));
    // The result is -1 unless exactly one row matches, for example after a test renames the code
    // to 'bdf'.
    return found.size() == 1 ? found[0][0].toInt() : -1;
}

int TargetDatabase::customerCount() const
{
    // COUNT(*) always yields one row, so [0][0] exists whenever the query succeeds.
    return rows(QStringLiteral("SELECT CAST(COUNT(*) AS VARCHAR(12)) FROM BEDARFER"))[0][0].toInt();
}

QList<int> TargetDatabase::customerNumbers() const
{
    QList<int> numbers;
    for (const QStringList& row : rows(QStringLiteral("SELECT CAST(BEDARFERNR AS VARCHAR(12)) FROM BEDARFER ORDER BY BEDARFERNR")))
        numbers << row[0].toInt();
    return numbers;
}

QString TargetDatabase::customerValue(int customerNumber, const QString& column) const
{
    // The column name goes into the SQL unquoted. The cast lets columns of any type, such as a
    // timestamp, come back as text through rows.
    const auto found = rows(QStringLiteral("SELECT CAST(%1 AS VARCHAR(2000)) FROM BEDARFER WHERE BEDARFERNR = %2")
                                .arg(column)
                                .arg(customerNumber));
    // The check is non-fatal; a null QString is returned when there is no row, so the caller's
    // comparison fails instead of indexing an empty list.
    EXPECT_EQ(found.size(), 1) << "customer " << customerNumber;
    return found.isEmpty() ? QString() : found[0][0];
}

void TargetDatabase::addCustomer(int number, const QString& street, const QString& postcode, const QString& city) const
{
    // Single quotes are doubled: O'Neil becomes 'O''Neil'. The text is taken by value, so replace
    // changes only the copy.
    const auto quoted = [](QString text) { return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\''; };
    // After arg(number) fills %1, the three-argument arg fills %2 to %4 in one pass, so a '%'
    // inside an address is not read as a placeholder.
    exec(QStringLiteral("INSERT INTO BEDARFER (BEDARFERNR, STRASSE, PLZ, ORT) VALUES (%1, %2, %3, %4)")
             .arg(number)
             .arg(quoted(street), quoted(postcode), quoted(city)));
}

int addRecord(AddressTable& table, std::initializer_list<std::pair<int, QVariant>> values)
{
    table.insert();
    for (const auto& [column, value] : values)
        table.setValue(column, value);
    // The record number is read before post, so it is returned even when posting fails.
    const int number = table.value(col::DATENSATZNR).toInt();
    const ApplyResult result = table.post();
    // Posting failures are reported without stopping the test, one error text per line.
    EXPECT_EQ(result.failed, 0) << result.errors.join(u'\n').toStdString();
    return number;
}

}  // namespace kolvara::test
