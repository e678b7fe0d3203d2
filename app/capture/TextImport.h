#pragma once

#include "app/capture/CapturePorts.h"
#include "platform/DataFolder.h"
#include "recognition/TAdresse.h"
#include "settings/TGrundeinstellungen.h"

#include <QDateTime>
#include <QString>

namespace kolvara {

struct ImportOutcome {
    // TooLong: not run through recognition (see CaptureLimit.h); the saved
    // text stays where it is.
    enum class Kind { Stored, NotRecognised, NotStored, TooLong } kind = Kind::NotRecognised;
    int recordNumber = 0;        // Stored
    QString unrecognisedFile;    // NotRecognised, NotStored
    QString reason;              // NotStored
    // Stored or NotRecognised, but the recognition rate could not count it
    // (the settings file could not be written): why, in German.
    QString rateFailure;
};

// One saved text through what a capture does with it: mode dispatch,
// storing, the recognition rate, the unrecognised-capture file; but no
// windows, sounds or info prompt. Throws for failures worth stopping for
// (settings file or folder not writable, database errors).
ImportOutcome importText(const QString& text, const DataFolder& dataFolder, const TGrundeinstellungen& settings,
                         const QString& adrGrpZeichen1, AddressSink& sink, const QDateTime& now);

}  // namespace kolvara
