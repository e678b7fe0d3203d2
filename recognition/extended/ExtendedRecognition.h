#pragma once

#include "recognition/LineList.h"
#include "recognition/RecognitionHooks.h"
#include "recognition/StandardRecognition.h"
#include "recognition/TAdresse.h"
#include "recognition/extended/FieldAssignment.h"

namespace kolvara {

// Fills the address record from the capture as it came, without storing:
// the verdict tells whether the record is confident enough to keep.
extended::Verdict recogniseExtended(const LineList& lines, TAdresse& adresse);

enum class ExtendedOutcome {
    Accepted,      // stored
    NotConfident,  // the other modes may try
    NotAnAddress,  // plainly a list of firms or an address abroad: no other mode should store it
};

// One run of extended recognition: classifies the lines and pieces of the
// capture, assigns the fields and, when confident, stores the address like
// standard recognition does (same info prompt, same storing). The line list
// is left as it came, so the other modes can take their turn when this one
// is not confident.
ExtendedOutcome runExtendedRecognition(const LineList& lines, TAdresse& adresse, const StandardRecognitionInput& input,
                            RecognitionHooks& hooks);

}  // namespace kolvara
