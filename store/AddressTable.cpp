#include "store/AddressTable.h"

#include "store/AddressDatabase.h"
#include "store/AddressStatements.h"
#include "store/RowCountInBackground.h"
#include "firebird/FirebirdError.h"
#include "firebird/TransactionTally.h"
#include "store/StoreError.h"
#include "store/TableMessages.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace kolvara {

// A row of the view held on its own (RowOrder holds the others as runs of
// numbers): read, being edited, with a change pending, not stored, without
// a number or sharing it. Its values are read when first needed and may be
// dropped again (they are in the database); the record number stays known,
// for the order of the view.
struct AddressTable::Entry {
    std::unique_ptr<AddressRow> values;
    RowKey key = 0;
    int knownNumber = 0;
    bool hasNumber = false;
    // The row exists in the database.
    bool stored = false;
    // Its key is known (a row taken out of a run is known by its number
    // until it is read).
    bool keyKnown = false;
    // Another workstation deleted the row: it was not found when read.
    bool gone = false;

    std::optional<int> number() const { return hasNumber ? std::optional<int>(knownNumber) : std::nullopt; }
    void setNumber(std::optional<int> n)
    {
        hasNumber = n.has_value();
        knownNumber = n.value_or(0);
    }
    std::optional<int> currentNumber() const { return values ? values->number() : number(); }

    static std::unique_ptr<Entry> storedRow(std::optional<int> number)
    {
        auto entry = std::make_unique<Entry>();
        entry->setNumber(number);
        entry->stored = true;
        return entry;
    }
    static std::unique_ptr<Entry> keyed(RowKey key, std::optional<int> number)
    {
        auto entry = storedRow(number);
        entry->key = key;
        entry->keyKnown = true;
        return entry;
    }
};

namespace {

// Rows read from the database at once around the one asked for: a screenful
// of the grid and some.
constexpr int kRowsPerRead = 100;
// Read rows kept at most (a row of long texts holds a kilobyte or two);
// beyond, the longest unused are dropped, so that scrolling through ten
// million rows does not hold them all: a few dozen screenfuls.
constexpr std::size_t kRowsKept = 2000;

// Learning the order: the rows read before the view is shown (a screenful
// and some); how long learning runs before the event loop goes on; and the
// least number of learnt rows taken into the view at once. The grid takes
// in new rows in time that grows with the rows it has, so the steps grow
// too (a quarter of the view at least), and the view of ten million rows
// grows in a few dozen steps instead of thousands.
constexpr int kFirstRows = 200;
constexpr qint64 kLearnSliceNs = 8'000'000;
constexpr int kLearntStep = 20000;

}  // namespace

struct AddressTable::Pending {
    enum class Kind { Insert, Update, Delete };
    Kind kind;
    // The row in the view (insert, update) or taken out of it (delete).
    Entry* entry = nullptr;
    std::unique_ptr<Entry> deleted;
    // The values the database holds, to revert an update.
    AddressRow original;
    std::optional<int> storedNumber;
    QString error;
};

namespace {

QString numberText(const std::optional<int>& number)
{
    return number ? QStringLiteral("Nr. %1").arg(*number) : QStringLiteral("ohne Nummer");
}

StoreError openFailed(const QString& reason)
{
    return StoreError(tableNotOpened(kAddressTable, reason));
}

}  // namespace

AddressTable::AddressTable(QObject* parent) : QObject(parent), m_learnTimer(new QTimer(this))
{
    m_learnTimer->setInterval(0);
    connect(m_learnTimer, &QTimer::timeout, this, &AddressTable::learnForAWhile);
}

AddressTable::~AddressTable() = default;

void AddressTable::open(const AddressDatabase& database, Rows rows)
{
    if (!database.isOpen())
        throw openFailed(QStringLiteral("Es besteht keine Verbindung zur Datenbank."));
    emit aboutToReset();
    clear();
    if (const std::optional<RowCountMark> remembered = std::exchange(m_rememberedForOpen, std::nullopt))
        m_known.remember(*remembered);
    m_rowsShown = rows;
    try {
        m_statements = std::make_unique<AddressStatements>(database.attachment());
        m_shared = database.isShared();
        loadRows();
        followFromLastRow();
    } catch (const FirebirdError& error) {
        clear();
        emit resetDone();
        throw openFailed(error.message());
    }
    m_state = State::Browse;
    m_current = m_rows.empty() ? -1 : 0;
    emit resetDone();
    emit currentChanged(m_current);
}

void AddressTable::reattach(const AddressDatabase& database)
{
    requireOpen();
    try {
        m_statements = std::make_unique<AddressStatements>(database.attachment());
    } catch (const FirebirdError& error) {
        throw openFailed(error.message());
    }
    // What happened while the connection was lost is not known.
    m_known.forget();
    // The reading of the order went with the old attachment: it goes on
    // after the rows learnt so far.
    if (isLearning()) {
        m_learning.reset();
        try {
            startLearning(m_learntUpTo);
        } catch (const FirebirdError&) {
            m_learningStalled = true;
        }
    }
}

int AddressTable::ShownRows::count() const
{
    std::size_t rows = keyed.size();
    for (const NumberRun& run : runs)
        rows += static_cast<std::size_t>(run.last - run.first) + 1;
    return static_cast<int>(rows);
}

AddressTable::ShownRows AddressTable::shownRows()
{
    learnAllRows();
    ShownRows shown;
    m_rows.forEachRun([&shown](int first, int last) { shown.runs.push_back({first, last}); });
    m_rows.forEachEntry([&](int, const Entry& entry) {
        if (!entry.stored || entry.gone)
            return;
        const Pending* pending = pendingOf(&entry);
        const std::optional<int> number = pending ? pending->storedNumber : entry.currentNumber();
        if (entry.keyKnown)
            shown.keyed.push_back({entry.key, number});
        else if (number)
            shown.runs.push_back({*number, *number});
    });
    return shown;
}

