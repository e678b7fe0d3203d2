#include "store/AddressDatabaseFile.h"

#include "store/AddressColumns.h"
#include "store/SingleValue.h"
#include "firebird/FirebirdError.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace kolvara {

namespace {

QString columnType(const ColumnInfo& column)
{
    switch (column.kind) {
    case ColumnKind::Integer:
        return QStringLiteral("INTEGER");
    case ColumnKind::Text:
        return QStringLiteral("VARCHAR(%1)").arg(column.width);
    case ColumnKind::TextBlob:
        return QStringLiteral("BLOB SUB_TYPE TEXT");
    case ColumnKind::Timestamp:
        return QStringLiteral("TIMESTAMP");
    }
    return {};
}

QString createTableStatement()
{
    QStringList definitions;
    for (const ColumnInfo& column : addressColumns())
        definitions << QLatin1StringView(column.name) + u' ' + columnType(column);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(kAddressTable, definitions.join(u", "));
}

// Not unique: record numbers may repeat. The index lets the engine read the
// table in record-number order instead of sorting rows at their full width.
QString createIndexStatement()
{
    return QStringLiteral("CREATE INDEX ADDRESSEN_DATENSATZNR ON %1 (DATENSATZNR)").arg(kAddressTable);
}

// The engine's catalogue holds unquoted names in upper case.
QString countTablesStatement()
{
    return QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
        .arg(kAddressTable.toString().toUpper());
}

QString countNumberIndicesStatement()
{
    return QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES i JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                          "WHERE i.RDB$RELATION_NAME = '%1' AND s.RDB$FIELD_NAME = 'DATENSATZNR' "
                          "AND s.RDB$FIELD_POSITION = 0 AND COALESCE(i.RDB$INDEX_TYPE, 0) = 0")
        .arg(kAddressTable.toString().toUpper());
}

}  // namespace

void ensureAddressTable(FirebirdAttachment& attachment)
{
    if (queryIntReadOnly(attachment, countTablesStatement()) == 0)
        executeCommitted(attachment, createTableStatement());
    if (queryIntReadOnly(attachment, countNumberIndicesStatement()) == 0)
        executeCommitted(attachment, createIndexStatement());
}

void createAddressDatabase(const AttachParameters& parameters)
{
    FirebirdAttachment attachment = FirebirdAttachment::create(parameters);
    ensureAddressTable(attachment);
}

namespace {

// Half-built databases of processes that no longer run (killed while they
// created the database) are of no use to anyone.
void removeAbandonedBuilds(const QString& path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QString prefix = target.fileName() + u'.';
    for (const QString& name : folder.entryList({prefix + QStringLiteral("*.new")}, QDir::Files)) {
        bool isNumber = false;
        const qint64 pid = name.mid(prefix.size()).chopped(4).toLongLong(&isNumber);
        if (isNumber && pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}

// CREATE DATABASE writes the file bit by bit. A process stopped half-way
// (killed, power cut) would leave a file at the real name that no later start
// can open, so the database is built under a name of this process and moved
// to its place only when complete, table and index included. The move never
// replaces a file: false when another process put its database there first.
bool createLocalAddressDatabase(const AttachParameters& parameters)
{
    const QString& path = parameters.database;
    const QString building = path + QStringLiteral(".%1.new").arg(QCoreApplication::applicationPid());
    QFile::remove(building);
    AttachParameters buildingParameters = parameters;
    buildingParameters.database = building;
    createAddressDatabase(buildingParameters);
    // The engine gives its group access for a server; in-process, only the
    // owner (and the group of a shared data folder) ever opens the file.
    ::chmod(QFile::encodeName(building).constData(), privateFileMode(QFileInfo(path).absolutePath()));
    if (QFile::rename(building, path))
        return true;
    QFile::remove(building);
    if (!QFileInfo::exists(path))
        throw FirebirdError(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden.").arg(path), {});
    return false;
}

}  // namespace

// The embedded engine's default has a background thread collect the old
// versions of deleted rows while readers collect them too; the two contend
// for every page, and after clearing 100,000 rows the next read of the table
// took several times as long as the deletion itself. A store with a single
// user gains nothing from the thread: readers collect on their way.
// The window reads a screenful at a time and the commands walk the table
// once, so a page cache of 4 MB serves them as well as the engine's 16 MB,
// which the walks over a table of millions would otherwise fill for good.
const char* const kLocalEngineSettings = "GCPolicy = cooperative\nDefaultDbCachePages = 512";

FirebirdAttachment attachLocalAddressDatabase(const AttachParameters& given)
{
    AttachParameters parameters = given;
    parameters.engineSettings = QString::fromLatin1(kLocalEngineSettings);
    removeAbandonedBuilds(parameters.database);
    const bool created = !QFileInfo::exists(parameters.database) && createLocalAddressDatabase(parameters);
    FirebirdAttachment attachment(parameters);
    if (!created)
        ensureAddressTable(attachment);
    return attachment;
}

}  // namespace kolvara
