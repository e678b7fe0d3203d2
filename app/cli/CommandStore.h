#pragma once

#include "app/cli/CommandIo.h"
#include "app/startup/LocalStore.h"

#include <memory>

namespace kolvara {

// The application's store for a command: the start's messages go to
// standard error; empty when the start failed or the settings file is
// broken (a command never works with settings it could not read). Its table
// holds only the rows the command adds: a command that goes through every
// stored row reads them past it, without holding them.
std::unique_ptr<LocalStore> openStoreForCommand(const CommandIo& io);

}  // namespace kolvara
