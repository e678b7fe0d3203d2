#pragma once

#include "app/cli/CommandIo.h"

#include <QStringList>

namespace kolvara {

// kolvara duplicates [--remove]: lists the groups of duplicate records of the
// application's database; with --remove deletes the duplicates as the
// button does after Yes, without asking.
int runDuplicatesCommand(const QStringList& args, const CommandIo& io);

QString duplicatesUsage();

}  // namespace kolvara
