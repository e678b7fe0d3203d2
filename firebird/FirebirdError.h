#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace kolvara {

// An error reported by the Firebird client library: its message text as
// Firebird words it, and the questions callers ask about its cause, so that
// the engine's error codes stay inside this library.
class FirebirdError : public std::runtime_error {
public:
    FirebirdError(const QString& message, std::vector<std::intptr_t> codes);

    QString message() const { return QString::fromUtf8(what()); }

    // Another process holds the database file open in its embedded engine.
    bool databaseInUse() const;
    // Another transaction changed or holds the same row (update conflict,
    // deadlock, lock conflict): trying again later may succeed.
    bool isConflict() const;
    // A transaction that waits for locks gave up after its lock timeout.
    bool isLockTimeout() const;
    // A value was longer than its column or cast.
    bool isTruncation() const;
    // A row with the same unique key exists (another process inserted it).
    bool isDuplicateKey() const;
    // The database file does not exist (or cannot be opened) where named.
    bool isMissingDatabaseFile() const;
    // The connection to the server or the database is gone (network
    // failure, server or database shut down); the attachment is unusable.
    bool isConnectionLost() const;

private:
    bool hasAnyCode(std::initializer_list<std::intptr_t> codes) const;

    std::vector<std::intptr_t> m_codes;
};

}  // namespace kolvara
