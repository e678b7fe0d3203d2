#pragma once

#include "recognition/LineList.h"
#include "recognition/RecognitionHooks.h"
#include "recognition/TAdresse.h"
#include "settings/TGrundeinstellungen.h"

namespace kolvara {

enum class RecognitionMode { None, Standard, Keyword, Extended };

struct DispatchResult {
    bool recognised = false;
    // The last mode that ran: its result is the outcome.
    RecognitionMode mode = RecognitionMode::None;
};

// Extended recognition first when Modus3 is on, on the lines as they came; a
// capture it finds to be a list of firms or an address abroad stays
// unrecognised. When it is not confident, standard recognition when Modus1 is on, then
// keyword recognition when Modus2 is on and standard recognition did not
// accept the capture (it then works on the lines as standard recognition left
// them).
DispatchResult dispatchRecognition(LineList& lines, TAdresse& adresse, const TGrundeinstellungen& settings,
                                   const QString& adrGrpZeichen1, RecognitionHooks& hooks);

}  // namespace kolvara
