#include "recognition/extended/ExtendedRecognition.h"

#include "recognition/TextPreparation.h"
#include "recognition/extended/Segmenter.h"

namespace kolvara {

extended::Verdict recogniseExtended(const LineList& lines, TAdresse& adresse)
{
    adresse.reset();
    adresse.ZAnzahlGesamt = lines.count();
    const extended::Verdict verdict = extended::assignFields(extended::splitIntoPieces(lines), adresse);
    if (verdict == extended::Verdict::Accepted)
        collectCompanyFacts(lines, adresse);
    return verdict;
}

ExtendedOutcome runExtendedRecognition(const LineList& lines, TAdresse& adresse,
                                       const StandardRecognitionInput& input, RecognitionHooks& hooks)
{
    using extended::Verdict;
    const Verdict verdict = recogniseExtended(lines, adresse);
    if (verdict == Verdict::SeveralAddresses || verdict == Verdict::OutsideRegion)
        return ExtendedOutcome::NotAnAddress;
    if (verdict != Verdict::Accepted)
        return ExtendedOutcome::NotConfident;
    adresse.AdrGrpzeichen1 = input.adrGrpZeichen1;
    hooks.saveLastAddress(lines);
    if (input.infoUebernahme)
        adresse.Info = hooks.askInfo();
    hooks.storeAddress(adresse);
    return ExtendedOutcome::Accepted;
}

}  // namespace kolvara
