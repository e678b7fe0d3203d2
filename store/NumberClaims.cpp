#include "store/NumberClaims.h"

#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressColumns.h"
#include "store/SharedNumbering.h"
#include "store/SingleValue.h"

#include <QUuid>

#include <algorithm>

namespace kolvara {

namespace {

const QString kClaims = QString::fromLatin1(kNumberClaimTable);

// Requests claimed per round trip: their captures' ids packed into one
// parameter (16 bytes each), and those of the captures given back into
// another, which the block takes apart on the server. One statement per
// request cost a round trip each, most of a group's time on the server.
constexpr int kClaimsPerBlock = 500;
constexpr int kIdBytes = 16;

// The claims are requests in one transaction with the other claims of their
// group (a single capture's alone), committed before the numbers are used.
// If the server goes away before that commit, the generator has stepped but
// no claim holds the numbers: the next requests say so (LUECKEN of them fill
// gaps above LUECKE_AB) and those numbers are filled in, so none is skipped.
// If only the answer to the commit is lost, a claim is found again by the
// capture's id. Per request in turn: the capture's own claim (a retry); the
// claim of the capture given back to it that no row holds (its number moves
// over; GEKLAERT says the capture given back was looked at); for a request
// filling gaps, the lowest number above LUECKE_AB and the last typed one
// that the generator handed out and nobody claimed (the next one of the
// group looks above it); else the generator's next above UNTER (the numbers
// skipped to get above it count as typed: they are not filled in either). A
// number claimed by another workstation meanwhile is passed over: the unique
// index refuses it. One transaction instead of an autonomous one inside a
// reading one: every transaction start and commit is a forced write on the
// server, and that was what several workstations at once queued for.
QString claimBlock()
{
    return QStringLiteral(
               "EXECUTE BLOCK (IDS VARCHAR(%5) CHARACTER SET OCTETS = ?, UNTER INTEGER = ?, "
               "ZURUECKS VARCHAR(%5) CHARACTER SET OCTETS = ?, LUECKEN INTEGER = ?, LUECKE_AB INTEGER = ?) "
               "RETURNS (N INTEGER, GEKLAERT SMALLINT) AS "
               "DECLARE ID CHAR(16) CHARACTER SET OCTETS; DECLARE ZURUECK CHAR(16) CHARACTER SET OCTETS; "
               "DECLARE P INTEGER = 1; DECLARE I INTEGER = 0; "
               "DECLARE K INTEGER; DECLARE HOCH INTEGER; DECLARE T INTEGER; "
               "BEGIN "
               "WHILE (P <= OCTET_LENGTH(IDS)) DO BEGIN "
               "N = NULL; GEKLAERT = 0; T = 0; ZURUECK = NULL; "
               "ID = SUBSTRING(IDS FROM P FOR 16); "
               "IF (P <= COALESCE(OCTET_LENGTH(ZURUECKS), 0)) THEN ZURUECK = SUBSTRING(ZURUECKS FROM P FOR 16); "
               "SELECT DATENSATZNR FROM %1 WHERE ID = :ID INTO :N; "
               "IF (N IS NULL AND ZURUECK IS NOT NULL) THEN BEGIN "
               "  GEKLAERT = 1; "
               "  SELECT C.DATENSATZNR FROM %1 C WHERE C.ID = :ZURUECK "
               "    AND NOT EXISTS (SELECT 1 FROM %2 A WHERE A.DATENSATZNR = C.DATENSATZNR) INTO :N; "
               "  IF (N IS NOT NULL) THEN "
               "    UPDATE %1 SET ID = :ID WHERE ID = :ZURUECK; "
               "END "
               "IF (N IS NULL AND I < LUECKEN) THEN BEGIN "
               "  K = MAXVALUE(LUECKE_AB, GEN_ID(%4, 0)) + 1; HOCH = GEN_ID(%3, 0); "
               "  WHILE (N IS NULL AND K <= HOCH) DO BEGIN "
               "    IF (NOT EXISTS (SELECT 1 FROM %1 WHERE DATENSATZNR = :K) "
               "        AND NOT EXISTS (SELECT 1 FROM %2 WHERE DATENSATZNR = :K)) THEN BEGIN "
               "      INSERT INTO %1 (ID, DATENSATZNR) VALUES (:ID, :K); "
               "      N = K; "
               "      WHEN GDSCODE unique_key_violation, GDSCODE lock_conflict, GDSCODE deadlock DO N = NULL; "
               "    END "
               "    K = K + 1; "
               "  END "
               "  IF (N IS NOT NULL) THEN LUECKE_AB = N; "
               "END "
               "WHILE (N IS NULL AND T < 3) DO BEGIN "
               "  T = T + 1; "
               "  BEGIN "
               "    N = GEN_ID(%3, 1); "
               "    IF (N <= UNTER) THEN BEGIN "
               "      N = GEN_ID(%3, UNTER - N + 1); "
               "      IF (GEN_ID(%4, 0) < UNTER) THEN K = GEN_ID(%4, UNTER - GEN_ID(%4, 0)); "
               "    END "
               "    INSERT INTO %1 (ID, DATENSATZNR) VALUES (:ID, :N); "
               "  END "
               "  WHEN GDSCODE unique_key_violation, GDSCODE lock_conflict, GDSCODE deadlock DO N = NULL; "
               "END "
               "SUSPEND; "
               "P = P + 16; I = I + 1; "
               "END "
               "END")
        .arg(kClaims, kAddressTable.toString(), QString::fromLatin1(kRecordNumberGenerator),
             QString::fromLatin1(kTypedNumberMark))
        .arg(kClaimsPerBlock * kIdBytes);
}

QByteArray packed(const std::vector<CaptureId>& ids, std::size_t from, std::size_t count)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * kIdBytes);
    for (std::size_t i = from; i < std::min(from + count, ids.size()); ++i)
        bytes += ids[i];
    return bytes;
}

}  // namespace

