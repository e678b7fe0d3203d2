#pragma once

#include "app/cli/CliCommand.h"

#include <QStringList>

namespace kolvara {

// kolvara import [FILE ...]: each saved text goes through what one capture
// does with it, into the application's database, without windows.
int runImportCommand(const QStringList& args, const CommandIo& io);

QString importUsage();

extern const CliCommand kImportCommand;

}  // namespace kolvara
