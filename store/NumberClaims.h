#pragma once

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace kolvara {

class FirebirdAttachment;
class FirebirdStatement;

// The table of a shared database that records, for every record number the
// generator hands out, the capture it was handed out for.
inline constexpr const char* kNumberClaimTable = "KOLVARA_ERFASSUNG";

// A capture's own identity, made by the workstation before its first try
// and kept for its retries: a new attachment can then ask what became of
// a capture whose answer the server never sent.
using CaptureId = QByteArray;
CaptureId newCaptureId();

// Creates the table on first use; several workstations at once are allowed
// for. Throws FirebirdError.
void ensureNumberClaims(FirebirdAttachment& attachment);
// The highest number claimed, 0 for none. Throws FirebirdError.
int highestClaimed(FirebirdAttachment& attachment);
// The number claimed for the capture when a row of the address table holds
// it (the capture is stored); nothing when it is not. Throws FirebirdError.
std::optional<int> storedNumberOf(FirebirdAttachment& attachment, const CaptureId& capture);

// What a group of captures asks of NumberClaim::claimTogether(): a number
// for each capture, above floor; the captures given back go to the first
// requests in turn; the first fillingGaps requests fill gaps above
// gapsAbove.
struct ClaimRequests {
    std::vector<CaptureId> captures;
    int floor = 0;
    std::vector<CaptureId> givenBack;
    int fillingGaps = 0;
    std::optional<int> gapsAbove;
};

// What a request got: its number, and whether its givenBack was settled
// (its number moved over, or it had none to give). A capture that held a
// claim already takes its own number without looking at givenBack, which
// then waits for the next request.
struct ClaimAnswer {
    int number = 0;
    bool givenBackSettled = false;
};

// Hands out record numbers, each claimed for its capture in the same request
// to the server that counts it off the generator: the claim is committed on
// the server before the answer leaves, so a number whose answer is lost is
// found again by its capture and never skipped. Workstations claim distinct
// numbers and so never wait for each other.
class NumberClaim {
public:
    explicit NumberClaim(FirebirdAttachment& attachment);
    ~NumberClaim();

    // The numbers claimed for the captures, in one transaction with one
    // commit: all of them are claimed, or (on an error) none. Per request
    // the number claimed for its capture: the one it holds already (a
    // retry), or the number of the capture given back to it when that one
    // was not stored (its number moves over), or when it fills gaps the
    // lowest number above gapsAbove and the gaps filled before it (and
    // above the last typed one) that the generator handed out and nobody
    // claimed, or the generator's next above floor. Throws FirebirdError.
    std::vector<ClaimAnswer> claimTogether(const ClaimRequests& requests);

private:
    FirebirdAttachment& m_attachment;
    std::unique_ptr<FirebirdStatement> m_statement;
};

}  // namespace kolvara
