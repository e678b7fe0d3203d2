#pragma once

#include <QString>

namespace kolvara {

// The messages about a database table that could not be used, worded once
// for the address table and the target system's tables alike.

// "Die Tabelle '...' konnte nicht geöffnet werden!", with the database's
// message on a line of its own when there is one.
QString tableNotOpened(QStringView table, const QString& reason = {});
// "Die Tabelle '...' ist nicht geöffnet."
QString tableNotOpen(QStringView table);

}  // namespace kolvara
