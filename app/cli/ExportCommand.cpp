/*
 * Runs the export subcommand. It parses the format, column and file arguments, opens the store and
 * streams rows from the database to the file through the shared export writer. Progress goes to
 * standard error for large tables. Parsing comes first, so wrong arguments end with the usage and
 * status 2 without opening the database. Columns given for a format that cannot choose them only
 * earn a notice, and the export goes on.
 */
#include "app/cli/ExportCommand.h"

#include "app/cli/CommandStore.h"
#include "export/DatabaseRowSource.h"
#include "export/FileExport.h"
#include "store/AddressColumns.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace kolvara {

namespace {

// Progress on standard error only where it helps: a large table.
constexpr qint64 kProgressFrom = 5000;

// Without options the defaults are CSV and all columns; columnsGiven tells an explicit --columns
// apart from the default, for the notice in runExportCommand.
struct ExportArguments {
    ExportFormat format = ExportFormat::Csv;
    QList<int> columns = allColumns();
    bool columnsGiven = false;
    QString file;
};

// The column of that name in any letter case ("DatensatzNr"); -1 if none.
int columnNamed(const QString& name)
{
    // Each column name is compared ignoring case, so "datensatznr" finds the same column as the
    // written name.
    for (int c = 0; c < col::Count; ++c) {
        if (name.compare(columnName(c), Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

// The columns in table order, each once; an unknown name or none at all
// gives nullopt.
std::optional<QList<int>> parseColumns(const QString& list, const CommandIo& io)
{
    QList<int> columns;
    // Empty entries from doubled or trailing commas are skipped and names are trimmed, so "A, B,"
    // names two columns.
    for (const QString& name : list.split(u',', Qt::SkipEmptyParts)) {
        const int column = columnNamed(name.trimmed());
        if (column < 0) {
            io.message(QStringLiteral("Unbekannte Spalte \"%1\".").arg(name.trimmed()));
            return std::nullopt;
        }
        if (!columns.contains(column))
            columns << column;
    }
    // A file without columns holds nothing worth writing.
    if (columns.isEmpty()) {
        io.message(QStringLiteral("--columns nennt keine Spalte."));
        return std::nullopt;
    }
    std::sort(columns.begin(), columns.end());
    return columns;
}

std::optional<ExportArguments> parseArguments(const QStringList& args, const CommandIo& io)
{
    ExportArguments parsed;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // An option in last place has no value, so it falls through to the dash check below and is
        // rejected like an unknown option.
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--format" && hasValue) {
            const std::optional<ExportFormat> format = formatFromKey(args[++i]);
            if (!format) {
                io.message(QStringLiteral("Unbekanntes Format \"%1\".").arg(args[i]));
                return std::nullopt;
            }
            parsed.format = *format;
        } else if (arg == u"--columns" && hasValue) {
            const std::optional<QList<int>> columns = parseColumns(args[++i], io);
            if (!columns)
                return std::nullopt;
            parsed.columns = *columns;
            parsed.columnsGiven = true;
        } else if (arg.startsWith(u'-') && arg != u"-") {
            return std::nullopt;
        } else {
            files << arg;
        }
    }
    // Exactly one file is required; none or several end in the usage.
    if (files.size() != 1)
        return std::nullopt;
    // The extension is added after the loop, so a --format given after the file still decides it.
    parsed.file = withDefaultExtension(files.first(), parsed.format);
    return parsed;
}

ExportProgress stderrProgress(const CommandIo& io)
{
    // The lambda captures io by reference, so it is valid only while the command's streams are.
    return [&io](qint64 done, qint64 total) {
        // Progress shows only on a terminal and for 5000 rows or more; each line starts with a
        // carriage return to overwrite the one before, and the final count ends it with a newline.
        if (io.progressShown && total >= kProgressFrom) {
            io.err.write(QStringLiteral("\r%1 von %2 Datensätzen").arg(done).arg(total).toUtf8());
            if (done == total)
                io.err.write("\n");
        }
        return true;
    };
}

}  // namespace

QString exportUsage()
{
    return usageOf(kExportCommand, u"Schreibt die Adressen der Datenbank des Programms in DATEI (Vorgabe: CSV).\n"
                   "Ohne Endung bekommt DATEI die des Formats. --columns wählt die Spalten für CSV\n"
                   "und Excel (in der Reihenfolge der Tabelle); XML und vCard enthalten immer alle.");
}

int runExportCommand(const QStringList& args, const CommandIo& io)
{
    const std::optional<ExportArguments> parsed = parseArguments(args, io);
    if (!parsed) {
        io.message(exportUsage());
        return ExitUsage;
    }
    const ExportFormatInfo& info = formatInfo(parsed->format);
    if (parsed->columnsGiven && !info.choosesColumns)
        io.message(QStringLiteral("Hinweis: %1 enthält immer alle Spalten; --columns bleibt unbeachtet.")
                       .arg(QLatin1StringView(info.caption)));

    const std::unique_ptr<LocalStore> store = openStoreForCommand(io);
    if (!store)
        return ExitFailure;
    ExportRequest request;
    request.format = parsed->format;
    request.path = parsed->file;
    request.columns = parsed->columns;
    // Straight from the database: the rows go to the file one by one.
    const ExportResult result =
        exportToFile(request, DatabaseRowSource(store->database().attachment()), stderrProgress(io));
    // Any outcome other than Written prints the writer's own message and exits with failure.
    if (result.outcome != ExportResult::Outcome::Written) {
        io.message(result.message);
        return ExitFailure;
    }
    io.out.write(QStringLiteral("%1 als %2 in %3 geschrieben.\n")
                     .arg(counted(result.rows, u"Datensatz", u"Datensätze"), QLatin1StringView(info.caption),
                          QDir::toNativeSeparators(request.path))
                     .toUtf8());
    return ExitOk;
}

const CliCommand kExportCommand{u"export", u"[--format csv|xlsx|xml|vcf] [--columns SPALTE,SPALTE,...] DATEI",
                                u"Adressen in eine Datei exportieren", runExportCommand};

}  // namespace kolvara
