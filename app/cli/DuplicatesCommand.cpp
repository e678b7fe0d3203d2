/*
 * Runs the duplicates subcommand. With no argument it lists each duplicate group and the total of
 * surplus records. With exactly --remove it deletes them through the shared removal routine, using
 * prompts that agree to every confirmation. The arguments are checked before the store is opened,
 * so a usage error never touches the database.
 */
#include "app/cli/DuplicatesCommand.h"

#include "app/cli/CommandStore.h"
#include "firebird/FirebirdError.h"
#include "store/AddressColumns.h"
#include "store/DuplicateRemoval.h"
#include "store/MaintenancePrompts.h"
#include "store/TableMessages.h"

namespace kolvara {

namespace {

// Answers Yes to every question; messages go to the streams.
class CommandPrompts : public MaintenancePrompts {
public:
    explicit CommandPrompts(const CommandIo& io) : m_io(io) {}
    // Confirming every question is what lets --remove run without asking; informational text goes
    // to standard output and errors go to standard error.
    bool confirm(const QString&) override { return true; }
    void inform(const QString& message) override { m_io.out.write(message.toUtf8() + '\n'); }
    void reportError(const QString& message) override { m_io.message(message); }

private:
    const CommandIo& m_io;
};

QString numberList(const DuplicateGroup& group)
{
    QStringList numbers;
    for (const std::optional<int>& number : group.numbers)
        numbers << (number ? QString::number(*number) : QStringLiteral("ohne Nummer"));
    return numbers.join(QStringLiteral(", "));
}

int listGroups(LocalStore& store, const CommandIo& io)
{
    std::vector<DuplicateGroup> groups;
    try {
        groups = findDuplicateGroups(store.database().attachment());
    } catch (const FirebirdError& error) {
        io.message(tableNotOpened(kAddressTable, error.message()));
        return ExitFailure;
    }
    qsizetype surplus = 0;
    for (const DuplicateGroup& group : groups) {
        io.out.write(QStringLiteral("%1 Datensätze: %2\n").arg(group.numbers.size()).arg(numberList(group)).toUtf8());
        // Each group keeps one record, so its surplus is its size minus one; groups of 3 and 2
        // give a surplus of 3.
        surplus += group.numbers.size() - 1;
    }
    io.out.write(QStringLiteral("%1, %2 zu viel\n")
                     .arg(counted(qint64(groups.size()), u"Gruppe", u"Gruppen"),
                          counted(surplus, u"Datensatz", u"Datensätze")).toUtf8());
    return ExitOk;
}

int removeAll(LocalStore& store, const CommandIo& io)
{
    CommandPrompts prompts(io);
    const DuplicateRemovalResult result = removeDuplicates(store.database(), store.table(), prompts);
    io.out.write(QStringLiteral("%1 gelöscht.\n").arg(counted(result.deleted, u"Datensatz", u"Datensätze")).toUtf8());
    // A run that neither failed nor finished leaves duplicates behind, and the hint tells the user
    // that a repeat call removes them.
    if (!result.failed && !result.complete)
        io.out.write(QStringLiteral("Es sind noch Doubletten übrig; ein weiterer Aufruf entfernt sie.\n").toUtf8());
    return result.failed ? ExitFailure : ExitOk;
}

}  // namespace

QString duplicatesUsage()
{
    return usageOf(kDuplicatesCommand, u"Listet die Gruppen doppelter Datensätze (Anzahl und Nummern); mit --remove werden\n"
                          "die Doubletten ohne Rückfrage entfernt, von jeder Gruppe bleibt der älteste.");
}

int runDuplicatesCommand(const QStringList& args, const CommandIo& io)
{
    // Only the single argument --remove counts; --remove together with anything else, or any other
    // argument, falls to the usage.
    const bool remove = args == QStringList{QStringLiteral("--remove")};
    if (!args.isEmpty() && !remove) {
        io.message(duplicatesUsage());
        return ExitUsage;
    }
    const std::unique_ptr<LocalStore> store = openStoreForCommand(io);
    if (!store)
        return ExitFailure;
    return remove ? removeAll(*store, io) : listGroups(*store, io);
}

const CliCommand kDuplicatesCommand{u"duplicates", u"[--remove]",
                                    u"Doubletten auflisten oder entfernen", runDuplicatesCommand};

}  // namespace kolvara
