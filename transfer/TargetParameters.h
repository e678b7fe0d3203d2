#pragma once

#include "platform/DataFolder.h"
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

// The role of the target connection, fixed; database, user and password
// have their defaults in the table of settings keys.
inline constexpr const char* kTargetRole = "RoleName";

// The parameters for a data folder: by
// default "database.fdb" in that folder, user "sysdba" with the built-in
// password. The optional keys ZielDatenbank,
// ZielBenutzer and ZielPasswort of the settings file replace the database,
// user and password; a relative local path in ZielDatenbank is taken inside
// the data folder.
TargetParameters targetParameters(const DataFolder& dataFolder, const SettingsValues& settings);

}  // namespace kolvara
