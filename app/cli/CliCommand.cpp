#include "app/cli/CliCommand.h"

namespace kolvara {

namespace {

QString callOf(const CliCommand& command)
{
    return command.name.toString() + u' ' + command.arguments.toString();
}

// The overview's calls are padded to this width and followed by a blank and
// the summary; a call much longer than that has its summary on the next line.
constexpr qsizetype kCallWidth = 48;

}  // namespace

QString usageOf(const CliCommand& command, QStringView explanation)
{
    return QStringLiteral("Aufruf: kolvara ") + callOf(command) + u'\n' + explanation.toString();
}

QString overviewLine(const CliCommand& command)
{
    const QString call = QStringLiteral("  ") + callOf(command);
    const QString summary = command.summary.toString();
    if (call.size() <= kCallWidth + 1)
        return call.leftJustified(kCallWidth) + u' ' + summary;
    return call + u'\n' + QString(kCallWidth + 1, u' ') + summary;
}

}  // namespace kolvara
