/*
 * Checks the keyed queue and the sequence helpers on small values, with no world behind them. Both
 * give a default value instead of an error where nothing is found.
 */
#include "foundation/collections/sequence_extensions.h"
#include "foundation/collections/uqueue.h"

#include <gmock/gmock.h>

namespace spades {
namespace {

using namespace IEnumerableExtensions;
using testing::ElementsAre;

// Enqueuing "k" again either moves it behind "j", which gives b, c, or keeps its place with the
// new value, which gives c, b.
TEST(UQueueTest, UpdatingAKeyMovesItToTheBackUnlessItIsReplacedInPlace) {
    for (const bool replace : {false, true}) {
        UQueue<char, std::string> queue;
        queue.Enqueue('k', "a", false);
        queue.Enqueue('x', "gone", false);
        queue.Enqueue('j', "b", false);
        queue.Enqueue('k', "c", replace);
        queue.Remove('x');
        EXPECT_EQ(queue['k'] + queue['x'], "c");
        // A braced list is evaluated from left to right, so the three calls run in order. The
        // third finds the queue empty and gives an empty string.
        const std::vector order{queue.Dequeue(), queue.Dequeue(), queue.Dequeue()};
        EXPECT_THAT(order, replace ? ElementsAre("c", "b", "") : ElementsAre("b", "c", ""));
        EXPECT_FALSE(queue.Contains('k'));
    }
}

TEST(SequenceExtensionsTest, QueriesWalkInOrderAndFallBackOnTheDefault) {
    const std::vector numbers{3, 4, 6};
    const auto even = [](int number) { return number % 2 == 0; };
    EXPECT_EQ(Find(numbers, even), 4);
    EXPECT_EQ(Find(numbers, 5), 0);
    EXPECT_THAT(MapFilter(numbers, even, [](int number) { return number + 1; }), ElementsAre(5, 7));
    // The element comes first and the running total second: 1, 13, 134, 1346.
    EXPECT_EQ(Reduce(
                  numbers, [](int digit, int total) { return total * 10 + digit; }, 1),
              1346);
    EXPECT_THAT(WithoutNull(std::vector<const int*>{nullptr, &numbers[1]}), ElementsAre(&numbers[1]));

    auto distinct = DistinctBy(numbers, even);
    std::vector<int> seen;
    // The second walk adds nothing, so the sequence can be walked once only. 6 is dropped because
    // its key equals that of 4.
    for (int walk = 0; walk < 2; ++walk)
        ForEach(distinct, [&](int number, int index) { seen.push_back(number * 10 + index); });
    EXPECT_THAT(seen, ElementsAre(30, 41));
}

} // namespace
} // namespace spades
