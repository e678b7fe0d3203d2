#pragma once

#include "app/cli/CliCommand.h"

#include <QStringList>

namespace kolvara {

// kolvara duplicates [--remove]: lists the groups of duplicate records of the
// application's database; with --remove deletes the duplicates as the
// button does after Yes, without asking.
int runDuplicatesCommand(const QStringList& args, const CommandIo& io);

QString duplicatesUsage();

extern const CliCommand kDuplicatesCommand;

}  // namespace kolvara
