#pragma once

#include "app/cli/CommandIo.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kolvara {

// A command of the command line, stated once: the overview of every command
// and the command's own usage both take its name and arguments from here.
struct CliCommand {
    QStringView name;
    // The arguments as the usage shows them.
    QStringView arguments;
    // What it does, in a few words, for the overview.
    QStringView summary;
    int (*run)(const QStringList& args, const CommandIo& io);
};

// "Aufruf: kolvara NAME ARGUMENTS" and the explanation on the lines below.
QString usageOf(const CliCommand& command, QStringView explanation);
// The command's line in the overview, its summary in a column of its own.
QString overviewLine(const CliCommand& command);

}  // namespace kolvara
