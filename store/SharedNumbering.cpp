/*
 * Hands out record numbers for a database on a server. On first use, prepare() makes sure of the
 * generators and the claims table, reads the generator and the highest stored or claimed number,
 * and opens a NumberClaim. Each takeTogether() then sends the captures, a floor, given-back
 * captures and gap counts to that claim in one request, and writes the last number into the
 * settings file. forget() makes the next request prepare again, and moveSharedNumbering() raises
 * both generators to a typed number.
 */
#include "store/SharedNumbering.h"

#include "firebird/FirebirdError.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "store/SingleValue.h"
#include "store/StoreAddress.h"
#include "store/StoreError.h"

#include <algorithm>

namespace kolvara {

namespace {

const QString kGenerator = QString::fromLatin1(kRecordNumberGenerator);

QString noNumber(const QString& reason)
{
    return QStringLiteral("Die Datenbank konnte keine Datensatznummer vergeben: ") + reason;
}

void ensureGenerator(FirebirdAttachment& attachment, const QString& name)
{
    createUnlessPresent(attachment,
                        QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = '%1'").arg(name),
                        QStringLiteral("CREATE SEQUENCE ") + name);
}

void ensureGenerators(FirebirdAttachment& attachment)
{
    ensureGenerator(attachment, kGenerator);
    ensureGenerator(attachment, QString::fromLatin1(kTypedNumberMark));
}

// 0 when the table has no rows, since queryInt turns NULL into 0.
int highestStored(FirebirdAttachment& attachment)
{
    return queryInt(attachment, QStringLiteral("SELECT MAX(DATENSATZNR) FROM Addressen"));
}

// Advances the generator by step and returns its new value. Each call's
// step is added at once in the engine, so two workstations never get the
// same value, whatever they ask at the same time.
int advance(FirebirdAttachment& attachment, qint64 step, const QString& generator = kGenerator)
{
    // GEN_ID moves a Firebird generator outside transaction control, so a read-only transaction is
    // enough. A step of 0 only reads the current value.
    return queryIntReadOnly(attachment,
                    QStringLiteral("SELECT CAST(GEN_ID(%1, %2) AS INTEGER) FROM RDB$DATABASE").arg(generator).arg(step));
}

// Moves the generator up to value, if it is below.
void raise(FirebirdAttachment& attachment, int value, const QString& generator = kGenerator)
{
    // Example: the generator at 40 and value 55 give a step of 15, leaving it at 55; at 60 nothing
    // changes.
    const int current = advance(attachment, 0, generator);
    if (current < value)
        advance(attachment, qint64(value) - current, generator);
}

}  // namespace

SharedNumbering::SharedNumbering() = default;

SharedNumbering::~SharedNumbering() = default;

void SharedNumbering::forget()
{
    // Only the claim and the ready flag go; the given-back queue, m_knownBefore and the count of
    // lost claims are kept for the next attachment.
    m_ready = false;
    m_claim.reset();
}

void SharedNumbering::giveBack(const CaptureId& capture)
{
    // A capture given back twice is queued once, and the queue keeps the order of arrival.
    if (std::find(m_givenBack.begin(), m_givenBack.end(), capture) == m_givenBack.end())
        m_givenBack.push_back(capture);
}

void ensureSharedNumbering(FirebirdAttachment& attachment)
{
    ensureGenerators(attachment);
    ensureNumberClaims(attachment);
}

void SharedNumbering::prepare(FirebirdAttachment& attachment)
{
    ensureSharedNumbering(attachment);
    // Read only while empty, as the generator's value before this workstation's first request;
    // after that it follows the numbers handed out.
    if (!m_knownBefore)
        m_knownBefore = advance(attachment, 0);
    // A generator that lost its last steps (a server stopped hard) must not
    // hand out claimed numbers again.
    m_highestStored = std::max(highestStored(attachment), highestClaimed(attachment));
    m_claim = std::make_unique<NumberClaim>(attachment);
    m_ready = true;
}

int SharedNumbering::take(FirebirdAttachment& attachment, const SettingsFile& settings,
                          const WrittenWithNumber& alongside, const CaptureId& capture)
{
    // An empty capture gets a fresh identity, so every number is claimed for some capture.
    return takeTogether(attachment, settings, {capture.isEmpty() ? newCaptureId() : capture}, alongside).front();
}

std::vector<int> SharedNumbering::takeTogether(FirebirdAttachment& attachment, const SettingsFile& settings,
                                               const std::vector<CaptureId>& captures,
                                               const WrittenWithNumber& alongside)
{
    if (captures.empty())
        return {};
    const SettingsValues values = settings.readAll();
    const int counter = lastRecordNumber(settings, values);
    std::vector<ClaimAnswer> answers;
    ClaimRequests requests;
    int fillingGaps = 0;
    try {
        if (!m_ready)
            prepare(attachment);
        // Example: 3 claims may be lost and 2 captures arrive, so 2 look for gaps and 1 stays
        // counted.
        fillingGaps = std::min(m_claimsMayBeLost, int(captures.size()));
        requests.captures = captures;
        requests.floor = std::max(counter, m_highestStored);
        // Given-back captures are offered to this request, at most one per capture; the rest wait
        // for later calls.
        requests.givenBack.assign(m_givenBack.begin(),
                                  m_givenBack.begin() + std::ptrdiff_t(std::min(m_givenBack.size(), captures.size())));
        requests.fillingGaps = fillingGaps;
        requests.gapsAbove = m_knownBefore;
        answers = m_claim->claimTogether(requests);
    } catch (const FirebirdError& error) {
        // Every capture of a failed request counts as possibly lost, since the generator may have
        // stepped before the failure.
        m_claimsMayBeLost += int(captures.size());
        throw StoreError(noNumber(error.message()));
    }
    m_claimsMayBeLost -= fillingGaps;
    std::vector<int> numbers;
    numbers.reserve(answers.size());
    std::deque<CaptureId> unsettled;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        numbers.push_back(answers[i].number);
        m_knownBefore = std::max(m_knownBefore.value_or(0), answers[i].number);
        // A given-back capture whose number was not settled goes back to the front of the queue,
        // ahead of those not yet offered.
        if (i < m_givenBack.size() && !answers[i].givenBackSettled)
            unsettled.push_back(m_givenBack[i]);
    }
    m_givenBack.erase(m_givenBack.begin(), m_givenBack.begin() + std::min(answers.size(), m_givenBack.size()));
    m_givenBack.insert(m_givenBack.begin(), unsettled.begin(), unsettled.end());
    m_taken += int(numbers.size());
    // Only the last number is written, so DatensatzNr holds the highest number this workstation
    // handed out.
    writeRecordNumber(settings, values, numbers.back(), alongside);
    return numbers;
}

QString moveSharedNumbering(FirebirdAttachment& attachment, int last)
{
    try {
        ensureGenerators(attachment);
        const int highest = highestStored(attachment);
        // Example: with 120 the highest stored and 100 typed, the request is refused and asks for
        // at least 120.
        if (last < highest)
            return QStringLiteral("Die Datensatz-Nr. %1 ist kleiner als die höchste gespeicherte Nummer %2. "
                                  "Bitte geben Sie mindestens %2 ein.")
                .arg(last)
                .arg(highest);
        raise(attachment, last);
        // The mark generator is raised too, so the numbers skipped up to last are not taken for
        // gaps and filled in.
        raise(attachment, last, QString::fromLatin1(kTypedNumberMark));
    } catch (const FirebirdError& error) {
        return noNumber(error.message());
    }
    return {};
}

}  // namespace kolvara
