#pragma once

#include "firebird/FirebirdAttachment.h"

#include <QString>

namespace kolvara {

// The database file and its schema. All functions throw FirebirdError.

// Creates the database (character set UTF8) with table Addressen.
void createAddressDatabase(const AttachParameters& parameters);

// Makes sure table Addressen and the index on DATENSATZNR exist.
void ensureAddressTable(FirebirdAttachment& attachment);

// Attaches to the local database file, creating it when it does not exist;
// makes sure its table Addressen and the index on DATENSATZNR exist.
FirebirdAttachment attachLocalAddressDatabase(const AttachParameters& parameters);

}  // namespace kolvara
