#pragma once

#include "app/cli/CommandIo.h"
#include "app/startup/LocalStore.h"

#include <memory>

namespace kolvara {

// The application's store for a command: the start's messages go to
// standard error; empty when the start failed or the settings file is
// broken (a command never works with settings it could not read). Its table
// holds only the rows the command adds unless a command that walks every
// stored row (the transfer) asks for all of them.
std::unique_ptr<LocalStore> openStoreForCommand(const CommandIo& io,
                                                AddressTable::Rows rows = AddressTable::Rows::NewOnly);

}  // namespace kolvara
