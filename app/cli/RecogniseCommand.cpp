/*
 * Runs `kolvara recognise`: parses the arguments into a settings path and a list of sources,
 * checks a named settings file before any source is read, builds the recognition settings once,
 * then reads, recognises and prints each source in turn. Each readable source yields one JSON line
 * on standard output, even when its text is too long to recognise. An unreadable source gets only
 * a message and turns the exit status into failure, while the remaining sources still run.
 */
#include "app/cli/RecogniseCommand.h"

#include "app/capture/CaptureLimit.h"
#include "recognition/ModeDispatch.h"
#include "app/cli/ReadFailure.h"
#include "app/cli/RecognitionJson.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLoad.h"
#include "platform/TextDecoding.h"

#include <QFileInfo>

#include <optional>

namespace kolvara {

namespace {

struct RecogniseOptions {
    std::optional<QString> settingsPath;
    QStringList sources;
};

// Anything not starting with '-', a lone '-' and everything after '--' is a source. --settings is
// taken once, as a separate argument or as --settings=PATH; a second one, a trailing --settings
// without a value or any other option fails the whole parse, which the caller turns into the usage
// text. No source at all means standard input.
std::optional<RecogniseOptions> parseOptions(const QStringList& args)
{
    RecogniseOptions options;
    bool onlyFiles = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (onlyFiles || arg == u"-" || !arg.startsWith(u'-')) {
            options.sources.append(arg);
        } else if (arg == u"--") {
            onlyFiles = true;
        } else if (arg == u"--settings" && i + 1 < args.size() && !options.settingsPath) {
            options.settingsPath = args[++i];
        } else if (arg.startsWith(u"--settings=") && !options.settingsPath) {
            // 11 is the length of "--settings=", so "--settings=a.ini" gives "a.ini".
            options.settingsPath = arg.sliced(11);
        } else {
            return std::nullopt;
        }
    }
    if (options.sources.isEmpty())
        options.sources.append(QStringLiteral("-"));
    return options;
}

struct RecogniseSettings {
    TGrundeinstellungen record;
    QString adrGrpZeichen1;
};

// Without a settings file the command behaves like a fresh installation
// with standard recognition on.
RecogniseSettings settingsFor(const std::optional<QString>& path)
{
    RecogniseSettings settings;
    if (!path) {
        settings.record.Modus1 = true;
        return settings;
    }
    const LoadedSettings loaded = loadSettings(SettingsFile(*path));
    settings.record = loaded.record;
    // Nobody is asked anything here: the company facts stay in Info.
    settings.record.InfoUebernahme = false;
    settings.adrGrpZeichen1 = loaded.adrGrpZeichen1;
    return settings;
}

// Reading stops at the limit, so an endless input (a device) costs little.
std::optional<DecodedText> readSource(const QString& source, const CommandIo& io, QString* error)
{
    if (source == u"-") {
        QByteArray bytes = readAtMost(io.in, kMaxCaptureFileBytes);
        // A result longer than the limit marks the input incomplete; it is cut back to the limit
        // before decoding, and the caller then skips recognition for it.
        const bool complete = bytes.size() <= kMaxCaptureFileBytes;
        bytes.truncate(kMaxCaptureFileBytes);
        DecodedText decoded = decodeText(bytes);
        decoded.complete = complete;
        return decoded;
    }
    std::optional<DecodedText> decoded = readTextFile(source, error, kMaxCaptureFileBytes);
    // The system error is replaced by a plainer reason when the file is missing, is a folder or is
    // not readable.
    if (!decoded)
        *error = readFailureReason(source, *error);
    return decoded;
}

}  // namespace

QString recogniseUsage()
{
    return usageOf(kRecogniseCommand, u"Erkennt die Adresse in jeder DATEI (ohne DATEI oder mit \"-\": Standardeingabe)\n"
                   "und gibt je Eingabe eine JSON-Zeile aus. Es wird nichts gespeichert.");
}

int runRecogniseCommand(const QStringList& args, const CommandIo& io)
{
    const std::optional<RecogniseOptions> options = parseOptions(args);
    if (!options) {
        io.message(recogniseUsage());
        return ExitUsage;
    }
    // A named settings file must exist and report no problem; otherwise the command stops with the
    // usage text before any source is read.
    if (options->settingsPath) {
        const SettingsFile named(*options->settingsPath);
        const QString problem = QFileInfo::exists(named.path())
            ? named.problem()
            : QStringLiteral("Die Einstellungsdatei %1 gibt es nicht.").arg(named.path());
        if (!problem.isEmpty()) {
            io.message(problem);
            io.message(recogniseUsage());
            return ExitUsage;
        }
    }
    const RecogniseSettings settings = settingsFor(options->settingsPath);

    int status = ExitOk;
    SilentHooks hooks;
    for (const QString& source : options->sources) {
        QString error;
        const std::optional<DecodedText> text = readSource(source, io, &error);
        if (!text) {
            io.message(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden: %2").arg(source, error));
            status = ExitFailure;
            continue;
        }
        TAdresse adresse;
        // A text that is cut short or too long still gets its JSON line, with an empty dispatch
        // result, no lines and the untouched record, so the output keeps one line per readable
        // source.
        if (!text->complete || isTooLongForAnAddress(text->text)) {
            io.message(QStringLiteral("Der Text aus \"%1\" ist %2; er wird nicht erkannt.").arg(source, tooLongForAnAddress()));
            io.out.write(recognitionJsonLine(source, DispatchResult{}, LineList(), adresse));
            continue;
        }
        LineList lines(text->text);
        const DispatchResult result = dispatchRecognition(lines, adresse, settings.record,
                                                          settings.adrGrpZeichen1, hooks);
        io.out.write(recognitionJsonLine(source, result, lines, adresse));
    }
    // Failure if any source could not be read, although every later source was still processed.
    return status;
}

const CliCommand kRecogniseCommand{u"recognise", u"[--settings INI_DATEI] [DATEI ...]",
                                   u"Adressen erkennen, ohne zu speichern", runRecogniseCommand};

}  // namespace kolvara
