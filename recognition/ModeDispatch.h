#pragma once

#include "recognition/LineList.h"
#include "recognition/RecognitionHooks.h"
#include "recognition/TAdresse.h"
#include "settings/TGrundeinstellungen.h"

namespace kolvara {

enum class RecognitionMode { None, Standard, Keyword };

struct DispatchResult {
    bool recognised = false;
    // The last mode that ran: its result is the outcome.
    RecognitionMode mode = RecognitionMode::None;
};

// Standard recognition when Modus1 is on; keyword recognition when Modus2 is
// on and standard recognition did not accept the capture (it then works on
// the lines as standard recognition left them).
DispatchResult dispatchRecognition(LineList& lines, TAdresse& adresse, const TGrundeinstellungen& settings,
                                   const QString& adrGrpZeichen1, RecognitionHooks& hooks);

}  // namespace kolvara
