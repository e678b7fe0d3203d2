#pragma once

#include "app/cli/CommandIo.h"

#include <QStringList>

namespace kolvara {

// Runs a subcommand given by the first argument; the rest are its arguments.
int runCli(const QStringList& args, const CommandIo& io);

QString cliUsage();

// "Kolvara" and the program's version.
QString versionText();

}  // namespace kolvara
