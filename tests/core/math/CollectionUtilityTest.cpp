/*
 * Checks the random picks, the shuffle and the dictionary append of the collection helpers, with
 * empty and null input beside the plain cases. Random results are judged by their properties or
 * against a second run from the same seed, not by fixed values.
 */
#include "core/math/ArrayUtility.h"
#include "core/math/DictionaryUtility.h"
#include "core/math/ListExtensions.h"
#include "core/math/ListUtility.h"
#include "core/random/GlobalRandom.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace brannoch {

TEST(CollectionUtility, PicksRandomElements)
{
    const std::vector<int> items { 1, 2, 3, 4, 5 };
    for (int i = 0; i < 50; ++i) {
        const int pick = ArrayUtility::GetRandomElement(std::span<const int>(items));
        EXPECT_TRUE(pick >= 1 && pick <= 5);
    }
    // Nothing to pick from gives the type's empty value, 0 or a null pointer, and does not throw.
    EXPECT_EQ(ArrayUtility::GetRandomElement(std::span<const int>()), 0);
    EXPECT_EQ(ListUtility::GetRandomElement<std::shared_ptr<int>>(nullptr), nullptr);

    const std::vector<int> three = ListUtility::GetRandomElements(&items, 3);
    EXPECT_EQ(three.size(), 3u);
    // The items all differ and a set drops repeats, so a size of three proves that no item was
    // picked twice.
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    // Asking for as many as there are returns the list in its own order.
    EXPECT_EQ(ListUtility::GetRandomElements(&items, 5), items);
    EXPECT_EQ(ListUtility::GetRandomElements<int>(nullptr, 2), std::vector<int>());
    EXPECT_THROW(ArrayUtility::GetRandomElements(items, -1), std::out_of_range);
}

TEST(CollectionUtility, ShufflesAlikeFromTheSameSeed)
{
    std::vector<int> first(20);
    for (int i = 0; i < 20; ++i)
        first[static_cast<std::size_t>(i)] = i;
    std::vector<int> second = first;
    // Seeded again before each shuffle, because the first one moves the shared generator on.
    GlobalRandom::Seed(99);
    ListExtensions::Shuffle(first);
    GlobalRandom::Seed(99);
    ListExtensions::Shuffle(second);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), second.begin()));
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(first, sorted);
    // Later tests should not continue the sequence of seed 99.
    GlobalRandom::SeedFromEntropy();
}

TEST(CollectionUtility, AppendsDictionaries)
{
    StringDictionary into;
    into.Set("a", "1");
    into.Set("b", "2");
    StringDictionary from;
    from.Set("b", "3");
    from.Set("c", "4");
    DictionaryUtility::Append(&into, &from);
    // A key present in both takes the appended value, and a new key goes to the end; hence three
    // entries, not four.
    EXPECT_EQ(into.At("b"), "3");
    EXPECT_EQ(into.Entries().back().first, "c");
    DictionaryUtility::Append<StringDictionary>(&into, nullptr);
    EXPECT_EQ(into.Count(), 3u);

    std::map<std::string, int> plain { { "x", 1 } };
    const std::map<std::string, int> more { { "x", 2 }, { "y", 3 } };
    DictionaryUtility::Append(&plain, &more);
    EXPECT_EQ(plain, more);
}

} // namespace brannoch
