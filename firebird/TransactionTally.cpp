#include "firebird/TransactionTally.h"

#include <QHash>
#include <QRandomGenerator>

#include <memory>
#include <mutex>

namespace kolvara {

TransactionTally& TransactionTally::of(const QString& database)
{
    static std::mutex mutex;
    // Never freed: attachments on any thread may hold a tally to the end.
    static auto* tallies = new QHash<QString, std::shared_ptr<TransactionTally>>;
    const std::lock_guard lock(mutex);
    std::shared_ptr<TransactionTally>& tally = (*tallies)[database];
    if (!tally)
        tally = std::make_shared<TransactionTally>();
    return *tally;
}

quint64 TransactionTally::processToken()
{
    static const quint64 token = QRandomGenerator::system()->generate64() | 1;
    return token;
}

TransactionTally::Start::Start(TransactionTally* tally, bool writes) : m_tally(tally), m_writes(writes)
{
    if (m_tally)
        ++m_tally->m_begun;
}

// The counts go up before the start is settled, so that a moment taken
// while the start is under way sees it under way.
TransactionTally::Start::~Start()
{
    if (!m_tally)
        return;
    if (m_succeeded) {
        ++m_tally->m_started;
        if (m_writes)
            ++m_tally->m_writes;
    }
    ++m_tally->m_settled;
}

// Settled is read before begun: equal, no start was under way when settled
// was read, and none began before begun was read.
std::optional<TransactionTally::Counts> TransactionTally::quietCounts() const
{
    const quint64 settled = m_settled.load();
    const quint64 started = m_started.load();
    const quint64 writes = m_writes.load();
    const quint64 begun = m_begun.load();
    if (begun != settled)
        return std::nullopt;
    return Counts{begun, started, writes};
}

}  // namespace kolvara