int AddressTable::deleteRowsAndForget(const std::vector<StoredRowKey>& rows)
{
    return deleteRowsAndForget(ShownRows{rows, {}});
}

int AddressTable::deleteRowsAndForget(const ShownRows& rows)
{
    requireOpen();
    int deleted = 0;
    RowsChange change(*this);
    try {
        deleted = m_statements->removeRows(rows.keyed, rows.runs);
    } catch (const FirebirdError& error) {
        change.added(0);
        throw StoreError(error.message());
    }
    change.added(-deleted);
    forgetAllRows();
    return deleted;
}

void AddressTable::loadRows()
{
    if (m_rowsShown == Rows::NewOnly)
        return;
    // The first screenful now and the rest while the view is in use, or
    // all at once.
    startLearning(std::nullopt);
    const int first = m_rowsShown == Rows::AllLearntLater ? kFirstRows : std::numeric_limits<int>::max();
    bool more = true;
    while (more && m_learnt.size() < first)
        more = learnBatches(m_rowsShown == Rows::AllLearntLater ? 1 : 64);
    m_rows = std::move(m_learnt);
    m_learnt.clear();
    if (!more) {
        m_known.readWhole(m_learnRead);
        stopLearning();
    }
}

void AddressTable::dropRows()
{
    stopLearning();
    m_pending.clear();
    m_read.clear();
    m_rows.clear();
}

void AddressTable::clear()
{
    dropRows();
    m_known.forget();
    m_beforeEdit.reset();
    m_statements.reset();
    m_state = State::Closed;
    m_current = -1;
}

void AddressTable::close()
{
    if (!isOpen())
        return;
    emit aboutToReset();
    clear();
    emit resetDone();
    emit currentChanged(-1);
}

ApplyResult AddressTable::reload()
{
    requireOpen();
    emit editorsToCommit();
    postIfEditing();
    ApplyResult result = applyUpdates(-1);
    emit aboutToReset();
    dropRows();
    try {
        loadRows();
    } catch (const FirebirdError& error) {
        m_rows.clear();
        m_current = -1;
        emit resetDone();
        throw openFailed(error.message());
    }
    m_current = m_rows.empty() ? -1 : qBound(0, m_current, rowCount() - 1);
    emit resetDone();
    emit currentChanged(m_current);
    return result;
}

void AddressTable::forgetAllRows()
{
    requireOpen();
    if (m_state != State::Browse)
        cancel();
    emit aboutToReset();
    dropRows();
    m_current = -1;
    emit resetDone();
    emit currentChanged(m_current);
}

int AddressTable::highestNumber() const
{
    return storedFigure(AddressStatements::Figure::HighestNumber);
}

int AddressTable::storedRowCount() const
{
    return storedFigure(AddressStatements::Figure::RowCount);
}

void AddressTable::forEachStoredRow(const std::function<void(const AddressRow&)>& take) const
{
    requireOpen();
    try {
        m_statements->forEachRow(take);
    } catch (const FirebirdError& error) {
        throw StoreError(error.message());
    }
}

std::vector<QString> AddressTable::insertTogether(const std::vector<AddressRow>& rows)
{
    requireOpen();
    RowsChange change(*this);
    try {
        std::vector<QString> refused = m_statements->insertTogether(rows);
        change.added(static_cast<int>(std::count(refused.begin(), refused.end(), QString())));
        return refused;
    } catch (const FirebirdError& error) {
        change.added(0);
        throw StoreError(error.message());
    }
}

int AddressTable::storedFigure(AddressStatements::Figure figure) const
{
    requireOpen();
    try {
        return m_statements->countOrHighest(figure);
    } catch (const FirebirdError& error) {
        throw StoreError(error.message());
    }
}

const AddressRow& AddressTable::row(int index) const
{
    const Entry* entry = m_rows.entryAt(index);
    if (!entry || !entry->values) {
        const_cast<AddressTable*>(this)->readRowsAround(index);
        entry = m_rows.entryAt(index);
    }
    return *entry->values;
}

AddressRow& AddressTable::rowOf(Entry& entry)
{
    if (!entry.values)
        readRowsAround(m_rows.find(&entry));
    return *entry.values;
}

// Reads the rows from index on that are not read yet, up to a screenful and
// some; a row gone from the database meanwhile reads as empty. Rows held in
// runs become entries for it (dropRowsNotNeeded() puts them back).
void AddressTable::readRowsAround(int index)
{
    const int first = std::max(0, index - kRowsPerRead / 4);
    const int end = std::min(rowCount(), first + kRowsPerRead);
    m_rows.materialize(first, end, [](int number) { return Entry::storedRow(number); });
    std::vector<RowKey> keys;
    std::vector<Entry*> byKey;
    std::vector<Entry*> byNumber;
    for (int i = first; i < end; ++i) {
        Entry* entry = m_rows.entryAt(i);
        if (entry->values || !entry->stored)
            continue;
        if (entry->keyKnown) {
            keys.push_back(entry->key);
            byKey.push_back(entry);
        } else {
            byNumber.push_back(entry);
        }
    }
    std::vector<Entry*> entries = byKey;
    entries.insert(entries.end(), byNumber.begin(), byNumber.end());
    try {
        m_statements->loadRows(keys, [&byKey](std::size_t i, AddressRow&& row) {
            byKey[i]->values = std::make_unique<AddressRow>(std::move(row));
        });
        readByNumber(byNumber);
        noteRowsGone(entries);
    } catch (const FirebirdError&) {
        // What could not be read shows as a row without values.
    }
    for (Entry* entry : entries) {
        if (!entry->values) {
            entry->values = std::make_unique<AddressRow>();
            if (entry->hasNumber)
                entry->values->setNumber(entry->knownNumber);
        }
        m_read.push_back(entry);
    }
    dropRowsNotNeeded();
}

