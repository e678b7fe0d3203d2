#pragma once

#include "transfer/BedarferMapping.h"
#include "transfer/KnownAddresses.h"
#include "transfer/TargetParameters.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kolvara {

class FirebirdTransaction;

// A transfer that cannot go on, with a German message fit to show the user.
class TransferError : public std::runtime_error {
public:
    explicit TransferError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// why, then "Es wurde nichts in das Zielsystem übertragen." on a line of its
// own: the end of every message of a transfer that wrote nothing.
QString nothingTransferred(const QString& why);

// The records to hand over were not the same when written as when asked
// about; ends with nothingTransferred()'s line.
QString recordsChangedMessage();

// The code of the number range customers are numbered from.
inline constexpr const char* kCustomerNumberCode = "BDF";

// Writes one new customer row; recordLabel names the stored record in
// messages.
using CustomerRowWriter
    = std::function<void(const QString& recordLabel, const std::array<TargetValue, kBedarferColumnCount>& values)>;
// Hands every new customer row, in order, to the writer. The rows are made
// when they are written rather than held from the start: a transfer of
// 100,000 records would otherwise hold every one of them whole. May throw
// TransferError, and then nothing is written.
using CustomerRows = std::function<void(const CustomerRowWriter& write)>;

struct FinishResult {
    bool written = true;
    // Customer rows that reached the database.
    int rows = 0;
    // Why nothing was written, in German; empty on success.
    QString message;
};

// The target system's database: its customer table BEDARFER and its number
// range NR_KREIS. Opening reads the number ranges (sub-range 1) and the
// street, postcode and city of every customer, nothing else. Drawn numbers
// are kept here until finish() writes the new customer rows and the advanced
// number range in one transaction: all of them, or nothing. The
// number range is only advanced if it still holds the value read at opening,
// so no number is ever given out twice.
class TargetSystem {
public:
    explicit TargetSystem(TargetParameters parameters);
    ~TargetSystem();
    TargetSystem(const TargetSystem&) = delete;
    TargetSystem& operator=(const TargetSystem&) = delete;

    // Closes what is open, discarding cached rows, then connects and reads.
    // On failure returns false and sets the German message: for a connection
    // "Die Verbindung zur Datenbank konnte nicht hergestellt werden!" CR LF
    // "Fehlermeldung: " and the database's own text.
    bool open(QString* message);
    bool isOpen() const;
    const TargetParameters& parameters() const { return m_parameters; }

    // A number range of that code (compared exactly, case included) and
    // sub-range 1 exists.
    bool hasNumberRange(QStringView code) const;
    // Throws TransferError with a German message unless hasNumberRange().
    void requireNumberRange(QStringView code) const;
    // Gives out the next number of the range; throws TransferError when the
    // target is not open or has no such range.
    int drawNumber(QStringView code);

    // The target holds the address, counting the new customers so far.
    bool holdsAddress(QStringView street, QStringView postcode, QStringView city) const;
    // Counts a new customer row at this address, which finish() is to write.
    void addCustomer(QStringView street, QStringView postcode, QStringView city);
    int pendingRows() const { return m_pendingRows; }

    // Writes the new customer rows and the advanced number ranges in one
    // transaction and closes everything. Nothing is written when a row is
    // refused, when rows throws or gives other than pendingRows() rows, when
    // a number range changed since opening, or when the commit fails; the
    // result then says why. Without open() it
    // only closes. progress, if given, is told (rows written, pendingRows()).
    FinishResult finish(const CustomerRows& rows = {}, const std::function<void(int, int)>& progress = {});
    // Forgets drawn numbers and new customers and closes the connection.
    void discard();

private:
    struct Connection;
    struct NumberRange {
        QString code;
        int atOpen = 0;
        int next = 0;
    };
    void readNumberRanges();
    void readKnownAddresses();
    NumberRange* findRange(QStringView code);
    void advanceNumberRanges(FirebirdTransaction& transaction);
    int insertRows(FirebirdTransaction& transaction, const CustomerRows& rows,
                   const std::function<void(int, int)>& progress);

    TargetParameters m_parameters;
    std::unique_ptr<Connection> m_connection;
    std::vector<NumberRange> m_ranges;
    KnownAddresses m_known;
    int m_pendingRows = 0;
};

}  // namespace kolvara
