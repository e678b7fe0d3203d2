#include "firebird/FirebirdError.h"

#include <ibase.h>

#include <algorithm>

namespace kolvara {

FirebirdError::FirebirdError(const QString& message, std::vector<std::intptr_t> codes)
    : std::runtime_error(message.toStdString()), m_codes(std::move(codes))
{
}

bool FirebirdError::hasCode(std::intptr_t code) const
{
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

bool FirebirdError::databaseInUse() const
{
    return hasCode(isc_already_opened);
}

}  // namespace kolvara
