#pragma once

// The local database of a data folder, for the benchmarks that fill one.

#include "store/AddressDatabase.h"

#include <QString>

#include <stdexcept>

namespace kolvara::bench {

// Connects (creating the database the first time) or throws with the
// program's messages.
inline void connectLocalOrThrow(AddressDatabase& database, const QString& folder)
{
    const ConnectResult connected = database.connectLocal(folder);
    if (!connected.connected)
        throw std::runtime_error(connected.messages.join(u'\n').toStdString());
}

}  // namespace kolvara::bench
