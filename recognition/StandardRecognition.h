#pragma once

#include "recognition/LineList.h"
#include "recognition/RecognitionHooks.h"
#include "recognition/TAdresse.h"

namespace kolvara {

struct StandardRecognitionInput {
    // Mark for the capture series (group mark 1), as the user set it.
    QString adrGrpZeichen1;
    // Ask the user for an info text after a recognised capture.
    bool infoUebernahme = false;
};

// Text prepared the way the field recognisers expect it: the whole-text
// removals, separator splits, cleanup and company facts.
void prepareForStandardRecognition(LineList& lines, TAdresse& adresse);

// The company-line rule: 1 to 3 lines above the street (or above a contact
// line directly above it). Fills the company lines and returns whether it held.
bool applyCompanyLineRule(const LineList& lines, TAdresse& adresse);

// One run of standard recognition on the working line list. Returns true
// when the capture was recognised and handed to storing.
bool runStandardRecognition(LineList& lines, TAdresse& adresse, const StandardRecognitionInput& input,
                            RecognitionHooks& hooks);

}  // namespace kolvara
