#pragma once

#include "firebird/FirebirdAttachment.h"

#include <QString>

namespace kolvara {

// A database named with a server ("host:path", "host/port:path",
// "inet://...") rather than a local file: several workstations may store
// into it at once, so numbering, clearing and transfers must allow for the
// others.
bool isServerDatabase(const QString& databaseName);

// Attaches to a database on a server. A database file the server does not
// have yet is created there with its table, the way a local one is on the
// first start, so a team need only name it in dbxconnections.ini; table and
// index are made sure of either way. Several workstations starting at once
// are allowed for. Throws FirebirdError; when the file can be neither opened
// nor created, with the server's message about opening it.
FirebirdAttachment attachServerAddressDatabase(const AttachParameters& parameters);

}  // namespace kolvara
