#pragma once

#include "app/cli/CliCommand.h"

#include <QStringList>

namespace kolvara {

// kolvara export [--format csv|xlsx|xml|vcf] [--columns COL,COL,...] FILE
// Writes the application's address table to FILE with the writers of the
// export dialog.
int runExportCommand(const QStringList& args, const CommandIo& io);

QString exportUsage();

extern const CliCommand kExportCommand;

}  // namespace kolvara
