#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kolvara {

// The order of the rows of a view, held so that it costs next to nothing per
// row. A row known only by its record number (no values read, nothing
// pending, the only row of its number) is held as part of a run of
// consecutive numbers: a table numbered 1..N is one run of 8 bytes, a table
// with holes one run per stretch between them. Every other row is an Entry
// of its own. Positions are found through the first position of every piece
// (run or entry) in O(log pieces); inserting or removing a row costs
// O(pieces). Worst case, no two numbers consecutive, a row costs 12 bytes.
template <typename Entry>
class RowOrder {
public:
    // A row at a position: its entry, or (entry null) the record number of
    // a row held in a run.
    struct Row {
        Entry* entry = nullptr;
        int number = 0;
    };

    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Throws std::out_of_range beyond the rows.
    Row at(int position) const
    {
        const std::size_t piece = pieceAt(position);
        const Piece& p = m_pieces[piece];
        if (p.count == 0)
            return {m_entries[static_cast<std::size_t>(p.first)].get(), 0};
        return {nullptr, p.first + (position - m_starts[piece])};
    }
    Entry* entryAt(int position) const { return at(position).entry; }

    // The rows from first to end (exclusive) that are held in runs become
    // entries made by make(number).
    template <typename Make>
    void materialize(int first, int end, const Make& make)
    {
        if (first >= end)
            return;
        const std::size_t from = splitAt(first);
        const std::size_t to = splitAt(end);
        std::vector<Piece> replaced;
        for (std::size_t i = from; i < to; ++i) {
            const Piece p = m_pieces[i];
            if (p.count == 0) {
                replaced.push_back(p);
                continue;
            }
            for (int n = 0; n < p.count; ++n)
                replaced.push_back(entryPiece(make(p.first + n)));
        }
        m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(from), m_pieces.begin() + static_cast<std::ptrdiff_t>(to));
        m_pieces.insert(m_pieces.begin() + static_cast<std::ptrdiff_t>(from), replaced.begin(), replaced.end());
        recount(from);
    }

    void insert(int position, std::unique_ptr<Entry> entry)
    {
        const std::size_t piece = splitAt(position);
        m_pieces.insert(m_pieces.begin() + static_cast<std::ptrdiff_t>(piece), entryPiece(std::move(entry)));
        ++m_size;
        recount(piece);
    }
    void insertNumber(int position, int number)
    {
        const std::size_t piece = splitAt(position);
        m_pieces.insert(m_pieces.begin() + static_cast<std::ptrdiff_t>(piece), Piece{number, 1});
        ++m_size;
        recount(piece);
        joinRuns(piece + 1);
        joinRuns(piece);
    }
    // Takes the row out; its entry, or null for a row of a run.
    std::unique_ptr<Entry> erase(int position)
    {
        const std::size_t piece = splitAt(position);
        Piece& p = m_pieces[piece];
        std::unique_ptr<Entry> taken;
        if (p.count == 0) {
            taken = releaseSlot(p.first);
            m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(piece));
        } else if (--p.count == 0) {
            m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(piece));
        } else {
            ++p.first;
        }
        --m_size;
        recount(piece);
        return taken;
    }

    void appendNumber(int number)
    {
        if (!m_pieces.empty() && m_pieces.back().count > 0 && m_pieces.back().first + m_pieces.back().count == number) {
            ++m_pieces.back().count;
        } else {
            m_starts.push_back(m_size);
            m_pieces.push_back({number, 1});
        }
        ++m_size;
    }
    void append(std::unique_ptr<Entry> entry)
    {
        m_starts.push_back(m_size);
        m_pieces.push_back(entryPiece(std::move(entry)));
        ++m_size;
    }

    // Moves every row of other into this order before position.
    void splice(int position, RowOrder&& other)
    {
        const std::size_t piece = splitAt(position);
        std::vector<Piece> moved;
        moved.reserve(other.m_pieces.size());
        for (const Piece& p : other.m_pieces)
            moved.push_back(p.count == 0 ? entryPiece(other.releaseSlot(p.first)) : p);
        m_pieces.insert(m_pieces.begin() + static_cast<std::ptrdiff_t>(piece), moved.begin(), moved.end());
        m_size += other.m_size;
        other.clear();
        recount(piece);
        joinRuns(piece + moved.size());
        joinRuns(piece);
    }
    // The first count rows, taken out.
    RowOrder takeFront(int count)
    {
        RowOrder front;
        const std::size_t piece = splitAt(count);
        for (std::size_t i = 0; i < piece; ++i) {
            const Piece& p = m_pieces[i];
            if (p.count == 0)
                front.append(releaseSlot(p.first));
            else
                front.appendRun(p);
        }
        m_pieces.erase(m_pieces.begin(), m_pieces.begin() + static_cast<std::ptrdiff_t>(piece));
        m_size -= count;
        recount(0);
        return front;
    }

    // Puts back into runs every entry for which fold(entry) says so and
    // whose number numberOf(entry) lies strictly between the numbers of the
    // rows before and after it (so that a run only ever holds the one row of
    // its number, in order). NumberOf gives std::optional<int>, NULL first.
    template <typename Fold, typename NumberOf>
    void compact(const Fold& fold, const NumberOf& numberOf)
    {
        std::vector<Piece> kept;
        kept.reserve(m_pieces.size());
        const auto lastNumber = [&]() -> std::optional<int> {
            const Piece& p = kept.back();
            return p.count == 0 ? numberOf(*m_entries[static_cast<std::size_t>(p.first)]) : std::optional<int>(p.first + p.count - 1);
        };
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            const Piece p = m_pieces[i];
            if (p.count == 0) {
                const Entry& entry = *m_entries[static_cast<std::size_t>(p.first)];
                const std::optional<int> number = numberOf(entry);
                bool after = number.has_value();
                if (after && !kept.empty()) {
                    const std::optional<int> before = lastNumber();
                    after = !before || *before < *number;
                }
                if (after && i + 1 < m_pieces.size()) {
                    const Piece& next = m_pieces[i + 1];
                    const std::optional<int> following
                        = next.count == 0 ? numberOf(*m_entries[static_cast<std::size_t>(next.first)]) : std::optional<int>(next.first);
                    after = following && *number < *following;
                }
                if (after && fold(entry)) {
                    releaseSlot(p.first);
                    pushRun(kept, {*number, 1});
                    continue;
                }
                kept.push_back(p);
                continue;
            }
            pushRun(kept, p);
        }
        m_pieces = std::move(kept);
        recount(0);
    }

    // The position of the entry; -1 when it is not in the order.
    int find(const Entry* entry) const
    {
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            if (m_pieces[i].count == 0 && m_entries[static_cast<std::size_t>(m_pieces[i].first)].get() == entry)
                return m_starts[i];
        }
        return -1;
    }
    // f(position, entry) for every entry, in order.
    template <typename F>
    void forEachEntry(const F& f) const
    {
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            if (m_pieces[i].count == 0)
                f(m_starts[i], *m_entries[static_cast<std::size_t>(m_pieces[i].first)]);
        }
    }
    // f(std::unique_ptr<Entry>&) for every entry, in order: to take them
    // out (the order is to be cleared then) or swap them.
    template <typename F>
    void forEachEntrySlot(const F& f)
    {
        for (const Piece& p : m_pieces) {
            if (p.count == 0)
                f(m_entries[static_cast<std::size_t>(p.first)]);
        }
    }
    // f(first, last) for every run of numbers, in order.
    template <typename F>
    void forEachRun(const F& f) const
    {
        for (const Piece& p : m_pieces) {
            if (p.count > 0)
                f(p.first, p.first + p.count - 1);
        }
    }
    // Rows held in runs, and the pieces the order consists of.
    int compactCount() const
    {
        int count = 0;
        forEachRun([&count](int first, int last) { count += last - first + 1; });
        return count;
    }
    std::size_t pieceCount() const { return m_pieces.size(); }

    void clear()
    {
        m_pieces = std::vector<Piece>();
        m_starts = std::vector<int>();
        m_entries = std::vector<std::unique_ptr<Entry>>();
        m_freeSlots = std::vector<int>();
        m_size = 0;
    }

