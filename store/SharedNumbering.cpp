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

int highestStored(FirebirdAttachment& attachment)
{
    return queryInt(attachment, QStringLiteral("SELECT MAX(DATENSATZNR) FROM Addressen"));
}

// Advances the generator by step and returns its new value. Each call's
// step is added at once in the engine, so two workstations never get the
// same value, whatever they ask at the same time.
int advance(FirebirdAttachment& attachment, qint64 step, const QString& generator = kGenerator)
{
    return queryIntReadOnly(attachment,
                    QStringLiteral("SELECT CAST(GEN_ID(%1, %2) AS INTEGER) FROM RDB$DATABASE").arg(generator).arg(step));
}

// Moves the generator up to value, if it is below.
void raise(FirebirdAttachment& attachment, int value, const QString& generator = kGenerator)
{
    const int current = advance(attachment, 0, generator);
    if (current < value)
        advance(attachment, qint64(value) - current, generator);
}

}  // namespace

SharedNumbering::SharedNumbering() = default;

SharedNumbering::~SharedNumbering() = default;

void SharedNumbering::forget()
{
    m_ready = false;
    m_claim.reset();
}

void SharedNumbering::giveBack(const CaptureId& capture)
{
    if (std::find(m_givenBack.begin(), m_givenBack.end(), capture) == m_givenBack.end())
        m_givenBack.push_back(capture);
}

void SharedNumbering::prepare(FirebirdAttachment& attachment)
{
    ensureGenerators(attachment);
    ensureNumberClaims(attachment);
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
    const SettingsValues values = settings.readAll();
    const int counter = lastRecordNumber(settings, values);
    const CaptureId claimant = capture.isEmpty() ? newCaptureId() : capture;
    std::optional<CaptureId> givenBack;
    if (!m_givenBack.empty())
        givenBack = m_givenBack.front();
    int number = 0;
    try {
        if (!m_ready)
            prepare(attachment);
        const std::optional<int> gapsAbove = m_claimMayBeLost ? m_knownBefore : std::nullopt;
        number = m_claim->claim(claimant, std::max(counter, m_highestStored), givenBack, gapsAbove);
    } catch (const FirebirdError& error) {
        m_claimMayBeLost = true;
        throw StoreError(noNumber(error.message()));
    }
    m_claimMayBeLost = false;
    m_knownBefore = std::max(m_knownBefore.value_or(0), number);
    // The capture given back got its number moved over, or it has none to
    // give (stored after all, never claimed).
    if (givenBack)
        m_givenBack.pop_front();
    ++m_taken;
    writeRecordNumber(settings, values, number, alongside);
    return number;
}

QString moveSharedNumbering(FirebirdAttachment& attachment, int last)
{
    try {
        ensureGenerators(attachment);
        const int highest = highestStored(attachment);
        if (last < highest)
            return QStringLiteral("Die Datensatz-Nr. %1 ist kleiner als die höchste gespeicherte Nummer %2. "
                                  "Bitte geben Sie mindestens %2 ein.")
                .arg(last)
                .arg(highest);
        raise(attachment, last);
        raise(attachment, last, QString::fromLatin1(kTypedNumberMark));
    } catch (const FirebirdError& error) {
        return noNumber(error.message());
    }
    return {};
}

}  // namespace kolvara
