#pragma once

#include <QString>

#include <stdexcept>

namespace kolvara {

// A change of the address table that could not be made, with a German reason
// fit to show the user.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

}  // namespace kolvara
