#pragma once

#include "store/AddressRow.h"
#include "store/AddressStatements.h"
#include "store/KnownRowCount.h"
#include "store/RowOrder.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace kolvara {

class AddressDatabase;
class RowCountInBackground;

struct ApplyResult {
    int applied = 0;
    int failed = 0;
    // German reasons of the changes that failed; they stay pending.
    QStringList errors;
};

// The client-side view of table Addressen: all rows in record-number order,
// with a current row, editing and a cache of changes not yet written. Opening
// reads only the record numbers (for the window only those of the first
// screenful, the rest while it is in use), held as runs of consecutive numbers
// (RowOrder): a row costs next to nothing until it is read. A row's values
// are read when first asked for (with a screenful around it, by number range
// through the index on the number, which gives the rows' keys too), and
// those read longest ago are dropped again beyond a few thousand rows, so
// that a view of ten million rows opens fast and stays small. Every post and every deletion writes all pending changes
// at once; a change the database rejects stays pending and is attempted
// again with every later write. New rows are numbered by the numbering rule
// the owner plugs in. The grid, the single-record view, contact-only capture,
// storing, export and transfer all work on this one view.
class AddressTable : public QObject {
    Q_OBJECT

public:
    enum class State { Closed, Browse, Edit, Insert };
    // Gives the record number of a new row; may throw, and then no row is
    // inserted.
    using NumberingRule = std::function<int()>;
    // What the view holds: all rows of the table; all rows, of which only
    // the first screenful is read at opening and the rest of the order is
    // learnt while the view is in use (for the window, whose start must not
    // wait for a table of millions); or only the rows added through it (for
    // storing without a window, which never shows the others and need not
    // read them).
    enum class Rows { All, AllLearntLater, NewOnly };

    explicit AddressTable(QObject* parent = nullptr);
    ~AddressTable() override;

    void setNumberingRule(NumberingRule rule) { m_numbering = std::move(rule); }

    // The row count of the next open(), remembered from an earlier run. It
    // stands in for counting when nothing but reading happened to the
    // database since (see KnownRowCount); else the rows are counted.
    void rememberRowCount(const RowCountMark& mark) { m_rememberedForOpen = mark; }
    // The number of rows the database holds now with its state now, to be
    // remembered for the next run; none unless the view knows it for sure.
    std::optional<RowCountMark> rowCountToRemember() const;
    // A change of the table's rows written past the view through its
    // attachment (duplicate removal, deleting all rows): while one lives, the
    // writing transactions started are the change's. Told what it did, the
    // row count follows it; destroyed without, the count is given up.
    class RowsChange {
    public:
        explicit RowsChange(AddressTable& table);
        ~RowsChange();
        RowsChange(const RowsChange&) = delete;
        RowsChange& operator=(const RowsChange&) = delete;
        void added(int rows);
        void emptiedTable();

    private:
        AddressTable& m_table;
        quint64 m_writesBefore;
        bool m_told = false;
    };

    // Loads the rows; throws StoreError ("Die Tabelle 'Addressen' konnte
    // nicht geöffnet werden!" and the database's message).
    void open(const AddressDatabase& database, Rows rows = Rows::All);
    // After the database attached anew: the statements are prepared on the
    // new attachment; rows and pending changes stay. Throws StoreError.
    void reattach(const AddressDatabase& database);
    // Forgets rows and pending changes; write them first with applyUpdates().
    void close();
    bool isOpen() const { return m_state != State::Closed; }
    // Posts an edit, writes the pending changes, then loads the rows afresh.
    // Changes that still fail cannot survive the reload: they are dropped,
    // and the result names them.
    ApplyResult reload();
    // After every row was deleted: the view ends empty, with its edit and
    // pending changes dropped, without reading the table again (that read
    // would collect the deleted rows' old versions while the user waits).
    void forgetAllRows();

    // The rows in the view; while the order is still being learnt, the
    // first ones of the table and the rows added meanwhile.
    int rowCount() const { return m_rows.size(); }
    // The rows the view will hold once the order is learnt: the rows known
    // and those still to come, counted in the snapshot the learning reads
    // (-1 while that count is not known yet). The rows known when not
    // learning.
    int expectedRowCount() const;

    // Learning the order (Rows::AllLearntLater): a few thousand keys at a
    // time whenever the event loop is idle, taken into the view in growing
    // steps, each at its place in number order (a row captured meanwhile
    // stays where it belongs). Rows numbered elsewhere are followed only
    // once the order is known.
    bool isLearning() const { return m_learning != nullptr || m_learningStalled; }
    // Rows whose order is known, in the view or about to come into it.
    int rowsLearnt() const { return rowCount() + m_learnt.size(); }
    // Reads the rest of the order now, calling progress between batches
    // (it may run the event loop; closing the view then ends the wait).
    // Throws StoreError when the database cannot be read; the view keeps
    // the rows it knows, and reattach() carries on.
    void learnAllRows(const std::function<void()>& progress = {});
    // The same, until goOn() gives false: then the wait ends and learning
    // goes on while the event loop is idle. Returns whether the whole order
    // is known.
    bool learnAllRowsUnlessStopped(const std::function<bool()>& goOn);