CaptureId newCaptureId()
{
    return QUuid::createUuid().toRfc4122();
}

void ensureNumberClaims(FirebirdAttachment& attachment)
{
    createUnlessPresent(attachment,
                        QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'").arg(kClaims),
                        QStringLiteral("CREATE TABLE %1 (ID CHAR(16) CHARACTER SET OCTETS NOT NULL PRIMARY KEY, "
                                       "DATENSATZNR INTEGER NOT NULL UNIQUE)")
                            .arg(kClaims));
}

int highestClaimed(FirebirdAttachment& attachment)
{
    return queryIntReadOnly(attachment, QStringLiteral("SELECT MAX(DATENSATZNR) FROM %1").arg(kClaims));
}

std::optional<int> storedNumberOf(FirebirdAttachment& attachment, const CaptureId& capture)
{
    TransactionOptions options;
    options.access = TransactionOptions::Access::Read;
    FirebirdTransaction transaction(attachment, options);
    FirebirdStatement select(attachment);
    select.prepare(transaction, QStringLiteral("SELECT C.DATENSATZNR FROM %1 C WHERE C.ID = ? AND EXISTS "
                                               "(SELECT 1 FROM %2 A WHERE A.DATENSATZNR = C.DATENSATZNR)")
                                    .arg(kClaims, kAddressTable.toString()));
    select.bindOctets(0, capture);
    select.execute(transaction);
    std::optional<int> number;
    if (select.fetch())
        number = select.intValue(0);
    select.closeCursor();
    transaction.commit();
    return number;
}

NumberClaim::NumberClaim(FirebirdAttachment& attachment) : m_attachment(attachment) {}

NumberClaim::~NumberClaim() = default;

std::vector<ClaimAnswer> NumberClaim::claimTogether(const ClaimRequests& requests)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Write);
    if (!m_statement) {
        auto prepared = std::make_unique<FirebirdStatement>(m_attachment);
        prepared->prepare(transaction, claimBlock());
        m_statement = std::move(prepared);
    }
    std::vector<ClaimAnswer> answers;
    answers.reserve(requests.captures.size());
    for (std::size_t from = 0; from < requests.captures.size(); from += kClaimsPerBlock) {
        const QByteArray ids = packed(requests.captures, from, kClaimsPerBlock);
        const int fillingGaps = std::clamp(requests.fillingGaps - int(from), 0, kClaimsPerBlock);
        m_statement->bindOctets(0, ids);
        m_statement->bindInt(1, requests.floor);
        if (from < requests.givenBack.size())
            m_statement->bindOctets(2, packed(requests.givenBack, from, kClaimsPerBlock));
        else
            m_statement->bindNull(2);
        m_statement->bindInt(3, fillingGaps);
        m_statement->bindInt(4, requests.gapsAbove.value_or(0));
        m_statement->execute(transaction);
        try {
            for (qsizetype i = 0; i < ids.size() / kIdBytes; ++i) {
                if (!m_statement->fetch() || m_statement->isNull(0))
                    throw FirebirdError(QStringLiteral("Die Datenbank gab keine Nummer zurück."), {});
                answers.push_back({m_statement->intValue(0), m_statement->intValue(1) != 0});
            }
        } catch (...) {
            m_statement->closeCursor();
            throw;
        }
        m_statement->closeCursor();
    }
    transaction.commit();
    return answers;
}

}  // namespace kolvara
