/*
 * Collects the key=value lines that describe the connection to the address database. They come
 * either from section [Connection] of the folder's connection file or from a single built-in
 * Database line, and user name and password are appended to either.
 */
#include "store/ConnectionParameters.h"

#include "platform/DataFolder.h"
#include "settings/IniDocument.h"

#include <QFileInfo>

namespace kolvara {

void ConnectionParameters::add(const QString& key, const QString& value)
{
    m_lines.append({key, value});
}

QString ConnectionParameters::value(QStringView key) const
{
    // Linear search that returns the first match, ignoring case: "database" finds "Database", and
    // later lines with that key are never returned.
    for (const auto& [k, v] : m_lines) {
        if (key.compare(k, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

QStringList ConnectionParameters::lines() const
{
    QStringList result;
    for (const auto& [key, value] : m_lines)
        result << key + u'=' + value;
    return result;
}

QString connectionFilePath(const QString& folder)
{
    return DataFolder(folder).file(QStringLiteral("dbxconnections.ini"));
}

ConnectionSetup connectionSetup(const QString& serverPrefix, const QString& folder, const QString& fileName,
                                const QString& user, const QString& password)
{
    ConnectionSetup setup;
    const QString filePath = connectionFilePath(folder);
    setup.fromConnectionFile = QFileInfo::exists(filePath);
    if (setup.fromConnectionFile) {
        if (const auto document = loadIniFile(filePath)) {
            for (const auto& [key, value] : document->entries(u"Connection"))
                setup.parameters.add(key, value);
        }
        // An unreadable file and an empty section both end here; user name and password are still
        // added below.
        if (setup.parameters.isEmpty())
            setup.messages << QStringLiteral("Verbindungsparameter konnten nicht geladen werden!");
    } else {
        setup.parameters.add(QStringLiteral("Database"), serverPrefix + DataFolder(folder).file(fileName));
    }
    // Appended last, so a User_Name or Password line from the file comes first and is the one
    // value() returns.
    setup.parameters.add(QStringLiteral("User_Name"), user);
    setup.parameters.add(QStringLiteral("Password"), password);
    return setup;
}

}  // namespace kolvara
