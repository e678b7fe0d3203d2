#include "app/cli/CliCommand.h"

namespace kolvara {

namespace {

QString callOf(const CliCommand& command)
{
    return command.name.toString() + u' ' + command.arguments.toString();
}

// Where the summaries of the overview begin.
constexpr qsizetype kSummaryColumn = 49;

}  // namespace

QString usageOf(const CliCommand& command, QStringView explanation)
{
    return QStringLiteral("Aufruf: kolvara ") + callOf(command) + u'\n' + explanation.toString();
}

QString overviewLine(const CliCommand& command)
{
    const QString call = QStringLiteral("  ") + callOf(command);
    const QString summary = command.summary.toString();
    if (call.size() < kSummaryColumn)
        return call.leftJustified(kSummaryColumn) + summary;
    return call + u'\n' + QString(kSummaryColumn, u' ') + summary;
}

}  // namespace kolvara
