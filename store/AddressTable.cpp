#include "store/AddressTable.h"

#include "store/AddressDatabase.h"
#include "store/AddressStatements.h"
#include "firebird/FirebirdError.h"
#include "store/StoreError.h"
#include "store/TableMessages.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace kolvara {

// One row of the view. Its values are read when first needed and may be
// dropped again (they are in the database); the record number stays known,
// for the order of the view. Kept small (24 bytes): a million of them are
// held while the view is open.
struct AddressTable::Entry {
    std::unique_ptr<AddressRow> values;
    RowKey key = 0;
    int knownNumber = 0;
    bool hasNumber = false;
    // The row exists in the database (key is valid).
    bool stored = false;
    // Another workstation deleted the row: it was not found when read.
    bool gone = false;

    std::optional<int> number() const { return hasNumber ? std::optional<int>(knownNumber) : std::nullopt; }
    void setNumber(std::optional<int> n)
    {
        hasNumber = n.has_value();
        knownNumber = n.value_or(0);
    }
    std::optional<int> currentNumber() const { return values ? values->number() : number(); }
};

namespace {

// Rows read from the database at once around the one asked for: a screenful
// of the grid and some.
constexpr int kRowsPerRead = 100;
// Read rows kept at most; beyond, the longest unused are dropped, so that
// scrolling through a million rows does not hold them all.
constexpr std::size_t kRowsKept = 5000;

// Learning the order: the rows read before the view is shown (a screenful
// and some); how long learning runs before the event loop goes on; and the
// least number of learnt rows taken into the view at once. The grid takes
// in new rows in time that grows with the rows it has, so the steps grow
// too (a quarter of the view at least), and the view of ten million rows
// grows in a few dozen steps instead of thousands.
constexpr std::size_t kFirstRows = 200;
constexpr qint64 kLearnSliceNs = 8'000'000;
constexpr std::size_t kLearntStep = 20000;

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

std::vector<StoredRowKey> AddressTable::storedKeys()
{
    learnAllRows();
    std::vector<StoredRowKey> keys;
    keys.reserve(m_rows.size());
    for (const auto& entry : m_rows) {
        if (!entry->stored)
            continue;
        const Pending* pending = pendingOf(entry.get());
        keys.push_back({entry->key, pending ? pending->storedNumber : entry->currentNumber()});
    }
    return keys;
}

int AddressTable::deleteRowsAndForget(const std::vector<StoredRowKey>& rows)
{
    requireOpen();
    int deleted = 0;
    try {
        deleted = m_statements->removeRows(rows);
    } catch (const FirebirdError& error) {
        throw StoreError(error.message());
    }
    forgetAllRows();
    return deleted;
}

void AddressTable::loadRows()
{
    if (m_rowsShown == Rows::NewOnly)
        return;
    if (m_rowsShown == Rows::AllLearntLater) {
        // The first screenful now, the rest while the view is in use.
        startLearning(std::nullopt);
        bool more = true;
        while (more && m_learnt.size() < kFirstRows)
            more = learnBatches(1);
        m_rows = std::move(m_learnt);
        m_learnt.clear();
        if (!more)
            stopLearning();
        return;
    }
    m_statements->loadKeys([this](RowKey key, std::optional<int> number) {
        auto entry = std::make_unique<Entry>();
        entry->setNumber(number);
        entry->key = key;
        entry->stored = true;
        m_rows.push_back(std::move(entry));
    });
    // Record-number order, NULL first as the database orders it; rows of the
    // same number in the order the table stores them. Rows stored one after
    // the other with rising numbers come in that order already, and then
    // sorting a million of them would be wasted.
    const auto before = [](const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
        return numberComesBefore(a->number(), b->number());
    };
    if (!std::is_sorted(m_rows.begin(), m_rows.end(), before))
        std::stable_sort(m_rows.begin(), m_rows.end(), before);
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
    try {
        return m_statements->insertTogether(rows);
    } catch (const FirebirdError& error) {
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
    Entry& entry = *m_rows.at(static_cast<std::size_t>(index));
    if (!entry.values)
        const_cast<AddressTable*>(this)->readRowsAround(index);
    return *entry.values;
}

AddressRow& AddressTable::rowOf(Entry& entry)
{
    if (!entry.values) {
        const auto at = std::find_if(m_rows.begin(), m_rows.end(), [&entry](const auto& e) { return e.get() == &entry; });
        readRowsAround(static_cast<int>(at - m_rows.begin()));
    }
    return *entry.values;
}

// Reads the rows from index on that are not read yet, up to a screenful and
// some; a row gone from the database meanwhile reads as empty.
void AddressTable::readRowsAround(int index)
{
    std::vector<RowKey> keys;
    std::vector<Entry*> entries;
    const int first = std::max(0, index - kRowsPerRead / 4);
    const int end = std::min(rowCount(), first + kRowsPerRead);
    for (int i = first; i < end; ++i) {
        Entry* entry = m_rows[static_cast<std::size_t>(i)].get();
        if (!entry->values && entry->stored) {
            keys.push_back(entry->key);
            entries.push_back(entry);
        }
    }
    try {
        m_statements->loadRows(keys, [&entries](std::size_t i, AddressRow&& row) {
            entries[i]->values = std::make_unique<AddressRow>(std::move(row));
        });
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

// Drops the values of the rows read longest ago, unless a change of theirs
// is pending or they are being edited.
void AddressTable::dropRowsNotNeeded()
{
    const Entry* editing = isChanging() && m_current >= 0
        ? m_rows[static_cast<std::size_t>(m_current)].get()
        : nullptr;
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

// Where a row of this number goes: after the rows of the same number.
int AddressTable::placeFor(std::optional<int> number) const
{
    const auto at = std::upper_bound(m_rows.begin(), m_rows.end(), number,
                                     [](const std::optional<int>& n, const std::unique_ptr<Entry>& e) {
                                         return numberComesBefore(n, e->currentNumber());
                                     });
    return static_cast<int>(at - m_rows.begin());
}

void AddressTable::insertEntry(std::unique_ptr<Entry> entry)
{
    const int index = placeFor(entry->currentNumber());
    emit aboutToInsertRow(index);
    m_rows.insert(m_rows.begin() + index, std::move(entry));
    emit rowInserted(index);
    m_current = index;
    emit currentChanged(m_current);
}

std::unique_ptr<AddressTable::Entry> AddressTable::takeEntry(int index)
{
    emit aboutToRemoveRow(index);
    auto entry = std::move(m_rows[static_cast<std::size_t>(index)]);
    m_rows.erase(m_rows.begin() + index);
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
    rowOf(*m_rows[static_cast<std::size_t>(m_current)]).setValue(column, value);
    emit rowChanged(m_current);
}

ApplyResult AddressTable::post()
{
    requireOpen();
    emit editorsToCommit();
    if (m_state == State::Browse)
        return {};
    Entry* entry = m_rows[static_cast<std::size_t>(m_current)].get();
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
        rowOf(*m_rows[static_cast<std::size_t>(m_current)]) = *m_beforeEdit;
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

void AddressTable::writeChange(Pending& pending)
{
    Entry& entry = *pending.entry;
    switch (pending.kind) {
    case Pending::Kind::Insert:
        entry.key = m_statements->insert(rowOf(entry));
        entry.stored = true;
        break;
    case Pending::Kind::Update:
        m_statements->update(entry.key, pending.storedNumber, rowOf(entry));
        break;
    case Pending::Kind::Delete:
        m_statements->remove(entry.key, pending.storedNumber);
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
    return pendingOf(m_rows.at(static_cast<std::size_t>(index)).get()) != nullptr;
}

QString AddressTable::pendingError(int index) const
{
    const Pending* pending = pendingOf(m_rows.at(static_cast<std::size_t>(index)).get());
    return pending ? pending->error : QString();
}

void AddressTable::revertRow(int index)
{
    requireOpen();
    Entry* entry = m_rows.at(static_cast<std::size_t>(index)).get();
    if (index == m_current && isChanging()) {
        const bool inserting = m_state == State::Insert;
        cancel();
        if (inserting)
            return;
    }
    Pending* pending = pendingOf(entry);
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
// start without); rows the view has already are passed over.
void AddressTable::startLearning(std::optional<int> from)
{
    m_learnSkips.clear();
    const auto skipIfAhead = [&](const Entry& entry) {
        const std::optional<int> number = entry.currentNumber();
        if (entry.stored && (!from || (number && *number >= *from)))
            m_learnSkips.push_back(entry.key);
    };
    for (const auto& entry : m_rows)
        skipIfAhead(*entry);
    for (const auto& entry : m_learnt)
        skipIfAhead(*entry);
    for (const auto& pending : m_pending) {
        if (pending->kind == Pending::Kind::Delete)
            m_learnSkips.push_back(pending->entry->key);
    }
    std::sort(m_learnSkips.begin(), m_learnSkips.end());
    m_learning = m_statements->orderedKeys(from);
    m_learningStalled = false;
    m_learnTimer->start();
}

// Reads up to this many batches of keys into m_learnt; false once the
// reading is through. Throws FirebirdError.
bool AddressTable::learnBatches(int batches)
{
    const auto take = [this](RowKey key, std::optional<int> number) {
        if (number)
            m_learntUpTo = number;  // in order: the last one is the highest
        if (std::binary_search(m_learnSkips.begin(), m_learnSkips.end(), key))
            return;
        auto entry = std::make_unique<Entry>();
        entry->key = key;
        entry->setNumber(number);
        entry->stored = true;
        m_learnt.push_back(std::move(entry));
    };
    for (int i = 0; i < batches; ++i) {
        if (!m_learning->next(take))
            return false;
    }
    return true;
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
        // The database cannot be read now (a server gone away): the rows
        // learnt stay, and reattach() carries on after them.
        m_learning.reset();
        m_learnTimer->stop();
        m_learningStalled = true;
        takeInLearnt();
        return;
    }
    if (!more)
        finishLearning();
    else if (m_learnt.size() >= std::max(kLearntStep, m_rows.size() / 4))
        takeInLearnt();
}

void AddressTable::learnAllRows(const std::function<void()>& progress)
{
    if (!isLearning())
        return;
    m_learningNow = true;
    try {
        if (!m_learning)
            startLearning(m_learntUpTo);
        while (m_learning && learnBatches(64)) {
            if (progress)
                progress();
        }
    } catch (const FirebirdError& error) {
        m_learningNow = false;
        m_learning.reset();
        m_learnTimer->stop();
        m_learningStalled = true;
        takeInLearnt();
        throw StoreError(QStringLiteral("Die Datensätze konnten nicht alle gelesen werden: %1").arg(error.message()));
    }
    m_learningNow = false;
    if (m_learning)
        finishLearning();
}

// Puts the learnt rows into the view, each run of them at once where it
// belongs: after the rows known before, before the rows added meanwhile
// that are numbered higher.
void AddressTable::takeInLearnt()
{
    if (m_learnt.empty())
        return;
    auto next = m_learnt.begin();
    while (next != m_learnt.end()) {
        const int at = placeFor((*next)->number());
        auto end = m_learnt.end();
        if (at < rowCount()) {
            const std::optional<int> limit = m_rows[static_cast<std::size_t>(at)]->currentNumber();
            end = std::find_if(next + 1, m_learnt.end(),
                               [&limit](const auto& entry) { return !numberComesBefore(entry->number(), limit); });
        }
        const int count = static_cast<int>(end - next);
        emit aboutToInsertRows(at, at + count - 1);
        m_rows.insert(m_rows.begin() + at, std::make_move_iterator(next), std::make_move_iterator(end));
        if (m_current >= at)
            m_current += count;
        emit rowsInserted(at, at + count - 1);
        next = end;
    }
    m_learnt.clear();
    if (m_current < 0 && !m_rows.empty())
        m_current = 0;
    emit currentChanged(m_current);
}

void AddressTable::finishLearning()
{
    m_learnTimer->stop();
    m_learning.reset();
    m_learnSkips = {};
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
    m_learntUpTo.reset();
    m_learningStalled = false;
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
    m_followHighest = m_rows.empty() ? 0 : m_rows.back()->currentNumber().value_or(0);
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
    const auto collect = [&found](RowKey key, std::optional<int> number) { found.push_back({key, number}); };
    try {
        m_statements->loadKeysAbove(m_followFloor, collect);
        int highest = m_followFloor;
        for (const KeyedNumber& row : found)
            highest = std::max(highest, row.number.value_or(0));
        bool changed = mergeFoundRows(found, m_followFloor);
        // A number handed out just before this look may be stored just
        // after it: the next look reads from what the one before this saw.
        m_followFloor = std::min(m_followHighest, highest);
        m_followHighest = highest;
        if (countRows && m_statements->countOrHighest(AddressStatements::Figure::RowCount) != rowsKnownStored()) {
            found.clear();
            m_statements->loadKeys(collect);
            changed = mergeFoundRows(found, std::nullopt) || changed;
        }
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
    const auto inView = std::count_if(m_rows.begin(), m_rows.end(),
                                      [](const auto& entry) { return entry->stored && !entry->gone; });
    const auto deleting = std::count_if(m_pending.begin(), m_pending.end(),
                                        [](const auto& pending) { return pending->kind == Pending::Kind::Delete; });
    return static_cast<int>(inView + deleting);
}

// Brings the view in line with the rows found: every row numbered above
// floor, or every row without a floor. A row of the view in that range that
// was not found, or that was not found when read, was deleted elsewhere;
// a found row the view lacks was stored elsewhere. Rows with a change of
// this view still pending stay as they are.
bool AddressTable::mergeFoundRows(const std::vector<KeyedNumber>& found, std::optional<int> floor)
{
    std::vector<RowKey> foundKeys;
    foundKeys.reserve(found.size());
    for (const KeyedNumber& row : found)
        foundKeys.push_back(row.key);
    std::sort(foundKeys.begin(), foundKeys.end());
    const auto wasFound = [&foundKeys](RowKey key) { return std::binary_search(foundKeys.begin(), foundKeys.end(), key); };

    std::vector<RowKey> known;
    std::vector<int> goneIndexes;
    for (int i = 0; i < rowCount(); ++i) {
        const Entry& entry = *m_rows[static_cast<std::size_t>(i)];
        if (!entry.stored)
            continue;
        if (pendingOf(&entry) || (!entry.gone && wasFound(entry.key))) {
            known.push_back(entry.key);
            continue;
        }
        const std::optional<int> number = entry.currentNumber();
        if (entry.gone || !floor || (number && *number > *floor))
            goneIndexes.push_back(i);
    }
    for (const auto& pending : m_pending) {
        if (pending->kind == Pending::Kind::Delete)
            known.push_back(pending->entry->key);
    }
    std::sort(known.begin(), known.end());

    std::vector<std::unique_ptr<Entry>> added;
    for (const KeyedNumber& row : found) {
        if (std::binary_search(known.begin(), known.end(), row.key))
            continue;
        auto entry = std::make_unique<Entry>();
        entry->key = row.key;
        entry->setNumber(row.number);
        entry->stored = true;
        added.push_back(std::move(entry));
    }
    if (goneIndexes.empty() && added.empty())
        return false;
    if (goneIndexes.size() + added.size() > kChangesOneByOne)
        applyChangesAtOnce(goneIndexes, std::move(added));
    else
        applyChangesOneByOne(goneIndexes, std::move(added));
    return true;
}

// Few changes: the grid keeps its place and the rows the user looks at.
void AddressTable::applyChangesOneByOne(const std::vector<int>& goneIndexes, std::vector<std::unique_ptr<Entry>> added)
{
    for (auto index = goneIndexes.rbegin(); index != goneIndexes.rend(); ++index) {
        emit aboutToRemoveRow(*index);
        forgetRead(m_rows[static_cast<std::size_t>(*index)].get());
        m_rows.erase(m_rows.begin() + *index);
        if (*index < m_current || m_current >= rowCount())
            --m_current;
        emit rowRemoved(*index);
    }
    for (auto& entry : added) {
        const int index = placeFor(entry->currentNumber());
        emit aboutToInsertRow(index);
        m_rows.insert(m_rows.begin() + index, std::move(entry));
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
    const Entry* current = m_current >= 0 ? m_rows[static_cast<std::size_t>(m_current)].get() : nullptr;
    std::vector<const Entry*> goneEntries;
    for (int index : goneIndexes)
        goneEntries.push_back(m_rows[static_cast<std::size_t>(index)].get());
    std::sort(goneEntries.begin(), goneEntries.end());
    const auto isGone = [&goneEntries](const Entry* entry) {
        return std::binary_search(goneEntries.begin(), goneEntries.end(), entry);
    };

    emit aboutToReset();
    std::erase_if(m_read, isGone);
    if (isGone(current))
        current = nullptr;
    std::erase_if(m_rows, [&isGone](const std::unique_ptr<Entry>& entry) { return isGone(entry.get()); });
    for (auto& entry : added)
        m_rows.push_back(std::move(entry));
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
        return numberComesBefore(a->currentNumber(), b->currentNumber());
    });
    const auto at = std::find_if(m_rows.begin(), m_rows.end(), [current](const auto& entry) { return entry.get() == current; });
    if (at != m_rows.end())
        m_current = static_cast<int>(at - m_rows.begin());
    else
        m_current = m_rows.empty() ? -1 : qBound(0, m_current, rowCount() - 1);
    emit resetDone();
    emit currentChanged(m_current);
}

}  // namespace kolvara
