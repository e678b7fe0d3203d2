#pragma once

#include "store/NumberClaims.h"
#include "store/StoreAddress.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace kolvara {

class FirebirdAttachment;
class SettingsFile;

// The generator of a shared database that hands out record numbers.
inline constexpr const char* kRecordNumberGenerator = "KOLVARA_DATENSATZNR";
// The generator that holds the last number typed as the last one given out:
// the numbers it skipped were never handed out and are not filled in.
inline constexpr const char* kTypedNumberMark = "KOLVARA_DATENSATZNR_GETIPPT";

// Record numbers of a database on a server. Each workstation's own counter
// in Kolvara.ini would give the same numbers on every workstation, so the
// numbers come from a generator of the database, which hands each out once
// whoever asks, each claimed for its capture (NumberClaim). The generator
// and the claims are created on first use; no number is at or below the
// highest one stored or claimed or the workstation's counter (numbers typed
// there, rows of the time before the database was shared).
// DatensatzNr follows the last number this workstation handed out.
class SharedNumbering {
public:
    SharedNumbering();
    ~SharedNumbering();

    // The next number, claimed for capture (a new identity when empty); asked
    // again for the same capture, the same number. Throws StoreError with a
    // German reason or SettingsWriteError.
    // What alongside adds goes into the write of DatensatzNr.
    int take(FirebirdAttachment& attachment, const SettingsFile& settings, const WrittenWithNumber& alongside = {},
             const CaptureId& capture = {});
    // A number for each capture, as take() gives it, all claimed in one
    // transaction on the server (all or none), and DatensatzNr written once,
    // at the last of them. Throws as take(), and then none was handed out;
    // claims whose answer was lost are found again by their captures.
    std::vector<int> takeTogether(FirebirdAttachment& attachment, const SettingsFile& settings,
                                  const std::vector<CaptureId>& captures, const WrittenWithNumber& alongside = {});
    // After attaching anew: the generator and the stored numbers are looked
    // at again on the next take().
    void forget();
    // How many numbers take() handed out so far.
    int taken() const { return m_taken; }
    // The capture was not stored after all (the database refused it, the
    // server went away): a later take() hands its number out again, unless a
    // row holds it by then (the row was written, only the answer was lost),
    // so that a failure uses up no number. Several are taken up in turn.
    void giveBack(const CaptureId& capture);

private:
    void prepare(FirebirdAttachment& attachment);

    bool m_ready = false;
    int m_highestStored = 0;
    int m_taken = 0;
    std::deque<CaptureId> m_givenBack;
    // The highest number known handed out before the next request, and
    // how many claims of failed requests may have been cut off on the server
    // after the generator's step (those numbers are then found as gaps above
    // it, by as many of the next claims).
    std::optional<int> m_knownBefore;
    int m_claimsMayBeLost = 0;
    std::unique_ptr<NumberClaim> m_claim;
};

// Creates the generators and the claims table of a shared database unless
// present. Throws FirebirdError.
void ensureSharedNumbering(FirebirdAttachment& attachment);

// A number typed as the last one given out: refused with a German reason
// when it is below the highest stored; else numbering goes on after it for
// every workstation. Empty on success.
QString moveSharedNumbering(FirebirdAttachment& attachment, int last);

}  // namespace kolvara
