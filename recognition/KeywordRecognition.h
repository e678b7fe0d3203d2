#pragma once

#include "recognition/LineList.h"
#include "recognition/RecognitionHooks.h"
#include "recognition/TAdresse.h"
#include "settings/TGrundeinstellungen.h"

#include <optional>

namespace kolvara {

// Reads "PLZ Ort" with an optional country prefix from a keyword remainder;
// only a text with exactly five digits changes the fields. Returns true when
// it parsed the text and one of the fields came out non-empty.
bool parseKeywordPostcode(const QString& text, QString& plz, QString& land, QString& ort);

struct KeywordOutcome {
    int keywordsSet = 0;
    int emptyResults = 0;
    // Percentage of set keywords that gave a value; none when no keyword is set.
    std::optional<double> rate() const;
};

// Fills the address record from the keyword lines (no storing, no judging).
KeywordOutcome fillFromKeywords(LineList& lines, TAdresse& adresse, const TGrundeinstellungen& settings);

// One run of keyword recognition: fills the record, and stores it when the
// keyword rate is strictly above the threshold `Schwelle`. A threshold that
// is not a number, or no keyword set, never accepts.
bool runKeywordRecognition(LineList& lines, TAdresse& adresse, const TGrundeinstellungen& settings,
                           RecognitionHooks& hooks);

}  // namespace kolvara
