#include "platform/DataFolder.h"

namespace kolvara {

DataFolder::DataFolder(const QString& path) : m_path(path)
{
    if (!m_path.isEmpty() && !m_path.endsWith(u'/'))
        m_path += u'/';
}

}  // namespace kolvara
