/*
 * Runs `kolvara transfer`: parses the options, opens the store, refuses unless the settings enable
 * the transfer, takes the transfer lock and hands a snapshot of the stored records to
 * transferAddresses, with CommandLineQuestions answering duplicate questions and drawing progress
 * on standard error. On success it prints one line per record and the final message, and with
 * --clear deletes exactly the rows that were handed over. A bad option returns ExitUsage; later
 * failures return ExitFailure.
 */
#include "app/cli/TransferCommand.h"

#include "app/cli/CommandStore.h"
#include "settings/SettingsLoad.h"
#include "store/RowKeysClearing.h"
#include "transfer/AddressTransfer.h"
#include "transfer/TargetParameters.h"
#include "transfer/TargetSystem.h"
#include "transfer/TransferLock.h"
#include "transfer/TransferRecords.h"

#include <optional>

namespace kolvara {

namespace {

struct TransferOptions {
    bool transferDuplicates = false;
    bool clear = false;
};

// --duplicates needs skip or transfer right after it; a bare --duplicates or any other word fails
// the parse. Options may repeat, and the last --duplicates wins; without one, duplicates are
// skipped.
std::optional<TransferOptions> parseOptions(const QStringList& args)
{
    TransferOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--clear") {
            options.clear = true;
        } else if (args[i] == u"--duplicates" && i + 1 < args.size()
                   && (args[i + 1] == u"skip" || args[i + 1] == u"transfer")) {
            options.transferDuplicates = args[++i] == u"transfer";
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// Answers the duplicate question from the option and shows progress on
// standard error.
class CommandLineQuestions : public TransferQuestions {
public:
    CommandLineQuestions(const CommandIo& io, bool transferDuplicates) : m_io(io), m_answer(transferDuplicates) {}

    // Every duplicate gets the same answer, whatever its description.
    bool transferDuplicate(const QString&) override { return m_answer; }
    void recordsHandled(int done, int total) override { show(QStringLiteral("Datensätze geprüft"), done, total); }
    void rowsWritten(int done, int total) override { show(QStringLiteral("Kunden geschrieben"), done, total); }

    // Ends a progress line a failure cut short, so the message that follows
    // stands on a line of its own.
    void endProgressLine()
    {
        if (m_lineOpen)
            m_io.err.write("\n");
        m_lineOpen = false;
    }

private:
    void show(const QString& what, int done, int total)
    {
        // Every row on a slow terminal would cost more than the transfer.
        if (!m_io.progressShown || (done != total && done % 100 != 0))
            return;
        // The carriage return redraws the same terminal line, and m_lineOpen remembers that no
        // newline has ended it yet. With total 250, the line is drawn at 100, 200 and 250, and the
        // last one closes it.
        m_io.err.write(QStringLiteral("\r%1: %2 von %3").arg(what).arg(done).arg(total).toUtf8());
        m_lineOpen = true;
        if (done == total)
            endProgressLine();
    }

    const CommandIo& m_io;
    bool m_answer;
    bool m_lineOpen = false;
};

// Turns CRLF line ends in messages into LF for terminal output.
QString lines(const QString& message)
{
    QString text = message;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void printOutcome(const CommandIo& io, const TransferOutcome& outcome)
{
    // Written a piece at a time: the text of 100,000 records need not be
    // held whole.
    constexpr qsizetype kLinesAtOnce = 1000;
    QString text;
    for (qsizetype i = 0; i < outcome.records.size(); ++i) {
        const RecordTransfer& record = outcome.records[i];
        text += record.skipped()
            ? QStringLiteral("Datensatz %1 übersprungen: das Zielsystem hat die Adresse schon\n").arg(record.record)
            : QStringLiteral("Datensatz %1 \u2192 Kunde %2\n").arg(record.record).arg(record.customer);
        // The text is flushed after every 1000 records: 2500 records are written at 1000 and 2000,
        // then the last 500 together with the message.
        if ((i + 1) % kLinesAtOnce == 0) {
            io.out.write(text.toUtf8());
            text.clear();
        }
    }
    text += lines(outcome.message) + u'\n';
    io.out.write(text.toUtf8());
}

}  // namespace

QString transferUsage()
{
    return usageOf(kTransferCommand, u"Übergibt alle gespeicherten Datensätze als neue Kunden an das Zielsystem.\n"
                   "  --duplicates skip      Datensätze, deren Straße, PLZ und Ort das Zielsystem schon hat,\n"
                   "                         auslassen (Voreinstellung)\n"
                   "  --duplicates transfer  auch solche Datensätze übergeben\n"
                   "  --clear                die Tabelle danach leeren, wenn alles angekommen ist");
}

int runTransferCommand(const QStringList& args, const CommandIo& io)
{
    const std::optional<TransferOptions> options = parseOptions(args);
    if (!options) {
        io.message(transferUsage());
        return ExitUsage;
    }
    // The records are read past the view, which stays empty.
    const std::unique_ptr<LocalStore> store = openStoreForCommand(io);
    if (!store)
        return ExitFailure;
    const SettingsFile settings = store->settingsFile();
    if (!loadSettings(settings).buttonUebertrag) {
        io.message(QStringLiteral("Die Übertragung in das Zielsystem ist nicht freigeschaltet "
                                  "(ButtonUebertrag=ON in Kolvara.ini)."));
        return ExitFailure;
    }
    QString refusal;
    const std::unique_ptr<TransferLock> lock = TransferLock::take(store->database(), &refusal);
    if (!lock) {
        io.message(refusal);
        return ExitFailure;
    }
    TargetSystem target(targetParameters(store->dataFolder(), settings.readAll()));
    CommandLineQuestions questions(io, options->transferDuplicates);
    TransferOutcome outcome;
    std::vector<StoredRowKey> handedOver;
    {
        // Read from here, under the lock: rows another workstation's
        // transfer cleared before are not among them.
        SnapshotRecords records(store->database().attachment());
        outcome = transferAddresses(records, target, questions);
        // The keys are taken while the snapshot is still alive, so --clear later deletes just the
        // rows this transfer handed over.
        handedOver = records.keys();
    }
    // Closes any progress line the transfer left open before a message or the result is printed.
    questions.endProgressLine();
    // A failed transfer prints no record lines and never clears the table.
    if (!outcome.succeeded) {
        io.message(lines(outcome.message));
        return ExitFailure;
    }
    printOutcome(io, outcome);
    if (options->clear) {
        // Clears the rows handed over in one transaction: every one or none.
        const ClearingResult cleared = clearAddresses(store->database(), store->table(), handedOver);
        if (!cleared.failure.isEmpty()) {
            io.message(lines(cleared.failure));
            return ExitFailure;
        }
        io.out.write(QStringLiteral("%1 aus der Tabelle gelöscht.\n").arg(counted(cleared.deleted, u"Datensatz", u"Datensätze")).toUtf8());
    }
    store->close();
    return ExitOk;
}

const CliCommand kTransferCommand{u"transfer", u"[--duplicates skip|transfer] [--clear]",
                                  u"Datensätze an das Zielsystem übergeben", runTransferCommand};

}  // namespace kolvara
