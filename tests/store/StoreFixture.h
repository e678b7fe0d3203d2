#pragma once

#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "settings/SettingsFile.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

namespace kolvara::test {

// A data folder of its own for one test: a temporary directory standing in
// for the application data folder (path with a trailing separator).
class DataFolder {
public:
    DataFolder();
    const QString& path() const { return m_path; }
    QString file(const QString& name) const { return m_path + name; }
    QString databasePath() const { return localDatabasePath(kolvara::DataFolder(m_path)); }
    SettingsFile settings() const { return SettingsFile::inFolder(kolvara::DataFolder(m_path)); }
    void writeConnectionFile(const QString& content) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Connected database with its open table view, numbered from the settings
// file of the folder, the way the program runs.
struct OpenStore {
    explicit OpenStore(const DataFolder& folder);
    void reopen();

    const DataFolder& folder;
    std::unique_ptr<AddressDatabase> database;
    std::unique_ptr<AddressTable> table;
};

// Runs one statement on the program's own connection (outside the table
// view) and fails the test if it fails.
void execSql(const AddressDatabase& db, const QString& sql);
// The first column of the first row of a query on the program's connection.
QString queryText(const AddressDatabase& db, const QString& sql);
// All rows as the database holds them, read through Qt's SQL driver on a
// connection of its own (a check independent of the program's client), in
// record number order: every column of the table in table order.
QList<QVariantList> databaseRows(const AddressDatabase& db);
// The column names of table Addressen, read the same independent way.
QStringList databaseColumnNames(const AddressDatabase& db);

// A switch that makes the database reject every insert and update of
// Addressen while it is on: a trigger raising an exception.
class RejectSwitch {
public:
    // Installs the trigger; call before the table view opens.
    explicit RejectSwitch(const AddressDatabase& db);
    void set(bool on);

private:
    const AddressDatabase& m_db;
};

}  // namespace kolvara::test
