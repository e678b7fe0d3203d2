#pragma once

namespace kolvara {

class FirebirdAttachment;

// Asks the server whether the attachment still works, with one round trip.
// False once the connection is gone; an embedded attachment always works.
bool attachmentResponds(FirebirdAttachment& attachment);

}  // namespace kolvara
