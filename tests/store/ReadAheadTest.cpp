#include "store/ReadAhead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kolvara {
namespace {

using Pipe = ReadAhead<std::pair<int, std::string>>;
using Item = std::pair<int, std::string>;

// Numbers from first to last in steps, each tagged with where it came from.
Pipe::Producer counting(int first, int last, int step, std::string tag)
{
    return [=](const Pipe::Pass& pass) {
        for (int n = first; n <= last; n += step)
            pass(Item(n, tag));
    };
}

bool byNumber(const Item& a, const Item& b)
{
    return a.first < b.first;
}

// Far more items than the batches that may wait, so both producers block on
// a full queue many times while the merge goes on.
TEST(ReadAhead, MergesOrderedProducersIntoOneOrderKeepingTiesInProducerOrder)
{
    std::vector<Item> seen;
    Pipe::run({counting(0, 20000, 2, "even"), counting(1, 5001, 2, "odd"), counting(10, 10, 1, "tie")}, byNumber,
              [&seen](const Item& item) { seen.push_back(item); });

    ASSERT_EQ(seen.size(), 10001u + 2501u + 1u);
    for (std::size_t i = 1; i < seen.size(); ++i)
        ASSERT_LE(seen[i - 1].first, seen[i].first) << i;
    const auto ten = std::find_if(seen.begin(), seen.end(), [](const Item& item) { return item.first == 10; });
    EXPECT_EQ(ten->second, "even");
    EXPECT_EQ((ten + 1)->second, "tie");
    EXPECT_EQ(seen.back(), Item(20000, "even"));
}

TEST(ReadAhead, SingleProducerHandsOverEverythingInItsOrder)
{
    std::vector<int> seen;
    Pipe::run(counting(1, 1000, 1, "only"), [&seen](const Item& item) { seen.push_back(item.first); });
    ASSERT_EQ(seen.size(), 1000u);
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 1000);
}

// A reader that fails half-way: its error reaches the caller, the other
// reader is stopped although its queue is full, and nothing hangs.
TEST(ReadAhead, ProducerFailureIsRethrownAndStopsTheOthers)
{
    const Pipe::Producer failing = [](const Pipe::Pass& pass) {
        for (int n = 0; n < 3000; ++n)
            pass(Item(2 * n, "failing"));
        throw std::runtime_error("Lesefehler");
    };
    int consumed = 0;
    try {
        Pipe::run({failing, counting(1, 1000001, 2, "long")}, byNumber, [&consumed](const Item&) { ++consumed; });
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Lesefehler");
    }
    EXPECT_LT(consumed, 100000);
}

// The consumer gives up (an export cancelled): the producers, blocked on
// their full queues, end, and the consumer's own exception comes back.
TEST(ReadAhead, ConsumerExceptionStopsTheProducers)
{
    struct Cancelled {};
    int consumed = 0;
    EXPECT_THROW(Pipe::run({counting(0, 10000000, 2, "a"), counting(1, 10000001, 2, "b")}, byNumber,
                           [&consumed](const Item&) {
                               if (++consumed == 5000)
                                   throw Cancelled{};
                           }),
                 Cancelled);
    EXPECT_EQ(consumed, 5000);
}

TEST(ReadAhead, ProducersWithoutItemsEndAtOnce)
{
    int consumed = 0;
    Pipe::run({counting(1, 0, 1, "none"), counting(1, 0, 1, "none")}, byNumber, [&consumed](const Item&) { ++consumed; });
    EXPECT_EQ(consumed, 0);
}

}  // namespace
}  // namespace kolvara
