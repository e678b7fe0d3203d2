/*
 * Runs the enabled recognition modes on one capture in a fixed order and reports which mode ran
 * last and whether it accepted.
 */
#include "recognition/ModeDispatch.h"

#include "recognition/KeywordRecognition.h"
#include "recognition/StandardRecognition.h"
#include "recognition/extended/ExtendedRecognition.h"

namespace kolvara {

DispatchResult dispatchRecognition(LineList& lines, TAdresse& adresse, const TGrundeinstellungen& settings,
                                   const QString& adrGrpZeichen1, RecognitionHooks& hooks)
{
    DispatchResult result;
    if (settings.Modus3) {
        result.mode = RecognitionMode::Extended;
        const ExtendedOutcome outcome =
            runExtendedRecognition(lines, adresse, {adrGrpZeichen1, settings.InfoUebernahme}, hooks);
        result.recognised = outcome == ExtendedOutcome::Accepted;
        // Any outcome other than NotConfident ends the dispatch, accepted or not, so standard and
        // keyword recognition never see the capture. After NotConfident, recognised is false, so
        // keyword recognition can still run even with Modus1 off.
        if (outcome != ExtendedOutcome::NotConfident)
            return result;
    }
    if (settings.Modus1) {
        result.mode = RecognitionMode::Standard;
        result.recognised = runStandardRecognition(lines, adresse, {adrGrpZeichen1, settings.InfoUebernahme}, hooks);
    }
    if (!result.recognised && settings.Modus2) {
        result.mode = RecognitionMode::Keyword;
        result.recognised = runKeywordRecognition(lines, adresse, settings, hooks);
    }
    return result;
}

}  // namespace kolvara
