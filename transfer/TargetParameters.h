#pragma once

#include "settings/SettingsFile.h"

#include <QString>

namespace kolvara {

// Where the target system's database lives and how Kolvara logs in there.
// The rest of the connection is fixed: SQL dialect 3, client character set
// UTF8, transactions read committed that wait for locks, no commit retaining.
struct TargetParameters {
    // A local path or a server: "host:/path" or "host/port:/path".
    QString database;
    QString user;
    QString password;
    QString role;
};

// The fixed values of the target connection.
inline constexpr const char* kTargetDatabaseName = "database.fdb";
inline constexpr const char* kTargetUser = "sysdba";
inline constexpr const char* kTargetPassword = "plumbtide";
inline constexpr const char* kTargetRole = "RoleName";

// The parameters for a data folder (path with a trailing separator): by
// default "database.fdb" in that folder. The optional keys ZielDatenbank,
// ZielBenutzer and ZielPasswort of the settings file replace the database,
// user and password; a relative local path in ZielDatenbank is taken inside
// the data folder.
TargetParameters targetParameters(const QString& dataFolder, const SettingsValues& settings);

}  // namespace kolvara
