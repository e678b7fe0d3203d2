/*
 * Holds a message together with the codes of a failed status, and answers each question about the
 * cause by checking whether any of its own engine codes is among them.
 */
#include "firebird/FirebirdError.h"

#include <ibase.h>

#include <algorithm>

namespace kolvara {

FirebirdError::FirebirdError(const QString& message, std::vector<std::intptr_t> codes)
    : std::runtime_error(message.toStdString()), m_codes(std::move(codes))
{
}

bool FirebirdError::hasAnyCode(std::initializer_list<std::intptr_t> codes) const
{
    // True when any listed code appears anywhere in m_codes; an error without codes answers false
    // to every question.
    return std::find_first_of(m_codes.begin(), m_codes.end(), codes.begin(), codes.end()) != m_codes.end();
}

bool FirebirdError::databaseInUse() const
{
    return hasAnyCode({isc_already_opened});
}

bool FirebirdError::isConflict() const
{
    return hasAnyCode({isc_update_conflict, isc_deadlock, isc_lock_conflict});
}

bool FirebirdError::isLockTimeout() const
{
    return hasAnyCode({isc_lock_timeout});
}

bool FirebirdError::isTruncation() const
{
    return hasAnyCode({isc_string_truncation});
}

bool FirebirdError::isConnectionLost() const
{
    return hasAnyCode({isc_network_error, isc_net_read_err, isc_net_write_err, isc_net_connect_err,
                       isc_lost_db_connection, isc_conn_lost, isc_att_shutdown, isc_shutdown, isc_bad_db_handle});
}

bool FirebirdError::isDuplicateKey() const
{
    return hasAnyCode({isc_unique_key_violation, isc_no_dup});
}

bool FirebirdError::isMissingDatabaseFile() const
{
    // Both codes must be present, anywhere in the list: an I/O error without an open failure does
    // not count as a missing file.
    return hasAnyCode({isc_io_error}) && hasAnyCode({isc_io_open_err});
}

}  // namespace kolvara
