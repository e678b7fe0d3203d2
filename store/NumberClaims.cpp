#include "store/NumberClaims.h"

#include "firebird/FirebirdError.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressColumns.h"
#include "store/SharedNumbering.h"
#include "store/SingleValue.h"

#include <QUuid>

namespace kolvara {

namespace {

const QString kClaims = QString::fromLatin1(kNumberClaimTable);

// The claim is one request in a transaction with the other claims of its
// group (a single capture's alone), committed before the number is used. If
// the server goes away before that commit, the generator has stepped but no
// claim holds the number: the next requests say so (LUECKE_AB) and those
// numbers are filled in, so none is skipped. If
// only the answer to the commit is lost, the claim is found again by the
// capture's id. In turn: the capture's own claim (a retry); the claim of a
// capture given back that no row holds (its number moves over; GEKLAERT
// says the capture given back was looked at); after a
// request that may have been cut off, the lowest number above LUECKE_AB and
// the last typed one that the generator handed out and nobody claimed; else
// the generator's next above UNTER (the numbers skipped to get above it
// count as typed: they are not filled in either). A number claimed by
// another workstation meanwhile is passed over: the unique index refuses it.
// One transaction instead of an autonomous one inside a reading one: every
// transaction start and commit is a forced write on the server, and that
// was what several workstations at once queued for.
QString claimBlock()
{
    return QStringLiteral(
               "EXECUTE BLOCK (ID CHAR(16) CHARACTER SET OCTETS = ?, UNTER INTEGER = ?, "
               "ZURUECK CHAR(16) CHARACTER SET OCTETS = ?, LUECKE_AB INTEGER = ?) RETURNS (N INTEGER, GEKLAERT SMALLINT) AS "
               "DECLARE K INTEGER; DECLARE HOCH INTEGER; DECLARE T INTEGER = 0; "
               "BEGIN "
               "N = NULL; GEKLAERT = 0; "
               "SELECT DATENSATZNR FROM %1 WHERE ID = :ID INTO :N; "
               "IF (N IS NULL AND ZURUECK IS NOT NULL) THEN BEGIN "
               "  GEKLAERT = 1; "
               "  SELECT C.DATENSATZNR FROM %1 C WHERE C.ID = :ZURUECK "
               "    AND NOT EXISTS (SELECT 1 FROM %2 A WHERE A.DATENSATZNR = C.DATENSATZNR) INTO :N; "
               "  IF (N IS NOT NULL) THEN "
               "    UPDATE %1 SET ID = :ID WHERE ID = :ZURUECK; "
               "END "
               "IF (N IS NULL AND LUECKE_AB IS NOT NULL) THEN BEGIN "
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
               "END")
        .arg(kClaims, kAddressTable.toString(), QString::fromLatin1(kRecordNumberGenerator),
             QString::fromLatin1(kTypedNumberMark));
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

std::vector<ClaimAnswer> NumberClaim::claimTogether(const std::vector<ClaimRequest>& requests)
{
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Write);
    if (!m_statement) {
        auto prepared = std::make_unique<FirebirdStatement>(m_attachment);
        prepared->prepare(transaction, claimBlock());
        m_statement = std::move(prepared);
    }
    std::vector<ClaimAnswer> answers;
    answers.reserve(requests.size());
    for (const ClaimRequest& request : requests) {
        m_statement->bindOctets(0, request.capture);
        m_statement->bindInt(1, request.floor);
        if (request.givenBack)
            m_statement->bindOctets(2, *request.givenBack);
        else
            m_statement->bindNull(2);
        if (request.gapsAbove)
            m_statement->bindInt(3, *request.gapsAbove);
        else
            m_statement->bindNull(3);
        m_statement->execute(transaction);
        try {
            if (!m_statement->fetch() || m_statement->isNull(0))
                throw FirebirdError(QStringLiteral("Die Datenbank gab keine Nummer zurück."), {});
            answers.push_back({m_statement->intValue(0), m_statement->intValue(1) != 0});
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
