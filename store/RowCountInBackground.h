#pragma once

#include "firebird/FirebirdAttachment.h"
#include "firebird/TransactionTally.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace kolvara {

// Counts the rows of table Addressen (numbered from `from` on, if given) on
// an attachment of its own, in a thread of its own: over ten million rows
// the engine visits every record for it, seconds a window must not wait for.
// Destroying the counter cancels the counting.
class RowCountInBackground {
public:
    RowCountInBackground(const FirebirdAttachment& attachment, std::optional<int> from);
    ~RowCountInBackground();
    RowCountInBackground(const RowCountInBackground&) = delete;
    RowCountInBackground& operator=(const RowCountInBackground&) = delete;

    // The count once it is there; nothing while counting or when it failed.
    std::optional<int> result() const;
    // The database's state when the counting snapshot began, once the
    // count is there; none when it could not be told.
    std::optional<DatabaseMoment> moment() const { return result() ? m_moment : std::nullopt; }

private:
    void count(std::optional<int> from);

    std::optional<DatabaseMoment> m_moment;
    std::atomic<int> m_result{-1};
    std::mutex m_mutex;
    std::optional<FirebirdAttachment> m_own;
    bool m_counting = false;
    std::thread m_thread;
};

}  // namespace kolvara
