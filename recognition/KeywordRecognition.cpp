/*
 * Looks for each of the ten configured keywords in the lines and sends the text left after
 * removing it to that slot's field. A rate computed from the empty results then decides whether
 * the record is stored. fillFromKeywords prepares the lines and fills the record;
 * runKeywordRecognition rates the result against the threshold and passes an accepted record to
 * the hooks.
 */
#include "recognition/KeywordRecognition.h"

#include "recognition/ContactPerson.h"
#include "recognition/TextOps.h"
#include "recognition/TextPreparation.h"
#include "settings/Threshold.h"

namespace kolvara {

using namespace text;

namespace {

// The first line within the original line count that holds the keyword.
QString keywordHit(const LineList& lines, int searchBound, const QString& keyword)
{
    for (int i = 0; i < searchBound; ++i) {
        const QString line = lines.get(i);
        if (positionOf(keyword, line) > 0)
            return line;
    }
    return {};
}

// Hands the remainder of keyword n to its field; returns the value that
// counts as the field's result.
QString assignKeywordResult(int n, const QString& result, TAdresse& adresse)
{
    // Indexed by n - 1. Slots 1, 3 and 7 to 10 write straight into a field, slot 2 is split into
    // salutation, title and name, and slots 4 to 6 are each parsed as a postcode line, with a
    // later successful parse overwriting an earlier one.
    QString TAdresse::*const plainFields[] = {&TAdresse::Firmenbez1, nullptr, &TAdresse::Strasse, nullptr,
                                               nullptr, nullptr, &TAdresse::Telefon, &TAdresse::Fax,
                                               &TAdresse::Email, &TAdresse::Internet};
    if (QString TAdresse::*field = plainFields[n - 1]) {
        adresse.*field = result;
        return result;
    }
    if (n == 2) {
        splitContactText(result, adresse);
        return adresse.Ansprechpartner1;
    }
    // The raw remainder counts as the result even when it does not parse.
    parseKeywordPostcode(result, adresse.plz, adresse.Land, adresse.Ort);
    return result;
}

}  // namespace

bool parseKeywordPostcode(const QString& text, QString& plz, QString& land, QString& ort)
{
    const QString t = trimmed(text);
    if (t.isEmpty())
        return false;
    const DigitCount digits = digitCount(t);
    // The five digits are counted over the whole text, so "D-12345 Ort 7", with six digits, leaves
    // the fields untouched.
    if (digits.count != 5)
        return false;
    const qsizetype p = digits.lastPosition;
    land = trimmed(slice(t, 1, p - 6));
    plz = trimmed(slice(t, p - 4, 6));
    ort = trimmed(sliceFrom(t, p + 2));
    return !land.isEmpty() || !plz.isEmpty() || !ort.isEmpty();
}

std::optional<double> KeywordOutcome::rate() const
{
    if (keywordsSet == 0)
        return std::nullopt;
    return double(keywordsSet - emptyResults) / double(keywordsSet) * 100.0;
}

KeywordOutcome fillFromKeywords(LineList& lines, TAdresse& adresse, const TGrundeinstellungen& settings)
{
    adresse.reset();
    adresse.ZAnzahlGesamt = lines.count();
    separatorSplit(lines, u',');
    lineCleanup(lines);

    KeywordOutcome outcome;
    for (int n = 1; n <= 10; ++n) {
        QString result;
        const QString& keyword = settings.keyword(n);
        if (!keyword.isEmpty()) {
            ++outcome.keywordsSet;
            // ZAnzahlGesamt was counted before separatorSplit, so lines beyond that index are
            // never searched. An unset or absent keyword leaves result empty.
            result = replaceAndTrim(keywordHit(lines, adresse.ZAnzahlGesamt, keyword), keyword);
        }
        if (assignKeywordResult(n, result, adresse).isEmpty())
            ++outcome.emptyResults;
    }
    return outcome;
}

bool runKeywordRecognition(LineList& lines, TAdresse& adresse, const TGrundeinstellungen& settings,
                           RecognitionHooks& hooks)
{
    const KeywordOutcome outcome = fillFromKeywords(lines, adresse, settings);
    const std::optional<double> rate = outcome.rate();
    const std::optional<double> threshold = parseThreshold(settings.Schwelle);
    // The comparison is strict: a rate of 50 against a threshold of 50 does not store. Writing it
    // as a negated comparison also rejects a NaN on either side.
    if (!rate || !threshold || !(*rate > *threshold))
        return false;
    hooks.storeAddress(adresse);
    return true;
}

}  // namespace kolvara
