#pragma once

#include <QString>

namespace kolvara {

// The database file and its schema, through the Firebird client library
// (Qt's driver cannot create a database). All functions throw FirebirdError.

// Creates the database (character set UTF8) with table Addressen.
void createAddressDatabase(const QString& database, const QString& user, const QString& password);

// Creates the local database file when it does not exist; otherwise makes sure
// its table Addressen and the index on DATENSATZNR exist.
void prepareLocalAddressDatabase(const QString& path, const QString& user, const QString& password);

// True when attaching fails because another process holds the database open
// (the embedded engine opens a file for one process only).
bool isDatabaseInUse(const QString& database, const QString& user, const QString& password);

// The embedded engine keeps its lock files in FIREBIRD_LOCK, by default a
// shared folder normal users cannot write. Unless the environment names one,
// this sets a folder of the user's own, the same for every process of the
// program. Call before the first attach of the process.
void useOwnFirebirdLockFolder();

}  // namespace kolvara
