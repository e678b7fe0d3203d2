#include "firebird/ConnectionLoss.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdError.h"

#include <firebird/Interface.h>

#include <ibase.h>

namespace kolvara {

bool isConnectionLost(const FirebirdError& error)
{
    for (const ISC_STATUS code : {isc_network_error, isc_net_read_err, isc_net_write_err, isc_net_connect_err,
                                  isc_lost_db_connection, isc_att_shutdown, isc_shutdown, isc_conn_lost,
                                  isc_bad_db_handle}) {
        if (error.hasCode(code))
            return true;
    }
    return false;
}

bool attachmentResponds(FirebirdAttachment& attachment)
{
    if (!attachment.object())
        return false;
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    Firebird::CheckStatusWrapper status(master->getStatus());
    attachment.object()->ping(&status);
    const bool responds = !(status.getState() & Firebird::IStatus::STATE_ERRORS);
    status.dispose();
    return responds;
}

}  // namespace kolvara