    // The rows of the view that the database holds, as the view knows them:
    // what the user sees, for deleting exactly those. Rows known by their
    // key are named by it, the others (each the only row of its number) by
    // runs of their numbers.
    struct ShownRows {
        std::vector<StoredRowKey> keyed;
        std::vector<NumberRun> runs;
        int count() const;
    };
    // Learns the whole order first; throws StoreError when it cannot.
    ShownRows shownRows();
    // Deletes these rows in one transaction (AddressStatements::removeRows),
    // then empties the view as forgetAllRows() does. Returns how many were
    // deleted; throws StoreError, and then nothing is deleted.
    int deleteRowsAndForget(const std::vector<StoredRowKey>& rows);
    int deleteRowsAndForget(const ShownRows& rows);
    // The highest record number and the number of rows the database holds,
    // asked of the database; throw StoreError when the table is not open.
    int highestNumber() const;
    int storedRowCount() const;
    // Every row the database holds, in record-number order, read in one pass
    // and not kept: for reading them all (export, transfer), far faster than
    // row() over the whole view. Changes still pending are not among them;
    // throws StoreError.
    void forEachStoredRow(const std::function<void(const AddressRow&)>& take) const;
    // On a shared database, where other workstations store and delete rows:
    // takes into the view the rows numbered since it last looked (through
    // the index on the number, not the whole table) and drops those of them
    // deleted elsewhere, as well as rows found gone when read. With
    // countRows it also compares the number of rows the database holds
    // with the view's and, where they differ, reads the keys of all rows to
    // catch up. The current row stays current; nothing happens while a row
    // is being edited, while a FollowingPause lives, on a local database or
    // when the database cannot be reached. Returns whether the view changed.
    bool followOtherWorkstations(bool countRows);
    // While one lives the view takes in no rows from elsewhere and drops
    // none: a transfer walks it row by row, and a clearing deletes what it
    // showed when the user confirmed.
    class FollowingPause {
    public:
        explicit FollowingPause(AddressTable& table) : m_table(table) { ++m_table.m_followPauses; }
        ~FollowingPause() { --m_table.m_followPauses; }
        FollowingPause(const FollowingPause&) = delete;
        FollowingPause& operator=(const FollowingPause&) = delete;

    private:
        AddressTable& m_table;
    };

    // Reads the row's values when they are not read yet; the reference holds
    // until rows are read again (the next row() of another row, at the most).
    const AddressRow& row(int index) const;
    // -1 when the table is empty or closed.
    int currentIndex() const { return m_current; }
    // Moving away from a row that is being edited posts it first.
    void setCurrentIndex(int index);
    // Value of the current row; NULL when there is none.
    QVariant value(int column) const;

    State state() const { return m_state; }
    // Adds a row numbered by the numbering rule, at its place in number
    // order, and makes it current.
    void insert();
    // Puts the current row into editing; on an empty table inserts a row.
    void edit();
    // Sets a column of the row being edited or inserted; throws StoreError for
    // a value the column cannot hold (the row keeps its old value).
    void setValue(int column, const QVariant& value);
    // Ends editing and writes all pending changes (after-post rule).
    ApplyResult post();
    // Ends editing without keeping it; an inserted row disappears (its
    // number stays used).
    void cancel();
    // Deletes the current row and writes all pending changes (after-delete
    // rule). A row being inserted is cancelled instead.
    ApplyResult remove();

    // Stores rows numbered already in one transaction (see
    // AddressStatements::insertTogether), for storing many texts without a
    // window: the view does not take them in. Returns per row an empty text
    // or the German reason the database refused it; throws StoreError when
    // the table is not open or the commit fails, and then none is stored.
    std::vector<QString> insertTogether(const std::vector<AddressRow>& rows);

    // Writes the pending changes in the order they were made, each in a
    // transaction of its own. Stops after more than maxErrors failures;
    // a negative maxErrors attempts every change.
    ApplyResult applyUpdates(int maxErrors);
    int pendingCount() const { return static_cast<int>(m_pending.size()); }
    bool hasPendingChange(int index) const;
    // Why the pending change of the row failed last; empty if it did not.
    QString pendingError(int index) const;
    // Undoes the pending change of a row: an inserted row disappears, an
    // edited row gets back the values the database holds.
    void revertRow(int index);

signals:
    // Before the current row is posted, left, or the rows are read again: a
    // view whose editor still holds a change the user typed writes it into
    // the row now (setValue), so it is posted with it and not lost.
    void editorsToCommit();
    void aboutToReset();
    void resetDone();
    void aboutToInsertRow(int index);
    void rowInserted(int index);
    // Rows first to last come in at once (learnt rows).
    void aboutToInsertRows(int first, int last);
    void rowsInserted(int first, int last);
    void aboutToRemoveRow(int index);
    void rowRemoved(int index);
    void rowChanged(int index);
    void currentChanged(int index);
    // The whole order of the rows is known (learning ended).
    void allRowsLearnt();
    // expectedRowCount() became known while learning.
    void expectedRowCountKnown();

private:
    // A row is being edited or inserted.
    bool isChanging() const { return m_state == State::Edit || m_state == State::Insert; }
    struct Entry;
    struct Pending;

