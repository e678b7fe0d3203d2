// The compact order of a view's rows: runs of numbers and entries, as
// positions see them.
#include "store/RowOrder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace kolvara {
namespace {

struct Row {
    std::optional<int> number;
    bool pinned = false;
};
using Order = RowOrder<Row>;

std::unique_ptr<Row> row(std::optional<int> number, bool pinned = false)
{
    return std::make_unique<Row>(Row{number, pinned});
}

// The order as text: "5" for a number in a run, "e5" for an entry, "e-" for
// an entry without a number.
std::string shown(const Order& order)
{
    std::string text;
    for (int i = 0; i < order.size(); ++i) {
        const Order::Row at = order.at(i);
        if (!text.empty())
            text += ' ';
        if (!at.entry)
            text += std::to_string(at.number);
        else
            text += at.entry->number ? "e" + std::to_string(*at.entry->number) : std::string("e-");
    }
    return text;
}

Order numbered(std::initializer_list<int> numbers)
{
    Order order;
    for (int n : numbers)
        order.appendNumber(n);
    return order;
}

void compact(Order& order)
{
    order.compact([](const Row& r) { return !r.pinned; }, [](const Row& r) { return r.number; });
}

TEST(RowOrder, ConsecutiveNumbersAreOneRunAndHolesStartAnother)
{
    const Order order = numbered({1, 2, 3, 4, 7, 8, 10});
    EXPECT_EQ(order.size(), 7);
    EXPECT_EQ(order.pieceCount(), 3u);
    EXPECT_EQ(order.compactCount(), 7);
    EXPECT_EQ(order.at(4).number, 7);
    EXPECT_EQ(order.at(6).number, 10);
    EXPECT_THROW(order.at(7), std::out_of_range);
    EXPECT_THROW(order.at(-1), std::out_of_range);
}

// Every change in the middle of a run, at its ends and past them.
TEST(RowOrder, ChangesInsideAndAtTheEndsOfRuns)
{
    struct Case {
        const char* name;
        std::function<void(Order&)> change;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"insert an entry in the middle", [](Order& o) { o.insert(2, row(3)); }, "1 2 e3 3 4 5 7 8"},
        {"insert an entry at the start", [](Order& o) { o.insert(0, row(std::nullopt)); }, "e- 1 2 3 4 5 7 8"},
        {"insert an entry at the end", [](Order& o) { o.insert(7, row(9)); }, "1 2 3 4 5 7 8 e9"},
        {"erase in the middle", [](Order& o) { EXPECT_EQ(o.erase(2), nullptr); }, "1 2 4 5 7 8"},
        {"erase the first of a run", [](Order& o) { o.erase(5); }, "1 2 3 4 5 8"},
        {"erase the last row", [](Order& o) { o.erase(6); }, "1 2 3 4 5 7"},
        {"a number fills the hole", [](Order& o) { o.insertNumber(5, 6); }, "1 2 3 4 5 6 7 8"},
        {"rows become entries", [](Order& o) { o.materialize(3, 6, [](int n) { return row(n); }); },
         "1 2 3 e4 e5 e7 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Order order = numbered({1, 2, 3, 4, 5, 7, 8});
        c.change(order);
        EXPECT_EQ(shown(order), c.expected);
        for (int i = 0; i < order.size(); ++i)
            ASSERT_NO_THROW(order.at(i));
    }
    Order filled = numbered({1, 2, 3, 4, 5, 7, 8});
    filled.insertNumber(5, 6);
    EXPECT_EQ(filled.pieceCount(), 1u);
}

TEST(RowOrder, ErasingAnEntryHandsItBackAndFindFollowsPositions)
{
    Order order = numbered({1, 2, 3});
    order.insert(1, row(1, true));
    Row* entry = order.entryAt(1);
    EXPECT_EQ(order.find(entry), 1);
    order.erase(0);
    EXPECT_EQ(order.find(entry), 0);
    const std::unique_ptr<Row> taken = order.erase(0);
    EXPECT_EQ(taken.get(), entry);
    EXPECT_EQ(order.find(entry), -1);
    EXPECT_EQ(shown(order), "2 3");
}

// Entries go back into runs only as the one row of their number, between
// lower and higher numbers: not beside a row of the same number, not out of
// order, not without a number, not when told to stay.
TEST(RowOrder, CompactingPutsBackOnlyEntriesThatCanBeARunsRow)
{
    Order order = numbered({1, 2});
    order.materialize(0, 2, [](int n) { return row(n); });
    order.append(row(3));
    order.append(row(5));
    order.append(row(5));
    order.append(row(9, true));
    order.append(row(2));
    order.append(row(10));
    order.appendNumber(11);
    order.insert(0, row(std::nullopt));
    EXPECT_EQ(shown(order), "e- e1 e2 e3 e5 e5 e9 e2 e10 11");
    compact(order);
    EXPECT_EQ(shown(order), "e- 1 2 3 e5 e5 e9 e2 10 11");
    EXPECT_EQ(order.compactCount(), 5);
    EXPECT_EQ(order.pieceCount(), 7u);
}

TEST(RowOrder, SplicingAndTakingTheFrontKeepRunsWhole)
{
    Order order = numbered({1, 2, 3, 10, 11});
    order.append(row(20));
    Order middle = numbered({4, 5});
    middle.append(row(6));
    order.splice(3, std::move(middle));
    EXPECT_TRUE(middle.empty());
    EXPECT_EQ(shown(order), "1 2 3 4 5 e6 10 11 e20");
    EXPECT_EQ(order.pieceCount(), 4u);

    Order front = order.takeFront(4);
    EXPECT_EQ(shown(front), "1 2 3 4");
    EXPECT_EQ(shown(order), "5 e6 10 11 e20");
    EXPECT_EQ(front.pieceCount(), 1u);
    order.splice(0, std::move(front));
    EXPECT_EQ(shown(order), "1 2 3 4 5 e6 10 11 e20");
    EXPECT_EQ(order.find(order.entryAt(8)), 8);
}

}  // namespace
}  // namespace kolvara
