#pragma once

#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "settings/SettingsKeys.h"
#include "store/AddressTable.h"
#include "transfer/TargetParameters.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <utility>

namespace kolvara::test {

// A target system database as scripts/create-target-database.sh makes it:
// BEDARFER without rows, NR_KREIS with "BDF"/1/1000.
class TargetDatabase {
public:
    // Creates the database: a file path or a server name ("host/port:path").
    explicit TargetDatabase(QString database, QString user = settingkeys::ZielBenutzer.whenAbsent.toString(),
                            QString password = settingkeys::ZielPasswort.whenAbsent.toString());

    TargetParameters parameters() const;
    const QString& database() const { return m_database; }

    // Runs one statement in a transaction of its own; fails the test if it
    // fails.
    void exec(const QString& sql) const;
    // The rows of a query whose columns are all text (cast others); a NULL
    // reads as a null QString.
    QList<QStringList> rows(const QString& sql) const;
    // NEUENR of the range "BDF"/1.
    int neueNr() const;
    int customerCount() const;
    // Customer numbers in ascending order.
    QList<int> customerNumbers() const;
    // The value of one column of one customer as text; NULL as a null QString.
    QString customerValue(int customerNumber, const QString& column) const;
    // Adds a customer with this address (and nothing else).
    void addCustomer(int number, const QString& street, const QString& postcode, const QString& city) const;

private:
    // Runs the statement in a transaction of its own, hands it to `results`
    // (if any) and commits; a failure fails the test.
    void run(const QString& sql, FirebirdTransaction::Access access,
             const std::function<void(FirebirdStatement&)>& results) const;

    QString m_database;
    QString m_user;
    QString m_password;
};

// A new row of the local address table with these values; returns its record
// number.
int addRecord(AddressTable& table, std::initializer_list<std::pair<int, QVariant>> values);

}  // namespace kolvara::test
