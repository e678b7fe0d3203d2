/*
 * Test helpers behind the store tests: a temporary data folder, an OpenStore that connects and
 * opens the address table the way the program runs, and SQL helpers on the program's own Firebird
 * connection. Read-back goes through a separate Qt QIBASE connection, so checks do not depend on
 * the program's client. RejectSwitch builds on execSql to add a table, an exception and a trigger
 * that refuse writes while a flag row is 1.
 */
#include "tests/store/StoreFixture.h"

#include "tests/DatabaseTestEnvironment.h"

#include "store/AddressColumns.h"
#include "store/StoreAddress.h"

#include <gtest/gtest.h>

#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <functional>

namespace kolvara::test {

namespace {

// Runs the registration during static initialisation; the variable exists only to make that call.
[[maybe_unused]] const auto* const environment = registerDatabaseTestEnvironment();

// Columns are named in col:: order, so index c of each returned row matches the col constant c.
QList<QVariantList> readRows(const QSqlDatabase& db)
{
    QStringList names;
    for (int c = 0; c < col::Count; ++c)
        names << columnName(c);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // EXPECT rather than ASSERT: a failed query is reported and an empty list comes back.
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT %1 FROM Addressen ORDER BY DATENSATZNR").arg(names.join(u','))))
        << query.lastError().text().toStdString();
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int c = 0; c < col::Count; ++c) {
            QVariant v = query.value(c);
            // The driver hands text BLOBs over as UTF-8 bytes.
            if (v.typeId() == QMetaType::QByteArray)
                v = QString::fromUtf8(v.toByteArray());
            row << v;
        }
        rows << row;
    }
    return rows;
}


// Runs the check on a Qt SQL connection of its own to the same database.
void withQtConnection(const AddressDatabase& db, const std::function<void(const QSqlDatabase&)>& check)
{
    // The QSqlDatabase handle lives in the inner block so it is destroyed before removeDatabase,
    // as Qt needs for removing a connection that is no longer in use.
    const QString name = QStringLiteral("kolvara-test-check");
    {
        QSqlDatabase qt = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        qt.setDatabaseName(db.databaseName());
        qt.setUserName(QString::fromLatin1(kDatabaseUser));
        qt.setPassword(QString::fromLatin1(kDatabasePassword));
        // Asks for UTF-8 text, matching the UTF-8 decoding of BLOB bytes in readRows.
        qt.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (qt.open())
            check(qt);
        else
            ADD_FAILURE() << qt.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace

DataFolder::DataFolder()
{
    // QTemporaryDir deletes the directory, with everything written into it, when the folder object
    // is destroyed.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    // The trailing slash lets file() build paths by plain concatenation.
    m_path = m_dir.path() + u'/';
}

void DataFolder::writeConnectionFile(const QString& content) const
{
    QFile out(file(QStringLiteral("dbxconnections.ini")));
    // ASSERT inside a void helper ends only this function, not the calling test.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content.toUtf8());
}

OpenStore::OpenStore(const DataFolder& f) : folder(f)
{
    reopen();
}

void OpenStore::reopen()
{
    // The table is released before the database it was opened on, then both are built again in the
    // opposite order.
    table.reset();
    database.reset();
    database = std::make_unique<AddressDatabase>();
    const ConnectResult result = database->connectLocal(folder.path());
    if (!result.connected)
        throw std::runtime_error(result.messages.join(u'\n').toStdString());
    table = std::make_unique<AddressTable>();
    const SettingsFile settings = folder.settings();
    // Settings are copied into the rule, so each number the table asks for is taken from the
    // folder's settings file.
    table->setNumberingRule([settings] { return takeNextRecordNumber(settings); });
    table->open(*database);
}

void execSql(const AddressDatabase& db, const QString& sql)
{
    try {
        // Each statement gets its own committed write transaction, so later connections see it;
        // Firebird errors become test failures instead of exceptions.
        FirebirdTransaction transaction(db.attachment(), FirebirdTransaction::Access::Write);
        transaction.executeImmediate(sql);
        transaction.commit();
    } catch (const FirebirdError& error) {
        ADD_FAILURE() << sql.toStdString() << ": " << error.what();
    }
}

QString queryText(const AddressDatabase& db, const QString& sql)
{
    // Unlike execSql, errors here are not caught; a query with no row gives an empty string.
    FirebirdTransaction transaction(db.attachment(), FirebirdTransaction::Access::Read);
    FirebirdStatement statement(db.attachment());
    statement.prepare(transaction, sql);
    statement.execute(transaction);
    const QString text = statement.fetch() ? QString::fromUtf8(statement.bytesValue(0)) : QString();
    statement.closeCursor();
    return text;
}

QList<QVariantList> databaseRows(const AddressDatabase& db)
{
    QList<QVariantList> rows;
    withQtConnection(db, [&rows](const QSqlDatabase& qt) { rows = readRows(qt); });
    return rows;
}

QStringList databaseColumnNames(const AddressDatabase& db)
{
    QStringList names;
    withQtConnection(db, [&names](const QSqlDatabase& qt) {
        const QSqlRecord record = qt.record(QStringLiteral("ADDRESSEN"));
        for (int c = 0; c < record.count(); ++c)
            names << record.fieldName(c);
    });
    return names;
}

RejectSwitch::RejectSwitch(const AddressDatabase& db) : m_db(db)
{
    // Committed one by one, so the table and exception exist before the trigger that names them;
    // the flag starts at 0, letting writes through.
    execSql(m_db, QStringLiteral("CREATE TABLE REJECT_SWITCH (IS_ON INTEGER)"));
    execSql(m_db, QStringLiteral("INSERT INTO REJECT_SWITCH VALUES (0)"));
    execSql(m_db, QStringLiteral("CREATE EXCEPTION REJECTED 'abgelehnt durch den Test'"));
    execSql(m_db, QStringLiteral("CREATE TRIGGER REJECT_WRITES FOR ADDRESSEN BEFORE INSERT OR UPDATE AS "
                                 "BEGIN IF (EXISTS (SELECT 1 FROM REJECT_SWITCH WHERE IS_ON = 1)) "
                                 "THEN EXCEPTION REJECTED; END"));
}

void RejectSwitch::set(bool on)
{
    // The trigger refuses any insert or update while a row with IS_ON = 1 exists.
    execSql(m_db, QStringLiteral("UPDATE REJECT_SWITCH SET IS_ON = %1").arg(on ? 1 : 0));
}

}  // namespace kolvara::test
