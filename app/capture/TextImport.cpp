/*
 * Runs one saved text through recognition without windows: recogniseForImport decides Stored,
 * NotRecognised, NotStored or TooLong and keeps the text as a file where needed, importText wraps
 * it with hooks that have no view and then counts the outcome, and countInRate does the counting
 * for callers that handle many texts.
 */
#include "app/capture/TextImport.h"

#include "app/capture/CaptureHooks.h"
#include "app/capture/CaptureLimit.h"
#include "recognition/ModeDispatch.h"
#include "app/capture/RecognitionRate.h"
#include "settings/SettingsFile.h"
#include "app/capture/UnrecognisedCapture.h"

namespace kolvara {

ImportOutcome tooLongOutcome()
{
    ImportOutcome outcome;
    outcome.kind = ImportOutcome::Kind::TooLong;
    return outcome;
}

ImportOutcome recogniseForImport(const QString& text, const DataFolder& dataFolder, const TGrundeinstellungen& settings,
                                 const QString& adrGrpZeichen1, CaptureHooks& hooks, const QDateTime& now)
{
    // Too long: no file is written and nothing is counted.
    if (isTooLongForAnAddress(text))
        return tooLongOutcome();
    // Switched off on a copy, so the caller's settings stay as they are and no info prompt is
    // wanted.
    TGrundeinstellungen withoutPrompt = settings;
    withoutPrompt.InfoUebernahme = false;
    LineList lines(text);
    TAdresse adresse;
    const QString unrecognisedFolder = unrecognisedCaptureFolder(dataFolder, settings.PathNotDetected);

    ImportOutcome outcome;
    try {
        if (dispatchRecognition(lines, adresse, withoutPrompt, adrGrpZeichen1, hooks).recognised) {
            outcome.kind = ImportOutcome::Kind::Stored;
            // 0 when the hooks recorded no record number.
            outcome.recordNumber = hooks.storedRecordNumber().value_or(0);
            outcome.preparedText = lines.text();
            return outcome;
        }
    } catch (const CaptureNotStored& notStored) {
        outcome.kind = ImportOutcome::Kind::NotStored;
        outcome.reason = notStored.reason();
        // Kept as recognition left the lines; a failure to write throws out of this function.
        outcome.unrecognisedFile = writeUnrecognisedCapture(unrecognisedFolder, lines.text(), now);
        return outcome;
    }
    // Not recognised: the outcome keeps its default kind NotRecognised.
    outcome.unrecognisedFile = writeUnrecognisedCapture(unrecognisedFolder, lines.text(), now);
    return outcome;
}

ImportOutcome importText(const QString& text, const DataFolder& dataFolder, const TGrundeinstellungen& settings,
                         const QString& adrGrpZeichen1, AddressSink& sink, const QDateTime& now)
{
    CaptureHooks hooks(dataFolder, nullptr, sink);
    ImportOutcome outcome = recogniseForImport(text, dataFolder, settings, adrGrpZeichen1, hooks, now);
    // Skipped when the sink counted the capture already while storing, so it is not counted twice.
    if (!hooks.countedRate())
        countInRate(dataFolder, outcome);
    return outcome;
}

void countInRate(const DataFolder& dataFolder, ImportOutcome& outcome)
{
    // NotStored and TooLong outcomes are never counted; Stored counts as recognised.
    if (outcome.kind != ImportOutcome::Kind::Stored && outcome.kind != ImportOutcome::Kind::NotRecognised)
        return;
    try {
        updateRecognitionRate(SettingsFile::inFolder(dataFolder), outcome.kind == ImportOutcome::Kind::Stored);
    } catch (const FileWriteError& e) {
        // The text is stored or kept by now: a rate that cannot be counted
        // must not make it look lost.
        outcome.rateFailure = e.message();
    }
}

}  // namespace kolvara
