/*
 * Runs the transfer of stored address records into the target system as new customers, in two
 * walks over the records. The first walk, in transferAddresses, asks the target whether each
 * address is known, lets TransferQuestions decide duplicates and draws a customer number, keeping
 * only a RecordTransfer per record. The second walk runs inside TargetSystem::finish through the
 * callable built by customerRows. It checks that the records still match the first walk and hands
 * each row's values from bedarferValues to the target. A TransferError in either walk leaves the
 * outcome with no records and the error's message.
 */
#include "transfer/AddressTransfer.h"

#include "store/AddressTable.h"
#include "recognition/TextOps.h"
#include "transfer/BedarferMapping.h"
#include "transfer/TargetSystem.h"
#include "transfer/TransferRecords.h"

#include <algorithm>

namespace kolvara {

QString duplicateQuestion(const AddressRow& stored)
{
    // Six address lines, an empty one, then the two sentences; joined with CR LF, the empty string
    // becomes a blank line between address and question.
    const QStringList lines{
        QStringLiteral("Datensatz Nr: ") + stored.text(col::DATENSATZNR),
        stored.text(col::FIRMENBEZ1),
        stored.text(col::FIRMENBEZ2),
        stored.text(col::FIRMENBEZ3),
        stored.text(col::STRASSE),
        stored.text(col::PLZ) + u' ' + stored.text(col::ORT),
        QString(),
        QStringLiteral("existiert bereits!"),
        QStringLiteral("Soll der Datensatz übernommen werden?"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

QString transferredMessage(int transferred, int skipped)
{
    QString message = QStringLiteral("%1 Datensätze wurden übertragen!").arg(transferred);
    // Example: transferred 5 and skipped 2 give "5 Datensätze wurden übertragen!", CR LF, then the
    // plural line with 2; skipped 0 adds no second line.
    if (skipped == 1)
        message += QStringLiteral("\r\n1 Datensatz wurde übersprungen, weil das Zielsystem die Adresse schon hat.");
    else if (skipped > 1)
        message += QStringLiteral("\r\n%1 Datensätze wurden übersprungen, weil das Zielsystem die Adressen schon hat.")
                       .arg(skipped);
    return message;
}

int TransferOutcome::skippedCount() const
{
    // A record counts as skipped when its customer number is 0, so transferred plus skipped always
    // equals the number of records.
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& r) { return r.skipped(); }));
}

int TransferOutcome::transferredCount() const
{
    return static_cast<int>(records.size()) - skippedCount();
}

namespace {

QString recordLabel(const AddressRow& stored)
{
    const QString number = stored.text(col::DATENSATZNR);
    // Names the record in the message the target gives when it rejects a row.
    return number.isEmpty() ? QStringLiteral("ohne Nummer") : QStringLiteral("Nr. ") + number;
}

// One stored record: asks when the target holds its address, else (or on
// "Ja") appends a customer row.
RecordTransfer handleRecord(const AddressRow& stored, TargetSystem& target, TransferQuestions& questions)
{
    // The customer number stays 0 here, so the early return reports the record as skipped.
    RecordTransfer result{stored.text(col::DATENSATZNR)};
    // The street as it would be written, so a record handed over before is
    // found again even though the target's street carries the house number.
    const QString street = text::trimmed(targetStreet(stored));
    if (target.holdsAddress(street, stored.text(col::PLZ), stored.text(col::ORT))
        && !questions.transferDuplicate(duplicateQuestion(stored)))
        return result;
    // drawNumber throws TransferError when the range is missing or exhausted, which ends the whole
    // first walk in transferAddresses. The address is recorded only after that, so later records
    // with the same address are asked about too.
    result.customer = target.drawNumber(QString::fromLatin1(kCustomerNumberCode));
    target.addCustomer(street, stored.text(col::PLZ), stored.text(col::ORT));
    return result;
}

// The second walk: the customer row of every record handed over. A record
// that is not the one of the first walk at its place stops the transfer.
CustomerRows customerRows(TransferRecords& records, const QList<RecordTransfer>& handled)
{
    // The callable holds references to records and handled, so it may only run while both live;
    // transferAddresses runs it within finish. Example: with three handled entries, a fourth
    // stored record finds next equal to 3 and throws; with only two stored records, next ends at 2
    // and the check after the walk throws.
    return [&records, &handled](const CustomerRowWriter& write) {
        qsizetype next = 0;
        records.forEach([&](const AddressRow& stored) {
            if (next == handled.size() || handled[next].record != stored.text(col::DATENSATZNR))
                throw TransferError(recordsChangedMessage());
            const RecordTransfer& record = handled[next++];
            // Skipped records get no row, matching the pending row count the target kept in the
            // first walk.
            if (!record.skipped())
                write(recordLabel(stored), bedarferValues(stored, record.customer));
        });
        if (next != handled.size())
            throw TransferError(recordsChangedMessage());
    };
}

}  // namespace

TransferOutcome transferAddresses(const AddressTable& table, TargetSystem& target, TransferQuestions& questions)
{
    ViewRecords records(table);
    return transferAddresses(records, target, questions);
}

TransferOutcome transferAddresses(TransferRecords& records, TargetSystem& target, TransferQuestions& questions)
{
    TransferOutcome outcome;
    // open writes its own message on failure; the outcome then has no records and succeeded stays
    // false.
    if (!target.open(&outcome.message))
        return outcome;
    try {
        const int total = records.count();
        // Before the first question: without a number range nothing can go.
        if (total > 0)
            target.requireNumberRange(QString::fromLatin1(kCustomerNumberCode));
        outcome.records.reserve(total);
        records.forEach([&](const AddressRow& stored) {
            outcome.records.append(handleRecord(stored, target, questions));
            // Progress counts the records handled so far, skipped ones included.
            questions.recordsHandled(static_cast<int>(outcome.records.size()), total);
        });
    } catch (const TransferError& error) {
        // Drawn numbers live only in the target's memory until finish, so discarding drops them
        // and nothing is written.
        target.discard();
        outcome.records.clear();
        outcome.message = error.message();
        return outcome;
    } catch (...) {
        // Any other exception also closes the target before it propagates.
        target.discard();
        throw;
    }
    // finish runs the second walk inside its write transaction and reports progress after each
    // written row.
    const FinishResult finished = target.finish(customerRows(records, outcome.records),
                                                [&questions](int done, int all) { questions.rowsWritten(done, all); });
    // finish has already closed the target; the first walk's results no longer hold, so they are
    // cleared.
    if (!finished.written) {
        outcome.records.clear();
        outcome.message = finished.message;
        return outcome;
    }
    outcome.succeeded = true;
    outcome.message = transferredMessage(outcome.transferredCount(), outcome.skippedCount());
    return outcome;
}

}  // namespace kolvara
