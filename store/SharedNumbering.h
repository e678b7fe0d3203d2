#pragma once

#include "store/StoreAddress.h"

#include <QString>

#include <optional>

namespace kolvara {

class FirebirdAttachment;
class SettingsFile;

// The generator of a shared database that hands out record numbers.
inline constexpr const char* kRecordNumberGenerator = "KOLVARA_DATENSATZNR";

// Record numbers of a database on a server. Each workstation's own counter
// in Kolvara.ini would give the same numbers on every workstation, so the
// numbers come from a generator of the database, which hands each out once
// whoever asks. The generator is created on first use and never gives a
// number at or below the highest one stored or the workstation's counter
// (numbers typed there, rows of the time before the database was shared).
// DatensatzNr follows the last number this workstation handed out.
class SharedNumbering {
public:
    // The next number; throws StoreError with a German reason (no number is
    // then used) or SettingsWriteError.
    // What alongside adds goes into the write of DatensatzNr.
    int take(FirebirdAttachment& attachment, const SettingsFile& settings, const WrittenWithNumber& alongside = {});
    // After attaching anew: the generator and the stored numbers are looked
    // at again on the next take().
    void forget() { m_ready = false; }
    // How many numbers take() handed out so far.
    int taken() const { return m_taken; }
    // The last number take() handed out was not stored after all (the
    // server went away before the row was written): the next take() hands
    // it out again, unless a row holds it by then (the row was written, only
    // the answer was lost), so that a failure uses up no number.
    void giveBackLast() { m_givenBack = m_last; }

private:
    void prepare(FirebirdAttachment& attachment);
    int nextNumber(FirebirdAttachment& attachment, int counter);

    bool m_ready = false;
    int m_highestStored = 0;
    int m_taken = 0;
    int m_last = 0;
    std::optional<int> m_givenBack;
};

// A number typed as the last one given out: refused with a German reason
// when it is below the highest stored; else numbering goes on after it for
// every workstation. Empty on success.
QString moveSharedNumbering(FirebirdAttachment& attachment, int last);

}  // namespace kolvara
