#pragma once

#include "app/cli/CommandIo.h"

#include <QStringList>

namespace kolvara {

// kolvara transfer [--duplicates skip|transfer] [--clear]: hands every stored
// record over to the target system, as the transfer button does.
int runTransferCommand(const QStringList& args, const CommandIo& io);

QString transferUsage();

}  // namespace kolvara
