/*
 * Pings the server through the attachment's object interface and reports failure from the error
 * bits of the status, returning false without any call when there is no object.
 */
#include "firebird/ConnectionLoss.h"

#include "firebird/FirebirdAttachment.h"

#include <firebird/Interface.h>

namespace kolvara {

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
