#include "app/capture/TextImport.h"

#include "app/capture/CaptureHooks.h"
#include "app/capture/CaptureLimit.h"
#include "recognition/ModeDispatch.h"
#include "app/capture/RecognitionRate.h"
#include "settings/SettingsFile.h"
#include "app/capture/UnrecognisedCapture.h"

namespace kolvara {

namespace {

// The text is stored or kept by now: a rate that cannot be counted must not
// make it look lost.
QString countCapture(const SettingsFile& ini, bool recognised)
{
    try {
        updateRecognitionRate(ini, recognised);
    } catch (const FileWriteError& e) {
        return e.message();
    }
    return {};
}

}  // namespace

ImportOutcome importText(const QString& text, const DataFolder& dataFolder, const TGrundeinstellungen& settings,
                         const QString& adrGrpZeichen1, AddressSink& sink, const QDateTime& now)
{
    if (isTooLongForAnAddress(text))
        return ImportOutcome{ImportOutcome::Kind::TooLong, 0, {}, {}};
    TGrundeinstellungen withoutPrompt = settings;
    withoutPrompt.InfoUebernahme = false;
    LineList lines(text);
    TAdresse adresse;
    CaptureHooks hooks(dataFolder, nullptr, sink);
    const QString unrecognisedFolder = unrecognisedCaptureFolder(dataFolder, settings.PathNotDetected);
    const SettingsFile ini = SettingsFile::inFolder(dataFolder);

    ImportOutcome outcome;
    try {
        if (dispatchRecognition(lines, adresse, withoutPrompt, adrGrpZeichen1, hooks).recognised) {
            outcome.kind = ImportOutcome::Kind::Stored;
            outcome.recordNumber = hooks.storedRecordNumber().value_or(0);
            if (!hooks.countedRate())
                outcome.rateFailure = countCapture(ini, true);
            return outcome;
        }
    } catch (const CaptureNotStored& notStored) {
        outcome.kind = ImportOutcome::Kind::NotStored;
        outcome.reason = notStored.reason();
        outcome.unrecognisedFile = writeUnrecognisedCapture(unrecognisedFolder, lines.text(), now);
        return outcome;
    }
    outcome.unrecognisedFile = writeUnrecognisedCapture(unrecognisedFolder, lines.text(), now);
    outcome.rateFailure = countCapture(ini, false);
    return outcome;
}

}  // namespace kolvara
