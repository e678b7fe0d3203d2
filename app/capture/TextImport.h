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
    // Stored, from recogniseForImport(): the text as recognition left it,
    // to be kept as a file should the row not go into the table after all.
    QString preparedText;
};

class CaptureHooks;

// The outcome of a text too long for an address.
ImportOutcome tooLongOutcome();

// One saved text through recognition into the hooks' sink: an address
// handed to the sink is Stored (numbered as the sink numbered it), one the
// sink refused and a text not recognised are kept as files. Nothing is
// counted in the recognition rate: that is the caller's, who may count many
// texts in one write.
ImportOutcome recogniseForImport(const QString& text, const DataFolder& dataFolder, const TGrundeinstellungen& settings,
                                 const QString& adrGrpZeichen1, CaptureHooks& hooks, const QDateTime& now);

// One saved text through what a capture does with it: mode dispatch,
// storing, the recognition rate, the unrecognised-capture file; but no
// windows, sounds or info prompt. Throws for failures worth stopping for
// (settings file or folder not writable, database errors).
ImportOutcome importText(const QString& text, const DataFolder& dataFolder, const TGrundeinstellungen& settings,
                         const QString& adrGrpZeichen1, AddressSink& sink, const QDateTime& now);

// Counts a Stored or NotRecognised outcome in the recognition rate, one write
// of the settings file; a failure to write becomes the outcome's rateFailure.
void countInRate(const DataFolder& dataFolder, ImportOutcome& outcome);

}  // namespace kolvara
