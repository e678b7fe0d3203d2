#include "store/AddressDatabaseFile.h"

#include "store/AddressColumns.h"
#include "store/FirebirdApi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <unistd.h>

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
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1StringView(kAddressTable), definitions.join(u", "));
}

// Not unique: record numbers may repeat. The index lets the engine read the
// table in record-number order instead of sorting rows at their full width.
const char* const kCreateIndex = "CREATE INDEX ADDRESSEN_DATENSATZNR ON Addressen (DATENSATZNR)";

const char* const kCountTables =
    "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ADDRESSEN'";
const char* const kCountNumberIndices =
    "SELECT COUNT(*) FROM RDB$INDICES i JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
    "WHERE i.RDB$RELATION_NAME = 'ADDRESSEN' AND s.RDB$FIELD_NAME = 'DATENSATZNR' "
    "AND s.RDB$FIELD_POSITION = 0 AND COALESCE(i.RDB$INDEX_TYPE, 0) = 0";

qint32 countOf(isc_db_handle* database, const char* query)
{
    FirebirdTransaction transaction(database, FirebirdTransaction::Access::Read);
    FirebirdStatement statement(database);
    statement.prepare(transaction, QString::fromLatin1(query));
    statement.execute(transaction);
    const qint32 count = statement.fetch() ? statement.intValue(0) : 0;
    statement.closeCursor();
    return count;
}

void executeDdl(isc_db_handle* database, const QString& sql)
{
    FirebirdTransaction transaction(database, FirebirdTransaction::Access::Write);
    const QByteArray text = sql.toUtf8();
    ISC_STATUS_ARRAY status;
    isc_dsql_execute_immediate(status, database, transaction.handle(), 0, text.constData(), 3, nullptr);
    throwIfFailed(status);
    transaction.commit();
}

void ensureAddressTable(FirebirdAttachment& attachment)
{
    if (countOf(attachment.handle(), kCountTables) == 0)
        executeDdl(attachment.handle(), createTableStatement());
    if (countOf(attachment.handle(), kCountNumberIndices) == 0)
        executeDdl(attachment.handle(), QString::fromLatin1(kCreateIndex));
}

}  // namespace

void createAddressDatabase(const QString& database, const QString& user, const QString& password)
{
    FirebirdAttachment attachment = FirebirdAttachment::create(database, user, password);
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
bool createLocalAddressDatabase(const QString& path, const QString& user, const QString& password)
{
    const QString building = path + QStringLiteral(".%1.new").arg(QCoreApplication::applicationPid());
    QFile::remove(building);
    createAddressDatabase(building, user, password);
    if (QFile::rename(building, path))
        return true;
    QFile::remove(building);
    if (!QFileInfo::exists(path))
        throw FirebirdError(QStringLiteral("Die Datenbank %1 kann nicht angelegt werden.").arg(path), {});
    return false;
}

}  // namespace

void prepareLocalAddressDatabase(const QString& path, const QString& user, const QString& password)
{
    removeAbandonedBuilds(path);
    if (!QFileInfo::exists(path) && createLocalAddressDatabase(path, user, password))
        return;
    FirebirdAttachment attachment(path, user, password);
    ensureAddressTable(attachment);
}

bool isDatabaseInUse(const QString& database, const QString& user, const QString& password)
{
    try {
        FirebirdAttachment attachment(database, user, password);
        return false;
    } catch (const FirebirdError& error) {
        return error.databaseInUse();
    }
}

void useOwnFirebirdLockFolder()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    // The per-user runtime folder (XDG_RUNTIME_DIR): private, and gone after
    // a restart together with the stale locks. Sessions without one (a plain
    // console, a service) get a folder of the user's own in the temporary
    // folder, the same for every process of the user.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = !runtime.isEmpty()
        ? runtime + QStringLiteral("/kolvara-firebird")
        : QDir::tempPath() + QStringLiteral("/kolvara-firebird-%1").arg(::getuid());
    QDir().mkpath(folder);
    // A folder someone else made (or a link planted there) is not ours to use.
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

}  // namespace kolvara
