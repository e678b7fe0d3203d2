#pragma once

#include "store/AddressRow.h"

#include <QList>
#include <QString>


namespace kolvara {

class AddressTable;
class TargetSystem;
class TransferRecords;

// What the transfer asks and tells the user; a window shows message boxes,
// the command line answers from its options, tests answer as they need.
class TransferQuestions {
public:
    virtual ~TransferQuestions() = default;
    // The target already holds the record's street, postcode and city.
    // True (the answer "Ja") hands the record over all the same.
    virtual bool transferDuplicate(const QString& question) = 0;
    // Progress while records are handled and while the target is written.
    virtual void recordsHandled(int /*done*/, int /*total*/) {}
    virtual void rowsWritten(int /*done*/, int /*total*/) {}
};

// What became of one stored record.
struct RecordTransfer {
    // The record number as text; empty for a record without one.
    QString record;
    // The customer number it got; 0 when the user chose not to hand it over.
    int customer = 0;
    bool skipped() const { return customer == 0; }
};

struct TransferOutcome {
    // Every handed-over record reached the target.
    bool succeeded = false;
    // Every stored record in table order; empty when nothing was transferred.
    QList<RecordTransfer> records;
    // The final message on success, else why nothing was transferred.
    QString message;

    int transferredCount() const;
    int skippedCount() const;
};

// The question before a record whose street, postcode and city the target
// already holds, lines separated by CR LF.
QString duplicateQuestion(const AddressRow& stored);
// "N Datensätze wurden übertragen!" and, when records were skipped, a
// second line saying how many.
QString transferredMessage(int transferred, int skipped);

// Hands every record over to the target as a new customer: opens the
// target, asks before a record whose address the target holds, numbers each
// customer from the number range "BDF", then walks the records again and
// writes all in one transaction. Between the walks only each record's
// number and customer number are held. On any failure nothing reaches the
// target and the drawn numbers are gone at once. The records are not changed.
TransferOutcome transferAddresses(TransferRecords& records, TargetSystem& target, TransferQuestions& questions);
// The rows of the open address table view.
TransferOutcome transferAddresses(const AddressTable& table, TargetSystem& target, TransferQuestions& questions);

}  // namespace kolvara
