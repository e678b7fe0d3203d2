#pragma once

namespace kolvara {

class FirebirdAttachment;
class FirebirdError;

// The error says the connection to the server is gone (server restarted or
// shut down, network down): the attachment is of no more use, a new one may
// work once the server is back.
bool isConnectionLost(const FirebirdError& error);

// Asks the server whether the attachment still works, with one round trip.
// False once the connection is gone; an embedded attachment always works.
bool attachmentResponds(FirebirdAttachment& attachment);

}  // namespace kolvara