    using Order = RowOrder<Entry>;

    void requireOpen() const;
    // The writing transactions this process has started on the database.
    quint64 ownWrites() const;
    std::optional<DatabaseMoment> momentNow() const;
    int storedFigure(AddressStatements::Figure figure) const;
    void requireEditing() const;
    void postIfEditing();
    std::optional<int> numberAt(int index) const;
    int placeFor(std::optional<int> number) const;
    void insertEntry(std::unique_ptr<Entry> entry);
    void keepNumbersOfRunsUnique(int index);
    std::unique_ptr<Entry> takeEntry(int index);
    Entry* editedEntry() const;
    Pending* pendingOf(const Entry* entry);
    const Pending* pendingOf(const Entry* entry) const;
    void erasePending(const Pending* pending);
    void writeChange(Pending& pending);
    void loadRows();
    AddressRow& rowOf(Entry& entry);
    void readRowsAround(int index);
    void readByNumber(const std::vector<Entry*>& entries);
    void dropRowsNotNeeded();
    void compactRows();
    void forgetRead(const Entry* entry);
    // Forgets every row with its pending change, and what was read.
    void dropRows();
    void clear();
    // Learning the order.
    // The row learnt last: a row learnt after it with the same number makes
    // it an entry of its own, known by this key.
    struct LastLearnt {
        RowKey key = 0;
        std::optional<int> number;
    };
    void startLearning(std::optional<int> from);
    bool learnBatches(int batches);
    void learnRow(Order& order, RowKey key, std::optional<int> number, bool keyed);
    void countLearning(std::optional<int> from);
    void takeCount();
    void learnForAWhile();
    void stallLearning();
    void takeInLearnt();
    void spliceInOrder(Order&& incoming, bool rowSignals);
    void finishLearning();
    void stopLearning();
    // Following other workstations.
    struct KeyedNumber;
    void followFromLastRow();
    void noteRowsGone(const std::vector<Entry*>& asked);
    std::vector<RowKey> keysHeld() const;
    bool mergeRowsAbove(const std::vector<KeyedNumber>& found, int floor);
    bool catchUpWithAllRows();
    int rowsKnownStored() const;
    void applyChangesOneByOne(const std::vector<int>& goneIndexes, std::vector<std::unique_ptr<Entry>> added);
    void applyChangesAtOnce(const std::vector<int>& goneIndexes, std::vector<std::unique_ptr<Entry>> added);

    std::unique_ptr<AddressStatements> m_statements;
    // Learning the order: the keys read in view order, rows learnt and not
    // yet in the view, keys and numbers the reading passes over (the view
    // has those rows already), the row learnt last, the rows the reading
    // hands over in all (-1 before they are counted; counted from the first
    // idle slice on) and so far, the
    // highest number learnt, and whether a failed read waits for reattach().
    std::unique_ptr<AddressStatements::OrderedKeys> m_learning;
    Order m_learnt;
    std::vector<RowKey> m_learnSkips;
    std::vector<int> m_learnSkipNumbers;
    std::optional<LastLearnt> m_lastLearnt;
    std::unique_ptr<RowCountInBackground> m_counting;
    // The rows the database holds, followed through the view's own changes
    // from the moment they were counted or remembered.
    KnownRowCount m_known;
    std::optional<RowCountMark> m_rememberedForOpen;
    std::optional<int> m_countFrom;
    bool m_countToStart = false;
    int m_learnTotal = -1;
    int m_learnRead = 0;
    std::optional<int> m_learntUpTo;
    bool m_learningStalled = false;
    bool m_learningNow = false;
    QTimer* m_learnTimer = nullptr;
    Order m_rows;
    std::vector<std::unique_ptr<Pending>> m_pending;
    // Entries whose values are read, oldest first.
    std::deque<Entry*> m_read;
    std::optional<AddressRow> m_beforeEdit;
    NumberingRule m_numbering;
    Rows m_rowsShown = Rows::All;
    State m_state = State::Closed;
    int m_current = -1;
    // Following other workstations: whether the database is shared, the
    // number above which the next look reads, the highest number the last
    // look saw, and the pauses alive.
    bool m_shared = false;
    int m_followFloor = 0;
    int m_followHighest = 0;
    int m_followPauses = 0;
};

}  // namespace kolvara
