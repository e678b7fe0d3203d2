#include "recognition/extended/ExtendedRecognition.h"

#include "recognition/TextPreparation.h"
#include "recognition/extended/Segmenter.h"

#include <utility>

namespace kolvara {

extended::Verdict recogniseExtended(const LineList& lines, TAdresse& adresse)
{
    adresse.reset();
    adresse.ZAnzahlGesamt = lines.count();
    // The pieces' room is kept from one capture to the next, as every capture needs it.
    thread_local extended::Pieces pieces;
    extended::splitIntoPieces(lines, pieces);
    const extended::Verdict verdict = extended::assignFields(pieces, adresse);
    // The room of an unusually long capture is given back, not kept.
    if (pieces.capacity() > 512)
        extended::Pieces().swap(pieces);
    if (verdict == extended::Verdict::Accepted) {
        // Info may already hold a firm's name too long for its columns; the facts follow it.
        const QString wholeName = std::exchange(adresse.Info, QString());
        collectCompanyFacts(lines, adresse);
        if (!wholeName.isEmpty())
            adresse.Info = adresse.Info.isEmpty() ? wholeName : wholeName + u'\n' + adresse.Info;
    }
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
    if (input.infoUebernahme) {
        // A firm's name cut to fit its columns is already kept whole in Info.
        const QString asked = hooks.askInfo();
        const bool nameCut = !adresse.FirmenBez3.isEmpty() && adresse.Info.startsWith(adresse.Firmenbez1 + u' ');
        adresse.Info = nameCut ? adresse.Info.first(adresse.Info.indexOf(u'\n') < 0 ? adresse.Info.size()
                                                                                  : adresse.Info.indexOf(u'\n'))
                + u'\n' + asked
                               : asked;
    }
    hooks.storeAddress(adresse);
    return ExtendedOutcome::Accepted;
}

}  // namespace kolvara
