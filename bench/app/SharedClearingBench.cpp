// How long clearing the rows a view shows takes on a database of a Firebird
// server on loopback, as "Tabelle löschen" and `kolvara transfer --clear` do
// it there (by row key, in one transaction): ROWS rows are stored by one
// statement, a second workstation's view reads them and clears them.
//
//     build/bench/app/bench_shared_clearing [ROWS]

#include "app/startup/LocalStore.h"
#include "store/RowKeysClearing.h"
#include "store/SingleValue.h"
#include "tests/LoopbackServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Rows stored when no count is given; main clamps a given count to at least 1, so a non-numeric
// argument (atoi gives 0) stores one row.
constexpr int kDefaultRows = 10000;

// Writes dbxconnections.ini naming the server database with SYSDBA and the test password; returns
// false only when the file cannot be opened, and a short write goes unchecked.
bool writeConnection(const QString& folder, const QString& database)
{
    QFile connection(folder + QStringLiteral("/dbxconnections.ini"));
    if (!connection.open(QIODevice::WriteOnly))
        return false;
    connection.write(QStringLiteral("[Connection]\nDatabase=%1\nUser_Name=SYSDBA\nPassword=%2\n")
                         .arg(database, kolvara::test::kServerPassword)
                         .toUtf8());
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRows;
    kolvara::test::LoopbackServer server;
    if (const QString why = server.start(); !why.isEmpty()) {
        std::fprintf(stderr, "loopback server: %s\n", qPrintable(why));
        return 1;
    }
    const QString database = server.databaseName(QStringLiteral("clearing.fdb"));
    // Two data folders act as two workstations; both name the same server database, so the
    // clearing side reads what the storing side committed.
    QTemporaryDir storing, clearing;
    if (!writeConnection(storing.path(), database) || !writeConnection(clearing.path(), database))
        return 1;
    {
        // This store lives only inside the braces, so it is gone before the clearing workstation
        // opens its own.
        kolvara::LocalStore store{kolvara::DataFolder(storing.path())};
        if (!store.open(kolvara::AddressTable::Rows::NewOnly)) {
            std::fprintf(stderr, "%s\n", qPrintable(store.messages().join(u'\n')));
            return 1;
        }
        // One statement inserts keys 1 to rows; with rows = 3 that gives keys 1, 2, 3 named 'Firma
        // 0' to 'Firma 2'.
        kolvara::executeCommitted(store.database().attachment(),
                                  QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                                 "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1) VALUES (:I + 1, 'Firma ' || :I); "
                                                 "I = I + 1; END END")
                                      .arg(rows));
    }
    kolvara::LocalStore store{kolvara::DataFolder(clearing.path())};
    if (!store.open(kolvara::AddressTable::Rows::All))
        return 1;
    QElapsedTimer timer;
    // Only the clearing itself is timed, not the opening or reading of the view.
    timer.start();
    const kolvara::ClearingResult cleared = kolvara::clearShownAddresses(store.database(), store.table());
    const double seconds = timer.elapsed() / 1000.0;
    std::printf("cleared %d of %d rows on the loopback server in %.3f s%s\n", cleared.deleted, rows, seconds,
                cleared.failure.isEmpty() ? "" : qPrintable(QStringLiteral("  (") + cleared.failure + u')'));
    // Success needs no failure and every stored row deleted, so a partial clearing exits with 1.
    return cleared.failure.isEmpty() && cleared.deleted == rows ? 0 : 1;
}
