#pragma once

// The status vector of the client library, for the library's own sources.

#include "firebird/FirebirdError.h"

#include <ibase.h>

namespace kolvara {

inline constexpr unsigned short kSqlDialect = 3;

bool hasFailed(const ISC_STATUS* status);
// The error the status vector reports, with the engine's own message.
FirebirdError errorFrom(const ISC_STATUS* status);
// Throws FirebirdError when the status vector reports an error.
void throwIfFailed(const ISC_STATUS* status);

}  // namespace kolvara
