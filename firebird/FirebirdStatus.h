#pragma once

// The status vector of the client library, for the library's own sources.

#include "firebird/FirebirdError.h"

#include "firebird/FirebirdHandle.h"

#include <ibase.h>

#include <type_traits>

namespace Firebird {
class CheckStatusWrapper;
}

namespace kolvara {

static_assert(std::is_same_v<FirebirdHandle, isc_db_handle> && std::is_same_v<FirebirdHandle, isc_tr_handle>
                  && std::is_same_v<FirebirdHandle, isc_stmt_handle>,
              "FirebirdHandle must be the client library's handle type");

inline constexpr unsigned short kSqlDialect = 3;

bool hasFailed(const ISC_STATUS* status);
// The error the status vector reports, with the engine's own message.
FirebirdError errorFrom(const ISC_STATUS* status);
// Throws FirebirdError when the status vector reports an error.
void throwIfFailed(const ISC_STATUS* status);
// The same for the status of the client's object interface, which is
// cleared for its next use before the throw.
void throwIfFailed(Firebird::CheckStatusWrapper& status);

}  // namespace kolvara
