/*
 * Turns the client library's status vectors into FirebirdError exceptions: errorFrom joins the
 * engine's messages and collects the error codes, and the throwIfFailed overloads throw it when an
 * error is reported.
 */
#include "firebird/FirebirdStatus.h"

#include <firebird/Interface.h>

#include <QStringList>

#include <vector>

namespace kolvara {

namespace {

std::vector<std::intptr_t> errorCodes(const ISC_STATUS* status)
{
    std::vector<std::intptr_t> codes;
    // Walks the argument list; a cstring argument holds a length and a pointer, so it takes three
    // slots instead of two.
    for (const ISC_STATUS* p = status; *p != isc_arg_end;) {
        const ISC_STATUS kind = p[0];
        if (kind == isc_arg_gds)
            codes.push_back(p[1]);
        p += (kind == isc_arg_cstring) ? 3 : 2;
    }
    return codes;
}

}  // namespace

bool hasFailed(const ISC_STATUS* status)
{
    // An error vector starts with 1, and its second entry is the error code, which is zero on
    // success.
    return status[0] == 1 && status[1] != 0;
}

FirebirdError errorFrom(const ISC_STATUS* status)
{
    QStringList parts;
    char buffer[1024];
    const ISC_STATUS* cursor = status;
    // fb_interpret advances the cursor past each message it writes and returns 0 once none are
    // left.
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        parts << QString::fromUtf8(buffer);
    return FirebirdError(parts.join(QStringLiteral(" - ")), errorCodes(status));
}

void throwIfFailed(const ISC_STATUS* status)
{
    if (hasFailed(status))
        throw errorFrom(status);
}

void throwIfFailed(Firebird::CheckStatusWrapper& status)
{
    if (!(status.getState() & Firebird::IStatus::STATE_ERRORS))
        return;
    FirebirdError error = errorFrom(status.getErrors());
    // The error is copied out first because init() clears the wrapper for its next use.
    status.init();
    throw error;
}

}  // namespace kolvara
