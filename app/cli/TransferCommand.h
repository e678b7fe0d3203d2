#pragma once

#include "app/cli/CliCommand.h"

#include <QStringList>

namespace kolvara {

// kolvara transfer [--duplicates skip|transfer] [--clear]: hands every stored
// record over to the target system, as the transfer button does.
int runTransferCommand(const QStringList& args, const CommandIo& io);

QString transferUsage();

extern const CliCommand kTransferCommand;

}  // namespace kolvara