private:
    // count > 0: the numbers first .. first + count - 1; count 0: the entry
    // in slot first.
    struct Piece {
        std::int32_t first = 0;
        std::int32_t count = 0;
    };

    std::size_t pieceAt(int position) const
    {
        if (position < 0 || position >= m_size)
            throw std::out_of_range("RowOrder: position out of range");
        return static_cast<std::size_t>(std::upper_bound(m_starts.begin(), m_starts.end(), position) - m_starts.begin()) - 1;
    }
    // Makes a piece begin at position; its index (the number of pieces at
    // the end).
    std::size_t splitAt(int position)
    {
        if (position == m_size)
            return m_pieces.size();
        const std::size_t piece = pieceAt(position);
        const int offset = position - m_starts[piece];
        if (offset == 0)
            return piece;
        Piece& p = m_pieces[piece];
        const Piece tail{p.first + offset, p.count - offset};
        p.count = offset;
        m_pieces.insert(m_pieces.begin() + static_cast<std::ptrdiff_t>(piece) + 1, tail);
        m_starts.insert(m_starts.begin() + static_cast<std::ptrdiff_t>(piece) + 1, position);
        return piece + 1;
    }
    void recount(std::size_t from)
    {
        m_starts.resize(m_pieces.size());
        int start = from == 0 ? 0 : m_starts[from - 1] + std::max<int>(1, m_pieces[from - 1].count);
        for (std::size_t i = from; i < m_pieces.size(); ++i) {
            m_starts[i] = start;
            start += std::max<int>(1, m_pieces[i].count);
        }
    }
    // Joins the run at piece with the one before when they continue.
    void joinRuns(std::size_t piece)
    {
        if (piece == 0 || piece >= m_pieces.size())
            return;
        Piece& before = m_pieces[piece - 1];
        const Piece& p = m_pieces[piece];
        if (before.count > 0 && p.count > 0 && before.first + before.count == p.first) {
            before.count += p.count;
            m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(piece));
            m_starts.erase(m_starts.begin() + static_cast<std::ptrdiff_t>(piece));
        }
    }
    static void pushRun(std::vector<Piece>& pieces, Piece run)
    {
        if (!pieces.empty() && pieces.back().count > 0 && pieces.back().first + pieces.back().count == run.first)
            pieces.back().count += run.count;
        else
            pieces.push_back(run);
    }
    void appendRun(Piece run)
    {
        if (!m_pieces.empty() && m_pieces.back().count > 0 && m_pieces.back().first + m_pieces.back().count == run.first) {
            m_pieces.back().count += run.count;
        } else {
            m_starts.push_back(m_size);
            m_pieces.push_back(run);
        }
        m_size += run.count;
    }
    Piece entryPiece(std::unique_ptr<Entry> entry)
    {
        if (m_freeSlots.empty()) {
            m_entries.push_back(std::move(entry));
            return {static_cast<std::int32_t>(m_entries.size() - 1), 0};
        }
        const int slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_entries[static_cast<std::size_t>(slot)] = std::move(entry);
        return {slot, 0};
    }
    std::unique_ptr<Entry> releaseSlot(int slot)
    {
        m_freeSlots.push_back(slot);
        return std::move(m_entries[static_cast<std::size_t>(slot)]);
    }

    std::vector<Piece> m_pieces;
    std::vector<int> m_starts;
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<int> m_freeSlots;
    int m_size = 0;
};

}  // namespace kolvara
