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

// The claim runs in autonomous transactions inside the block: they commit on
// the server as part of this one request, so no answer can be lost between
// the generator's step and its claim. The outer transaction only reads.
QString claimBlock()
{
    return QStringLiteral(
               "EXECUTE BLOCK (ID CHAR(16) CHARACTER SET OCTETS = ?, UNTER INTEGER = ?, "
               "ZURUECK CHAR(16) CHARACTER SET OCTETS = ?) RETURNS (N INTEGER) AS "
               "BEGIN "
               "N = NULL; "
               "SELECT DATENSATZNR FROM %1 WHERE ID = :ID INTO :N; "
               "IF (N IS NULL AND ZURUECK IS NOT NULL) THEN BEGIN "
               "  SELECT C.DATENSATZNR FROM %1 C WHERE C.ID = :ZURUECK "
               "    AND NOT EXISTS (SELECT 1 FROM %2 A WHERE A.DATENSATZNR = C.DATENSATZNR) INTO :N; "
               "  IF (N IS NOT NULL) THEN "
               "    IN AUTONOMOUS TRANSACTION DO UPDATE %1 SET ID = :ID WHERE ID = :ZURUECK; "
               "END "
               "IF (N IS NULL) THEN "
               "  IN AUTONOMOUS TRANSACTION DO BEGIN "
               "    N = GEN_ID(%3, 1); "
               "    IF (N <= UNTER) THEN N = GEN_ID(%3, UNTER - N + 1); "
               "    INSERT INTO %1 (ID, DATENSATZNR) VALUES (:ID, :N); "
               "  END "
               "SUSPEND; "
               "END")
        .arg(kClaims, kAddressTable.toString(), QString::fromLatin1(kRecordNumberGenerator));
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

int NumberClaim::claim(const CaptureId& capture, int floor, const std::optional<CaptureId>& givenBack)
{
    // Autonomous transactions take over the outer one's access mode, so it
    // is a write transaction, though it changes nothing itself.
    FirebirdTransaction transaction(m_attachment, FirebirdTransaction::Access::Write);
    if (!m_statement) {
        auto prepared = std::make_unique<FirebirdStatement>(m_attachment);
        prepared->prepare(transaction, claimBlock());
        m_statement = std::move(prepared);
    }
    m_statement->bindOctets(0, capture);
    m_statement->bindInt(1, floor);
    if (givenBack)
        m_statement->bindOctets(2, *givenBack);
    else
        m_statement->bindNull(2);
    m_statement->execute(transaction);
    int number = 0;
    try {
        if (!m_statement->fetch() || m_statement->isNull(0))
            throw FirebirdError(QStringLiteral("Die Datenbank gab keine Nummer zurück."), {});
        number = m_statement->intValue(0);
    } catch (...) {
        m_statement->closeCursor();
        throw;
    }
    m_statement->closeCursor();
    transaction.commit();
    return number;
}

}  // namespace kolvara
