#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

namespace kolvara {

// The parameter lines (key=value) that describe the connection to the
// address database. Of several lines with the same key the first counts,
// keys compared without regard to case.
class ConnectionParameters {
public:
    void add(const QString& key, const QString& value);
    QString value(QStringView key) const;
    bool isEmpty() const { return m_lines.isEmpty(); }
    // "key=value" lines in order.
    QStringList lines() const;

private:
    QList<std::pair<QString, QString>> m_lines;
};

struct ConnectionSetup {
    ConnectionParameters parameters;
    // Parameters came from the connection file rather than the built-in ones.
    bool fromConnectionFile = false;
    // Messages to show the user before the connection is attempted.
    QStringList messages;
};

// "dbxconnections.ini" in the folder.
QString connectionFilePath(const QString& folder);

// The connection parameters: section [Connection] of dbxconnections.ini when
// the folder holds that file, else Database=serverPrefix+folder+fileName.
// User name and password follow either, so the file's own win.
ConnectionSetup connectionSetup(const QString& serverPrefix, const QString& folder, const QString& fileName,
                                const QString& user, const QString& password);

}  // namespace kolvara
