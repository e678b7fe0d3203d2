#pragma once

#include "app/cli/CommandIo.h"
#include "app/startup/LocalStore.h"

#include <memory>

namespace kolvara {

// Finds and sets up the application data folder and opens its database with
// the address table. On failure the German messages go to standard error and
// the result is empty.
std::unique_ptr<LocalStore> openApplicationStore(const CommandIo& io);

}  // namespace kolvara
