#pragma once

#include "app/cli/CliCommand.h"

#include <QStringList>

namespace kolvara {

// kolvara recognise [--settings INI_FILE] [FILE ...]
// Recognises each file (standard input for none or "-") without storing
// anything and prints one JSON object per input.
int runRecogniseCommand(const QStringList& args, const CommandIo& io);

QString recogniseUsage();

extern const CliCommand kRecogniseCommand;

}  // namespace kolvara