// Reads the rows known only by their number (each the only row of its
// number in the view), all in one range of numbers: a database row of such
// a number that is not one of the rows the view knows by key is the one.
void AddressTable::readByNumber(const std::vector<Entry*>& entries)
{
    if (entries.empty())
        return;
    int lowest = *entries.front()->number();
    int highest = lowest;
    for (const Entry* entry : entries) {
        lowest = std::min(lowest, *entry->number());
        highest = std::max(highest, *entry->number());
    }
    const std::vector<RowKey> held = keysHeld();
    m_statements->loadRowsNumbered(lowest, highest, [&](RowKey key, AddressRow&& row) {
        if (std::binary_search(held.begin(), held.end(), key))
            return;
        const auto waiting = std::find_if(entries.begin(), entries.end(), [&row](const Entry* entry) {
            return !entry->values && entry->number() == row.number();
        });
        if (waiting == entries.end())
            return;
        (*waiting)->key = key;
        (*waiting)->keyKnown = true;
        (*waiting)->values = std::make_unique<AddressRow>(std::move(row));
    });
}

// The keys of the rows the view holds as entries, and of those whose
// deletion is pending, sorted.
std::vector<RowKey> AddressTable::keysHeld() const
{
    std::vector<RowKey> keys;
    m_rows.forEachEntry([&keys](int, const Entry& entry) {
        if (entry.keyKnown)
            keys.push_back(entry.key);
    });
    for (const auto& pending : m_pending) {
        if (pending->kind == Pending::Kind::Delete)
            keys.push_back(pending->entry->key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

AddressTable::Entry* AddressTable::editedEntry() const
{
    return isChanging() && m_current >= 0 ? m_rows.entryAt(m_current) : nullptr;
}

// Drops the values of the rows read longest ago, unless a change of theirs
// is pending or they are being edited; the rows that can go back into runs
// of numbers do.
void AddressTable::dropRowsNotNeeded()
{
    if (m_read.size() <= kRowsKept)
        return;
    const Entry* editing = editedEntry();
    for (std::size_t tries = m_read.size(); m_read.size() > kRowsKept && tries > 0; --tries) {
        Entry* oldest = m_read.front();
        m_read.pop_front();
        if (oldest == editing || pendingOf(oldest) || !oldest->stored) {
            m_read.push_back(oldest);
            continue;
        }
        oldest->setNumber(oldest->values->number());
        oldest->values.reset();
    }
    compactRows();
}

// Every entry that needs nothing of its own any more goes back into a run:
// stored, not read, nothing pending, not gone, the only row of its number.
void AddressTable::compactRows()
{
    m_rows.compact(
        [this](const Entry& entry) { return entry.stored && !entry.values && !entry.gone && !pendingOf(&entry); },
        [](const Entry& entry) { return entry.currentNumber(); });
}

void AddressTable::forgetRead(const Entry* entry)
{
    std::erase(m_read, entry);
}

QVariant AddressTable::value(int column) const
{
    return m_current < 0 ? QVariant() : row(m_current).value(column);
}

void AddressTable::requireOpen() const
{
    if (!isOpen())
        throw StoreError(tableNotOpen(kAddressTable));
}

quint64 AddressTable::ownWrites() const
{
    const TransactionTally* tally = m_statements ? m_statements->attachment().tally() : nullptr;
    return tally ? tally->writesStarted() : 0;
}

std::optional<DatabaseMoment> AddressTable::momentNow() const
{
    return m_statements ? m_statements->attachment().moment() : std::nullopt;
}

std::optional<RowCountMark> AddressTable::rowCountToRemember() const
{
    return isOpen() ? m_known.markAt(momentNow()) : std::nullopt;
}

AddressTable::RowsChange::RowsChange(AddressTable& table) : m_table(table), m_writesBefore(table.ownWrites()) {}

AddressTable::RowsChange::~RowsChange()
{
    if (!m_told)
        m_table.m_known.forget();
}

void AddressTable::RowsChange::added(int rows)
{
    m_told = true;
    m_table.m_known.ownChange(m_table.ownWrites() - m_writesBefore, rows);
}

void AddressTable::RowsChange::emptiedTable()
{
    m_told = true;
    m_table.m_known.emptied(m_table.ownWrites() - m_writesBefore);
}

void AddressTable::requireEditing() const
{
    if (!isChanging())
        throw std::logic_error("AddressTable: no row is being edited or inserted");
}

void AddressTable::postIfEditing()
{
    if (isChanging())
        post();
}

void AddressTable::setCurrentIndex(int index)
{
    requireOpen();
    if (index < 0 || index >= rowCount() || index == m_current)
        return;
    emit editorsToCommit();
    postIfEditing();
    m_current = index;
    emit currentChanged(m_current);
}

namespace {

template <typename Order>
std::optional<int> numberIn(const Order& order, int index)
{
    const auto row = order.at(index);
    return row.entry ? row.entry->currentNumber() : std::optional<int>(row.number);
}

// The first position in order whose row comes after a row of this number
// (after: the first whose row does not come before it).
template <typename Order>
int boundIn(const Order& order, std::optional<int> number, bool after)
{
    int low = 0;
    int high = order.size();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const std::optional<int> there = numberIn(order, middle);
        if (after ? !numberComesBefore(number, there) : numberComesBefore(there, number))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

}  // namespace

std::optional<int> AddressTable::numberAt(int index) const
{
    return numberIn(m_rows, index);
}

// Where a row of this number goes: after the rows of the same number.
int AddressTable::placeFor(std::optional<int> number) const
{
    return boundIn(m_rows, number, true);
}

void AddressTable::insertEntry(std::unique_ptr<Entry> entry)
{
    const int index = placeFor(entry->currentNumber());
    emit aboutToInsertRow(index);
    m_rows.insert(index, std::move(entry));
    keepNumbersOfRunsUnique(index);
    emit rowInserted(index);
    m_current = index;
    emit currentChanged(m_current);
}

// A row of a run is the only one of its number: when a row of that number
// comes next to it, it becomes an entry, known by its number until read.
void AddressTable::keepNumbersOfRunsUnique(int index)
{
    const std::optional<int> number = numberAt(index);
    for (int neighbour : {index - 1, index + 1}) {
        if (neighbour >= 0 && neighbour < rowCount() && !m_rows.entryAt(neighbour) && numberAt(neighbour) == number)
            m_rows.materialize(neighbour, neighbour + 1, [](int n) { return Entry::storedRow(n); });
    }
}

std::unique_ptr<AddressTable::Entry> AddressTable::takeEntry(int index)
{
    emit aboutToRemoveRow(index);
    auto entry = m_rows.erase(index);
    forgetRead(entry.get());
    emit rowRemoved(index);
    m_current = m_rows.empty() ? -1 : std::min(index, rowCount() - 1);
    emit currentChanged(m_current);
    return entry;
}

void AddressTable::insert()
{
    requireOpen();
    emit editorsToCommit();
    postIfEditing();
    auto entry = std::make_unique<Entry>();
    entry->values = std::make_unique<AddressRow>();
    if (m_numbering)
        entry->values->setNumber(m_numbering());
    m_read.push_back(entry.get());
    insertEntry(std::move(entry));
    m_state = State::Insert;
}

void AddressTable::edit()
{
    requireOpen();
    if (isChanging())
        return;
    if (m_rows.empty()) {
        insert();
        return;
    }
    m_beforeEdit = row(m_current);
    m_state = State::Edit;
}

void AddressTable::setValue(int column, const QVariant& value)
{
    requireOpen();
    requireEditing();
    rowOf(*m_rows.entryAt(m_current)).setValue(column, value);
    emit rowChanged(m_current);
}

ApplyResult AddressTable::post()
{
    requireOpen();
    emit editorsToCommit();
    if (m_state == State::Browse)
        return {};
    Entry* entry = m_rows.entryAt(m_current);
    if (m_state == State::Insert) {
        m_pending.push_back(std::make_unique<Pending>(Pending{Pending::Kind::Insert, entry, {}, {}, {}, {}}));
    } else if (rowOf(*entry) != *m_beforeEdit && !pendingOf(entry)) {
        m_pending.push_back(std::make_unique<Pending>(
            Pending{Pending::Kind::Update, entry, {}, *m_beforeEdit, m_beforeEdit->number(), {}}));
    }
    m_beforeEdit.reset();
    m_state = State::Browse;
    return applyUpdates(-1);
}

void AddressTable::cancel()
{
    requireOpen();
    if (m_state == State::Insert) {
        m_state = State::Browse;
        takeEntry(m_current);
    } else if (m_state == State::Edit) {
        rowOf(*m_rows.entryAt(m_current)) = *m_beforeEdit;
        m_state = State::Browse;
        emit rowChanged(m_current);
    }
    m_beforeEdit.reset();
}

ApplyResult AddressTable::remove()
{
    requireOpen();
    if (m_state == State::Insert) {
        cancel();
        return {};
    }
    if (m_rows.empty())
        return {};
    if (m_state == State::Edit)
        cancel();
    // Read first: a row held in a run becomes an entry with its key.
    row(m_current);
    std::unique_ptr<Entry> entry = takeEntry(m_current);
    if (Pending* pending = pendingOf(entry.get())) {
        if (pending->kind == Pending::Kind::Insert) {
            erasePending(pending);  // never reached the database
        } else {
            pending->kind = Pending::Kind::Delete;
            pending->deleted = std::move(entry);
            pending->error.clear();
        }
    } else if (entry->stored) {
        const std::optional<int> number = entry->currentNumber();
        m_pending.push_back(std::make_unique<Pending>(
            Pending{Pending::Kind::Delete, entry.get(), std::move(entry), {}, number, {}}));
    }
    return applyUpdates(-1);
}

AddressTable::Pending* AddressTable::pendingOf(const Entry* entry)
{
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [entry](const auto& p) { return p->entry == entry; });
    return found == m_pending.end() ? nullptr : found->get();
}

const AddressTable::Pending* AddressTable::pendingOf(const Entry* entry) const
{
    return const_cast<AddressTable*>(this)->pendingOf(entry);
}

void AddressTable::erasePending(const Pending* pending)
{
    std::erase_if(m_pending, [pending](const auto& p) { return p.get() == pending; });
}

namespace {

// A row whose reading found nothing is not known by key: it is gone.
template <typename Entry>
void requireKey(const Entry& entry)
{
    if (!entry.keyKnown)
        throw StoreError(QStringLiteral("Der Datensatz ist in der Datenbank nicht mehr vorhanden."));
}

}  // namespace

void AddressTable::writeChange(Pending& pending)
{
    Entry& entry = *pending.entry;
    RowsChange change(*this);
    int added = 0;
    // A change that failed was rolled back: it added nothing.
    const auto account = qScopeGuard([&] { change.added(added); });
    switch (pending.kind) {
    case Pending::Kind::Insert:
        entry.key = m_statements->insert(rowOf(entry));
        entry.stored = true;
        entry.keyKnown = true;
        added = 1;
        break;
    case Pending::Kind::Update:
        requireKey(entry);
        m_statements->update(entry.key, pending.storedNumber, rowOf(entry));
        break;
    case Pending::Kind::Delete:
        requireKey(entry);
        m_statements->remove(entry.key, pending.storedNumber);
        added = -1;
        break;
    }
}

ApplyResult AddressTable::applyUpdates(int maxErrors)
{
    ApplyResult result;
    if (!isOpen())
        return result;
    for (std::size_t i = 0; i < m_pending.size();) {
        Pending& pending = *m_pending[i];
        try {
            writeChange(pending);
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
            ++result.applied;
            continue;
        } catch (const FirebirdError& error) {
            pending.error = error.message();
        } catch (const StoreError& error) {
            pending.error = error.message();
        }
        const QString action = pending.kind == Pending::Kind::Delete ? QStringLiteral("gelöscht")
                                                                       : QStringLiteral("gespeichert");
        result.errors << QStringLiteral("Der Datensatz %1 konnte nicht %2 werden: %3")
                             .arg(numberText(pending.entry->currentNumber()), action, pending.error);
        ++result.failed;
        if (maxErrors >= 0 && result.failed > maxErrors)
            break;
        ++i;
    }
    return result;
}

bool AddressTable::hasPendingChange(int index) const
{
    const Entry* entry = m_rows.entryAt(index);
    return entry && pendingOf(entry) != nullptr;
}

QString AddressTable::pendingError(int index) const
{
    const Entry* entry = m_rows.entryAt(index);
    const Pending* pending = entry ? pendingOf(entry) : nullptr;
    return pending ? pending->error : QString();
}

void AddressTable::revertRow(int index)
{
    requireOpen();
    Entry* entry = m_rows.entryAt(index);
    if (index == m_current && isChanging()) {
        const bool inserting = m_state == State::Insert;
        cancel();
        if (inserting)
            return;
    }
    Pending* pending = entry ? pendingOf(entry) : nullptr;
    if (!pending)
        return;
    if (pending->kind == Pending::Kind::Insert) {
        erasePending(pending);
        takeEntry(index);
        return;
    }
    rowOf(*entry) = pending->original;
    erasePending(pending);
    emit rowChanged(index);
}

// ---- learning the order ----

// Starts reading the keys in view order from the number from on (from the
// start without); rows the view has already are passed over: by key, or by
// number where the view holds them in runs.
void AddressTable::startLearning(std::optional<int> from)
{
    m_learnSkips.clear();
    m_learnSkipNumbers.clear();
    const auto ahead = [&from](const std::optional<int>& number) { return !from || (number && *number >= *from); };
    const auto skipEntry = [&](int, const Entry& entry) {
        const std::optional<int> number = entry.currentNumber();
        if (!entry.stored || !ahead(number))
            return;
        if (entry.keyKnown)
            m_learnSkips.push_back(entry.key);
        else if (number)
            m_learnSkipNumbers.push_back(*number);
    };
    const auto skipRun = [&](int first, int last) {
        for (qint64 n = from ? std::max<qint64>(first, *from) : first; n <= last; ++n)
            m_learnSkipNumbers.push_back(static_cast<int>(n));
    };
    for (const Order* order : {&m_rows, &m_learnt}) {
        order->forEachEntry(skipEntry);
        order->forEachRun(skipRun);
    }
    for (const auto& pending : m_pending) {
        if (pending->kind == Pending::Kind::Delete)
            m_learnSkips.push_back(pending->entry->key);
    }
    std::sort(m_learnSkips.begin(), m_learnSkips.end());
    std::sort(m_learnSkipNumbers.begin(), m_learnSkipNumbers.end());
    if (!from)
        m_lastLearnt.reset();
    const std::optional<DatabaseMoment> beforeReading = from ? std::nullopt : momentNow();
    m_learning = m_statements->orderedKeys(from);
    m_learnRead = 0;
    countLearning(from);
    // The rows of the snapshot just begun may be known without counting.
    if (from)
        m_known.forget();
    else if (const std::optional<int> known
             = m_known.startAt(beforeReading, momentNow(), m_learning->beganWithNoneActive())) {
        m_learnTotal = *known;
        m_countToStart = false;
    }
    m_learningStalled = false;
    m_learnTimer->start();
}

// Reads up to this many batches of keys into m_learnt; false once the
// reading is through. Throws FirebirdError.
bool AddressTable::learnBatches(int batches)
{
    const auto take = [this](RowKey key, std::optional<int> number) {
        ++m_learnRead;
        if (number)
            m_learntUpTo = number;  // in order: the last one is the highest
        const bool inView = std::binary_search(m_learnSkips.begin(), m_learnSkips.end(), key)
            || (number && std::binary_search(m_learnSkipNumbers.begin(), m_learnSkipNumbers.end(), *number));
        if (!inView)
            learnRow(m_learnt, key, number, false);
        m_lastLearnt = LastLearnt{key, number};
    };
    for (int i = 0; i < batches; ++i) {
        if (!m_learning->next(take))
            return false;
    }
    return true;
}

namespace {

// Makes the row at position, held in a run, an entry known by key when it
// has this number.
template <typename Order, typename Make>
bool keyRowAt(Order& order, int position, int number, const Make& make)
{
    if (position < 0 || position >= order.size())
        return false;
    const auto row = order.at(position);
    if (row.entry || row.number != number)
        return false;
    order.materialize(position, position + 1, make);
    return true;
}

}  // namespace

// Adds a row learnt in view order at the end of order: to a run when it may
// be the only row of its number, else (or when told) as an entry known by
// its key. A row
// of the same number as the one learnt before it makes that one an entry
// too (it is the last row of order, or the view has taken it in already).
void AddressTable::learnRow(Order& order, RowKey key, std::optional<int> number, bool keyed)
{
    const bool sharesNumber = number && m_lastLearnt && m_lastLearnt->number == number;
    if (sharesNumber) {
        const RowKey before = m_lastLearnt->key;
        const auto make = [before](int n) { return Entry::keyed(before, n); };
        if (!keyRowAt(order, order.size() - 1, *number, make) && &order == &m_learnt)
            keyRowAt(m_rows, placeFor(number) - 1, *number, make);
    }
    if (!number || sharesNumber || keyed)
        order.append(Entry::keyed(key, number));
    else
        order.appendNumber(*number);
}

// One slice of learning while the event loop is idle.
void AddressTable::learnForAWhile()
{
    // learnAllRows() reads on while it runs the event loop.
    if (m_learningNow)
        return;
    if (!m_learning) {
        m_learnTimer->stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    bool more = true;
    try {
        while (more && clock.nsecsElapsed() < kLearnSliceNs)
            more = learnBatches(16);
    } catch (const FirebirdError&) {
        stallLearning();
        return;
    }
    takeCount();
    if (!more)
        finishLearning();
    else if (m_learnt.size() >= std::max(kLearntStep, rowCount() / 4))
        takeInLearnt();
}

// The database cannot be read now (a server gone away): the rows learnt
// stay, and reattach() carries on after them.
void AddressTable::stallLearning()
{
    m_learning.reset();
    m_learnTimer->stop();
    m_learningStalled = true;
    takeInLearnt();
}

void AddressTable::learnAllRows(const std::function<void()>& progress)
{
    learnAllRowsUnlessStopped([&progress] {
        if (progress)
            progress();
        return true;
    });
}

bool AddressTable::learnAllRowsUnlessStopped(const std::function<bool()>& goOn)
{
    if (!isLearning())
        return isOpen();
    m_learningNow = true;
    try {
        if (!m_learning)
            startLearning(m_learntUpTo);
        while (m_learning && learnBatches(64)) {
            takeCount();
            if (!goOn()) {
                m_learningNow = false;
                return false;
            }
        }
    } catch (const FirebirdError& error) {
        m_learningNow = false;
        stallLearning();
        throw StoreError(QStringLiteral("Die Datensätze konnten nicht alle gelesen werden: %1").arg(error.message()));
    }
    m_learningNow = false;
    if (m_learning)
        finishLearning();
    return isOpen() && !isLearning();
}

// Puts the learnt rows into the view.
void AddressTable::takeInLearnt()
{
    if (m_learnt.empty())
        return;
    Order learnt = std::move(m_learnt);
    m_learnt.clear();
    spliceInOrder(std::move(learnt), true);
    if (m_current < 0 && !m_rows.empty())
        m_current = 0;
    emit currentChanged(m_current);
}

// Puts rows in view order into the view, each stretch of them at once where
// it belongs: after the rows of the view numbered the same or lower, before
// those numbered higher (rows added meanwhile stay where they belong).
void AddressTable::spliceInOrder(Order&& incoming, bool rowSignals)
{
    while (!incoming.empty()) {
        const int at = placeFor(numberIn(incoming, 0));
        const int count = at < rowCount() ? std::max(1, boundIn(incoming, numberAt(at), false)) : incoming.size();
        Order stretch = incoming.takeFront(count);
        if (rowSignals)
            emit aboutToInsertRows(at, at + count - 1);
        m_rows.splice(at, std::move(stretch));
        if (m_current >= at)
            m_current += count;
        if (rowSignals)
            emit rowsInserted(at, at + count - 1);
    }
}

void AddressTable::finishLearning()
{
    m_known.readWhole(m_learnRead);
    m_learnTimer->stop();
    m_learning.reset();
    m_counting.reset();
    m_countToStart = false;
    m_learnSkips = {};
    m_learnSkipNumbers = {};
    m_learningStalled = false;
    takeInLearnt();
    followFromLastRow();
    // Rows stored elsewhere while the order was learnt may be numbered below
    // a row captured here meanwhile: the first look reads from the highest
    // number the learning saw.
    if (m_learntUpTo)
        m_followFloor = std::min(m_followFloor, *m_learntUpTo);
    emit allRowsLearnt();
}

void AddressTable::stopLearning()
{
    m_learnTimer->stop();
    m_learning.reset();
    m_learnt.clear();
    m_learnSkips = {};
    m_learnSkipNumbers = {};
    m_lastLearnt.reset();
    m_learntUpTo.reset();
    m_counting.reset();
    m_countToStart = false;
    m_learnTotal = -1;
    m_learningStalled = false;
}

int AddressTable::expectedRowCount() const
{
    if (!isLearning())
        return rowCount();
    if (m_learnTotal < 0)
        return -1;
    return rowsLearnt() + std::max(0, m_learnTotal - m_learnRead);
}

// The window's count shows how many rows there will be from the start: the
// rows the learning reads are counted meanwhile on an attachment of its own,
// from the first idle moment on (attaching costs a window being shown time).
void AddressTable::countLearning(std::optional<int> from)
{
    m_counting.reset();
    m_learnRead = 0;
    m_learnTotal = -1;
    m_countFrom = from;
    m_countToStart = m_rowsShown == Rows::AllLearntLater;
}

void AddressTable::takeCount()
{
    if (m_countToStart) {
        m_countToStart = false;
        m_counting = std::make_unique<RowCountInBackground>(m_statements->attachment(), m_countFrom);
    }
    if (!m_counting || !m_counting->result())
        return;
    m_learnTotal = *m_counting->result();
    m_known.counted(m_learnTotal, m_counting->moment());
    m_counting.reset();
    emit expectedRowCountKnown();
}

// ---- following other workstations ----

struct AddressTable::KeyedNumber {
    RowKey key = 0;
    std::optional<int> number;
};

namespace {

// More changes than these at one look reset the view instead of inserting
// and removing row by row, each of which moves all rows behind it.
constexpr std::size_t kChangesOneByOne = 200;

}  // namespace

void AddressTable::followFromLastRow()
{
    m_followHighest = m_rows.empty() ? 0 : numberAt(rowCount() - 1).value_or(0);
    m_followFloor = m_followHighest;
}

// Rows asked for and not found were deleted by another workstation: they
// leave the view once the grid is done painting, not while it asks.
void AddressTable::noteRowsGone(const std::vector<Entry*>& asked)
{
    if (!m_shared)
        return;
    bool anyGone = false;
    for (Entry* entry : asked) {
        if (!entry->values) {
            entry->gone = true;
            anyGone = true;
        }
    }
    if (anyGone)
        QMetaObject::invokeMethod(this, [this] { followOtherWorkstations(false); }, Qt::QueuedConnection);
}

bool AddressTable::followOtherWorkstations(bool countRows)
{
    if (!isOpen() || !m_shared || m_rowsShown == Rows::NewOnly || isChanging() || m_followPauses > 0 || isLearning())
        return false;
    std::vector<KeyedNumber> found;
    try {
        m_statements->loadKeysAbove(m_followFloor, [&found](RowKey key, std::optional<int> number) {
            found.push_back({key, number});
        });
        int highest = m_followFloor;
        for (const KeyedNumber& row : found)
            highest = std::max(highest, row.number.value_or(0));
        bool changed = mergeRowsAbove(found, m_followFloor);
        // A number handed out just before this look may be stored just
        // after it: the next look reads from what the one before this saw.
        m_followFloor = std::min(m_followHighest, highest);
        m_followHighest = highest;
        if (countRows && m_statements->countOrHighest(AddressStatements::Figure::RowCount) != rowsKnownStored())
            changed = catchUpWithAllRows() || changed;
        return changed;
    } catch (const FirebirdError&) {
        // The server is away: the view stays as it is until it is back.
        return false;
    }
}

// The rows the database holds as far as the view knows: its stored rows
// and those whose deletion is still pending.
int AddressTable::rowsKnownStored() const
{
    int rows = m_rows.compactCount();
    m_rows.forEachEntry([&rows](int, const Entry& entry) {
        if (entry.stored && !entry.gone)
            ++rows;
    });
    for (const auto& pending : m_pending) {
        if (pending->kind == Pending::Kind::Delete)
            ++rows;
    }
    return rows;
}

// Brings the view in line with the rows found, every row numbered above
// floor: a row of the view in that range that was not found, or any row
// that was not found when read, was deleted elsewhere; a found row the view
// lacks was stored elsewhere. Rows the view holds in runs are matched by
// number, the others by key. Rows with a change of this view still pending
// stay as they are.
bool AddressTable::mergeRowsAbove(const std::vector<KeyedNumber>& found, int floor)
{
    const std::vector<RowKey> held = keysHeld();
    std::vector<RowKey> foundKeys;
    std::vector<KeyedNumber> loose;
    for (const KeyedNumber& row : found) {
        foundKeys.push_back(row.key);
        if (!std::binary_search(held.begin(), held.end(), row.key))
            loose.push_back(row);
    }
    std::sort(foundKeys.begin(), foundKeys.end());
    std::stable_sort(loose.begin(), loose.end(),
                     [](const KeyedNumber& a, const KeyedNumber& b) { return numberComesBefore(a.number, b.number); });
    std::vector<bool> claimed(loose.size());
    // A row of the view known only by its number takes the found row of
    // that number that is none of the rows known by key.
    const auto claim = [&](int number) {
        auto at = std::lower_bound(loose.begin(), loose.end(), number,
                                   [](const KeyedNumber& row, int n) { return numberComesBefore(row.number, n); });
        for (; at != loose.end() && at->number == number; ++at) {
            const auto index = static_cast<std::size_t>(at - loose.begin());
            if (!claimed[index]) {
                claimed[index] = true;
                return true;
            }
        }
        return false;
    };

    std::vector<int> goneIndexes;
    const int start = placeFor(floor);
    m_rows.forEachEntry([&](int position, const Entry& entry) {
        if (position < start && entry.stored && entry.gone && !pendingOf(&entry))
            goneIndexes.push_back(position);
    });
    for (int i = start; i < rowCount(); ++i) {
        const auto row = m_rows.at(i);
        if (!row.entry) {
            if (!claim(row.number))
                goneIndexes.push_back(i);
            continue;
        }
        const Entry& entry = *row.entry;
        const std::optional<int> number = entry.currentNumber();
        if (!entry.stored)
            continue;
        if (pendingOf(&entry)) {
            if (!entry.keyKnown && number)
                claim(*number);
            continue;
        }
        bool known = false;
        if (!entry.gone)
            known = entry.keyKnown ? std::binary_search(foundKeys.begin(), foundKeys.end(), entry.key) : number && claim(*number);
        if (!known && (entry.gone || (number && *number > floor)))
            goneIndexes.push_back(i);
    }

    std::vector<std::unique_ptr<Entry>> added;
    for (std::size_t i = 0; i < loose.size(); ++i) {
        if (!claimed[i])
            added.push_back(Entry::keyed(loose[i].key, loose[i].number));
    }
    if (goneIndexes.empty() && added.empty())
        return false;
    if (goneIndexes.size() + added.size() > kChangesOneByOne)
        applyChangesAtOnce(goneIndexes, std::move(added));
    else
        applyChangesOneByOne(goneIndexes, std::move(added));
    // Rows come in known by key; those that need it no more go into runs.
    compactRows();
    return true;
}

// Reads the order of every row afresh (another workstation cleared the
// table, or deleted rows below what the regular look reads) and puts the
// view together from it: rows the database no longer holds leave, rows it
// holds that the view lacks come in. The view's entries stay themselves
// where the database still holds them, and so do rows with a change
// pending and rows not stored yet.
bool AddressTable::catchUpWithAllRows()
{
    std::vector<RowKey> deleting;
    for (const auto& pending : m_pending) {
        if (pending->kind == Pending::Kind::Delete)
            deleting.push_back(pending->entry->key);
    }
    std::sort(deleting.begin(), deleting.end());
    const std::vector<RowKey> held = keysHeld();
    Order fresh;
    m_lastLearnt.reset();
    try {
        const auto reading = m_statements->orderedKeys(std::nullopt);
        const auto take = [&](RowKey key, std::optional<int> number) {
            if (!std::binary_search(deleting.begin(), deleting.end(), key))
                learnRow(fresh, key, number, std::binary_search(held.begin(), held.end(), key));
            m_lastLearnt = LastLearnt{key, number};
        };
        while (reading->next(take)) {
        }
    } catch (...) {
        m_lastLearnt.reset();
        throw;
    }
    m_lastLearnt.reset();

    // The view's own entries take the places of theirs.
    Entry* const current = m_current >= 0 ? m_rows.entryAt(m_current) : nullptr;
    const std::optional<int> currentNumber = m_current >= 0 ? numberAt(m_current) : std::nullopt;
    std::vector<std::unique_ptr<Entry>> entries;
    m_rows.forEachEntrySlot([&entries](std::unique_ptr<Entry>& slot) { entries.push_back(std::move(slot)); });
    std::vector<std::pair<RowKey, std::size_t>> byKey;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->keyKnown && entries[i]->stored && !entries[i]->gone)
            byKey.emplace_back(entries[i]->key, i);
    }
    std::sort(byKey.begin(), byKey.end());
    fresh.forEachEntrySlot([&](std::unique_ptr<Entry>& slot) {
        const auto at = std::lower_bound(byKey.begin(), byKey.end(), std::make_pair(slot->key, std::size_t(0)));
        if (at != byKey.end() && at->first == slot->key && entries[at->second])
            slot = std::move(entries[at->second]);
    });

    emit aboutToReset();
    m_rows = std::move(fresh);
    bool currentGone = false;
    for (auto& entry : entries) {
        if (!entry)
            continue;
        if (!entry->stored || pendingOf(entry.get())) {
            const int at = placeFor(entry->currentNumber());
            m_rows.insert(at, std::move(entry));
            keepNumbersOfRunsUnique(at);
        } else {
            forgetRead(entry.get());
            currentGone = currentGone || entry.get() == current;
            entry.reset();
        }
    }
    // The current row stays current where it is still there.
    int position = -1;
    if (current && !currentGone) {
        position = m_rows.find(current);
    } else if (!current && currentNumber) {
        position = placeFor(currentNumber) - 1;
        if (position >= 0 && numberAt(position) != currentNumber)
            position = -1;
    }
    m_current = position >= 0 ? position : (m_rows.empty() ? -1 : qBound(0, m_current, rowCount() - 1));
    compactRows();
    emit resetDone();
    emit currentChanged(m_current);
    return true;
}

// Few changes: the grid keeps its place and the rows the user looks at.
void AddressTable::applyChangesOneByOne(const std::vector<int>& goneIndexes, std::vector<std::unique_ptr<Entry>> added)
{
    for (auto index = goneIndexes.rbegin(); index != goneIndexes.rend(); ++index) {
        emit aboutToRemoveRow(*index);
        forgetRead(m_rows.erase(*index).get());
        if (*index < m_current || m_current >= rowCount())
            --m_current;
        emit rowRemoved(*index);
    }
    for (auto& entry : added) {
        const int index = placeFor(entry->currentNumber());
        emit aboutToInsertRow(index);
        m_rows.insert(index, std::move(entry));
        keepNumbersOfRunsUnique(index);
        if (index <= m_current)
            ++m_current;
        emit rowInserted(index);
    }
    if (m_current < 0 && !m_rows.empty())
        m_current = 0;
    emit currentChanged(m_current);
}

// Many changes (another workstation cleared the table, or a long import
// came in): the view is put together again in one go.
void AddressTable::applyChangesAtOnce(const std::vector<int>& goneIndexes, std::vector<std::unique_ptr<Entry>> added)
{
    emit aboutToReset();
    for (auto index = goneIndexes.rbegin(); index != goneIndexes.rend(); ++index) {
        forgetRead(m_rows.erase(*index).get());
        if (*index < m_current || m_current >= rowCount())
            --m_current;
    }
    std::stable_sort(added.begin(), added.end(), [](const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
        return numberComesBefore(a->currentNumber(), b->currentNumber());
    });
    Order incoming;
    for (auto& entry : added)
        incoming.append(std::move(entry));
    spliceInOrder(std::move(incoming), false);
    if (m_current < 0 && !m_rows.empty())
        m_current = 0;
    emit resetDone();
    emit currentChanged(m_current);
}

}  // namespace kolvara
