#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kolvara {

// An error reported by the Firebird client library: its message text as
// Firebird words it, and the error codes of its status vector.
class FirebirdError : public std::runtime_error {
public:
    FirebirdError(const QString& message, std::vector<std::intptr_t> codes);

    QString message() const { return QString::fromUtf8(what()); }
    bool hasCode(std::intptr_t code) const;

    // Another process holds the database file open in its embedded engine.
    bool databaseInUse() const;

private:
    std::vector<std::intptr_t> m_codes;
};

}  // namespace kolvara
