#pragma once

#include "app/cli/CommandIo.h"

namespace kolvara {

// The program started without a command: sets up the data folder and its
// database and says where they are and what they hold.
int runStartCommand(const CommandIo& io);

}  // namespace kolvara
