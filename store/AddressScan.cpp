#include "store/AddressScan.h"

#include "firebird/FirebirdAttachment.h"
#include "firebird/FirebirdCursor.h"
#include "firebird/FirebirdError.h"
#include "store/AddressSelect.h"
#include "store/ReadAhead.h"

#include <QStringList>

#include <optional>
#include <thread>

namespace kolvara {

namespace {

bool comesBefore(const AddressRow& a, const AddressRow& b)
{
    return numberComesBefore(a.number(), b.number());
}

// The engine spends most of an export's time evaluating the columns of each
// row, several times what writing the row to a file costs. So the rows are
// read on another thread while take() works on the calling thread. With a
// core to spare, two readers share the reading, each through an attachment
// of its own (one attachment serves one call at a time). The halves are the
// even and the odd record numbers, rows without one going with the even:
// both readers move through the table at the same pace, so the merge never
// holds more than a few batches of either. On two cores a second reader only
// competes with the writer: measured, it was no faster and used a fifth more
// processor time.
const char* const kHalves[] = {
    "DATENSATZNR IS NULL OR MOD(DATENSATZNR, 2) = 0",
    "MOD(DATENSATZNR, 2) <> 0",
};

// The rows the conditions select, in number order.
QString orderedSelect(QStringList conditions, InfoSelect info)
{
    conditions.removeAll(QString());
    for (QString& condition : conditions)
        condition = u'(' + condition + u')';
    const QString where = conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(u" AND ");
    return selectStatement(where + QStringLiteral(" ORDER BY DATENSATZNR"), info);
}

// Where a reader stands: the number of the last row it passed on and how
// many rows of that number it passed, so that it can go on from there.
class ReadPosition {
public:
    void passed(const AddressRow& row)
    {
        if (m_count > 0 && row.number() == m_number) {
            ++m_count;
            return;
        }
        m_number = row.number();
        m_count = 1;
    }
    // The rows from the last number on (rows without a number come first).
    QString condition() const
    {
        return m_count > 0 && m_number ? QStringLiteral("DATENSATZNR >= %1").arg(*m_number) : QString();
    }
    // Rows at the start of condition()'s that were passed on already.
    int alreadyPassed() const { return m_count; }

private:
    std::optional<int> m_number;
    int m_count = 0;
};

// Reads with INFO cast inline; at the first INFO too long for that, goes on
// from that row with every INFO checked, skipping what it passed on already.
ReadAhead<AddressRow>::Producer rowReader(FirebirdAttachment& attachment, const QString& condition)
{
    return [&attachment, condition](const ReadAhead<AddressRow>::Pass& pass) {
        ReadPosition position;
        try {
            FirebirdCursor cursor(attachment, orderedSelect({condition}, InfoSelect::Cast));
            while (cursor.fetch()) {
                AddressRow row = rowFrom(cursor);
                position.passed(row);
                pass(std::move(row));
            }
            return;
        } catch (const FirebirdError& error) {
            if (!error.isTruncation())
                throw;
        }
        FirebirdCursor cursor(attachment, orderedSelect({condition, position.condition()}, InfoSelect::Checked));
        for (int skip = position.alreadyPassed(); skip > 0 && cursor.fetch(); --skip) {
        }
        while (cursor.fetch())
            pass(rowFrom(cursor));
    };
}

bool coreToSpare()
{
    return std::thread::hardware_concurrency() >= 3;
}

}  // namespace

void scanAddressRows(FirebirdAttachment& attachment, const std::function<void(const AddressRow&)>& take,
                     ScanReaders readers)
{
    std::optional<FirebirdAttachment> second;
    if (readers == ScanReaders::Two || (readers == ScanReaders::AsCoresAllow && coreToSpare())) {
        try {
            second.emplace(attachment.attachAgain());
        } catch (const FirebirdError&) {
            // A server that refuses another attachment: one reader does it all.
        }
    }
    if (!second) {
        ReadAhead<AddressRow>::run(rowReader(attachment, QString()), take);
        return;
    }
    ReadAhead<AddressRow>::run({rowReader(attachment, QString::fromLatin1(kHalves[0])),
                                rowReader(*second, QString::fromLatin1(kHalves[1]))},
                               comesBefore, take);
}

}  // namespace kolvara
