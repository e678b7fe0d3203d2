#pragma once

namespace kolvara {

// The embedded engine keeps its lock files in FIREBIRD_LOCK, by default a
// shared folder normal users cannot write. Unless the environment names one,
// this sets a folder of the user's own, the same for every process of the
// program. Call before the first attach of the process.
void useOwnFirebirdLockFolder();

}  // namespace kolvara
