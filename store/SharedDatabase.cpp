#include "store/SharedDatabase.h"

#include "firebird/FirebirdError.h"
#include "store/AddressDatabaseFile.h"


namespace kolvara {

bool isServerDatabase(const QString& databaseName)
{
    // A local path starts with a separator; a drive letter ("C:") is one
    // character before the colon, a host name is longer.
    return !databaseName.startsWith(u'/') && databaseName.indexOf(u':') >= 2;
}

namespace {

FirebirdAttachment attachOrCreate(const AttachParameters& parameters)
{
    try {
        return FirebirdAttachment(parameters);
    } catch (const FirebirdError& error) {
        if (!error.isMissingDatabaseFile())
            throw;
        try {
            createAddressDatabase(parameters);
        } catch (const FirebirdError&) {
            // Another workstation may have created it in the meantime; the
            // attach below then works, else its message says why not.
        }
    }
    return FirebirdAttachment(parameters);
}

}  // namespace

FirebirdAttachment attachServerAddressDatabase(const AttachParameters& parameters)
{
    FirebirdAttachment attachment = attachOrCreate(parameters);
    try {
        ensureAddressTable(attachment);
    } catch (const FirebirdError&) {
        // Two workstations making the table at once: one of them wins, and
        // the other's second look finds it.
        ensureAddressTable(attachment);
    }
    return attachment;
}

}  // namespace kolvara
