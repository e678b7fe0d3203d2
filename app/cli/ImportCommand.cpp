/*
 * Runs the import subcommand. Each named file is read as text and handed to an ImportGroup, which
 * recognises it and stores recognised addresses in batches. The lines for each file and the totals
 * are printed as each batch is stored. A batch is stored when the group is due, before a file that
 * may block is read, and once at the end. Unreadable and partly read files are queued as plain
 * reports, so their lines keep the order of the files.
 */
#include "app/cli/ImportCommand.h"

#include "app/cli/CommandStore.h"
#include "app/cli/ImportGroup.h"
#include "app/capture/CaptureLimit.h"
#include "app/cli/ReadFailure.h"
#include "settings/SettingsLoad.h"
#include "platform/TextDecoding.h"

#include <QFileInfo>

namespace kolvara {

namespace {

// Progress on standard error only where it helps: more than a few files.
constexpr int progressFrom = 20;

// The totals are filled only when a group is stored and its reports run, so they are read after
// the final storeGroup.
struct ImportTotals {
    int stored = 0;
    int notRecognised = 0;
    int failed = 0;
    int notCounted = 0;  // in the recognition rate: the settings file could not be written
};

QString describe(const ImportOutcome& outcome)
{
    if (!outcome.rateFailure.isEmpty()) {
        // A rate failure is described by describing the outcome without it and then appending the
        // reason, so the line still says what became of the text.
        ImportOutcome counted = outcome;
        counted.rateFailure.clear();
        return describe(counted) + QStringLiteral("; nicht in der Erkennungsrate gezählt: ") + outcome.rateFailure;
    }
    switch (outcome.kind) {
    case ImportOutcome::Kind::Stored:
        return QStringLiteral("gespeichert als Datensatz %1").arg(outcome.recordNumber);
    case ImportOutcome::Kind::NotRecognised:
        return QStringLiteral("nicht erkannt, abgelegt in %1").arg(outcome.unrecognisedFile);
    case ImportOutcome::Kind::NotStored:
        return QStringLiteral("nicht gespeichert (%1), abgelegt in %2").arg(outcome.reason, outcome.unrecognisedFile);
    case ImportOutcome::Kind::TooLong:
        return QStringLiteral("%1, nicht erfasst; die Datei bleibt, wie sie ist").arg(tooLongForAnAddress());
    }
    return {};
}

void count(const ImportOutcome& outcome, ImportTotals& totals)
{
    // A rate failure is counted in addition to the outcome, so one file can count both as stored
    // and as not counted.
    if (!outcome.rateFailure.isEmpty())
        ++totals.notCounted;
    if (outcome.kind == ImportOutcome::Kind::Stored)
        ++totals.stored;
    else if (outcome.kind == ImportOutcome::Kind::NotRecognised || outcome.kind == ImportOutcome::Kind::TooLong)
        ++totals.notRecognised;
    else
        ++totals.failed;
}

void printLine(const CommandIo& io, const QString& file, const QString& text)
{
    io.out.write((file + QStringLiteral(": ") + text + u'\n').toUtf8());
}

// The lines of a stored group go out at once: a line on the screen means the
// row is in the database, even if the program is stopped right after.
void storeGroup(ImportGroup& group, const CommandIo& io)
{
    group.store();
    // Only a QFileDevice is flushed; buffers used in place of the streams need no flush.
    if (auto* f = qobject_cast<QFileDevice*>(&io.out))
        f->flush();
}

// Reading a pipe or a device may wait for its writer: what is done is
// reported first.
bool mayWait(const QString& file)
{
    const QFileInfo info(file);
    return info.exists() && !info.isFile();
}

}  // namespace

QString importUsage()
{
    return usageOf(kImportCommand, u"Erfasst jede DATEI wie eine kopierte Adresse und speichert erkannte Adressen\n"
                   "in der Datenbank des Programms; nicht erkannte Texte kommen in den Ordner\n"
                   "für nicht erkannte Adressen.");
}

int runImportCommand(const QStringList& args, const CommandIo& io)
{
    QStringList files;
    bool onlyFiles = false;
    for (const QString& arg : args) {
        // After --, every argument is a file even if it starts with a dash; before it, any dash
        // argument, including a lone -, gives the usage.
        if (!onlyFiles && arg == u"--") {
            onlyFiles = true;
        } else if (!onlyFiles && arg.startsWith(u'-')) {
            io.message(importUsage());
            return ExitUsage;
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        io.message(importUsage());
        return ExitUsage;
    }

    const std::unique_ptr<LocalStore> store = openStoreForCommand(io);
    if (!store)
        return ExitFailure;
    const LoadedSettings loaded = loadSettings(store->settingsFile());
    TGrundeinstellungen settings = loaded.record;
    ImportGroup group(*store, settings, loaded.adrGrpZeichen1);

    ImportTotals totals;
    int unreadable = 0;
    // Progress appears only on a terminal and for more than 20 files; the counter shows the file
    // being started, counting from 1.
    const bool showProgress = io.progressShown && files.size() > progressFrom;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        if (showProgress)
            io.err.write(QStringLiteral("\r%1 von %2 Dateien").arg(i + 1).arg(files.size()).toUtf8());
        // Storing before a file that may wait reports the finished files first; the due check caps
        // a group by its size or its age.
        if (group.due() || mayWait(file))
            storeGroup(group, io);
        QString error;
        const std::optional<DecodedText> text = readTextFile(file, &error, kMaxCaptureFileBytes);
        if (!text) {
            // The failure is queued in the group so its line prints in file order; file and reason
            // are captured by value because the report runs later, at the store.
            group.addReport([&io, &unreadable, file, reason = readFailureReason(file, error)] {
                ++unreadable;
                printLine(io, file, QStringLiteral("konnte nicht gelesen werden: %1").arg(reason));
            });
            continue;
        }
        // The references to totals and io stay valid because every report runs inside this
        // function, at a storeGroup call.
        const auto report = [&io, &totals, file](const ImportResult& result) {
            if (!result.failure.isEmpty()) {
                ++totals.failed;
                printLine(io, file, QStringLiteral("Fehler: %1").arg(result.failure));
                return;
            }
            count(result.outcome, totals);
            printLine(io, file, describe(result.outcome));
        };
        if (text->complete)
            group.add(text->text, QDateTime::currentDateTime(), report);
        else
            group.addReport([report] { report(ImportResult{tooLongOutcome(), {}}); });
    }
    storeGroup(group, io);
    if (showProgress)
        io.err.write("\n");
    store->close();
    io.out.write(QStringLiteral("%1: %2 gespeichert, %3 nicht erkannt, %4 nicht gelesen, %5 Fehler\n")
                     .arg(counted(files.size(), u"Datei", u"Dateien")).arg(totals.stored).arg(totals.notRecognised).arg(unreadable)
                     .arg(totals.failed).toUtf8());
    // A text that is only not recognised does not fail the run; unreadable files, errors and rate
    // failures do.
    return (unreadable > 0 || totals.failed > 0 || totals.notCounted > 0) ? ExitFailure : ExitOk;
}

const CliCommand kImportCommand{u"import", u"DATEI ...",
                                u"gespeicherte Texte erfassen und speichern", runImportCommand};

}  // namespace kolvara
