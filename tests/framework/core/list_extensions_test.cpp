/*
 * Checks the random picks, shuffling, extremes, chunking and grid growth of ListExtensions, plus
 * the empty-array case of ArrayExtensions. Each case builds its own lists and shares nothing but
 * the fixture's world. Failures are matched by exact message through ErrorOf or by exception type,
 * and results that depend on chance by properties that must hold for every draw.
 */
#include "framework/core/utilities/list_extensions.h"

#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

class ListExtensionsTest : public testing::Test {
protected:
    Testing::TestWorld world; // Its seeded randomness.
};

// Turns a failure into its message, so that a test can compare the wording. Only std::out_of_range
// and its subclasses are caught; another exception escapes and fails the test. A call that
// succeeds gives "no error", which none of the expected messages equals.
template <class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(ListExtensionsTest, RandomPicksFailOnNothingToPickFrom) {
    const std::vector<int> empty;
    const std::vector<int> one = {7};
    EXPECT_EQ(ListExtensions::RandomElement(one), 7);
    EXPECT_EQ(ErrorOf([&] { ListExtensions::RandomElement(empty); }), "Cannot get a random element from an empty list");
    // Excluding 7 from {7} leaves no candidate, which must be reported in the same words as an
    // empty list.
    EXPECT_EQ(ErrorOf([&] { ListExtensions::RandomElement(one, std::vector{7}); }),
              "Cannot get a random element from an empty list");
    EXPECT_EQ(ErrorOf([&] { ListExtensions::CollectAllowedElements(empty, one); }),
              "Cannot collect from an empty list");
    EXPECT_EQ(ErrorOf([] { ArrayExtensions::RandomElement(std::array<int, 0>{}); }),
              "Cannot get a random element from an empty array");
    std::vector<int> removable;
    EXPECT_EQ(ErrorOf([&] { ListExtensions::RemoveRandomElement(removable); }),
              "Cannot remove a random element from an empty list");
}

TEST_F(ListExtensionsTest, ExclusionsAreNeverPicked) {
    const std::vector<int> list = {1, 2, 3, 4};
    const std::array excluded = {1, 3};
    EXPECT_EQ(ListExtensions::CollectAllowedElements(list, excluded), (std::vector{2, 4}));
    EXPECT_EQ(ListExtensions::CollectAllowedElements(list, std::vector<int>{}), list);
    // A uniform pick that ignored the exclusions would hit 2 or 4 half the time, so it would pass
    // all 50 draws with a chance of 1 in 2^50.
    for (int draw = 0; draw < 50; ++draw) {
        const int picked = ListExtensions::RandomElement(list, excluded);
        EXPECT_TRUE(picked == 2 || picked == 4) << picked;
    }
}

TEST_F(ListExtensionsTest, ShufflingAndRemovingKeepEveryElementOnce) {
    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> shuffled = list;
    ListExtensions::Shuffle(shuffled);
    // A shuffle may by chance return the starting order, but for 20 elements that is 1 in 20!.
    EXPECT_NE(shuffled, list);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, list));

    const int removed = ListExtensions::RemoveRandomElement(shuffled);
    EXPECT_EQ(shuffled.size(), 19u);
    // The values 0 to 19 are distinct, so a count of 0 shows that the returned element is the one
    // taken out.
    EXPECT_EQ(std::ranges::count(shuffled, removed), 0);
}

TEST_F(ListExtensionsTest, ExtremesKeepTheEarliestOfEqualKeysAndEvaluateEachOnce) {
    struct Item {
        std::string name;
        int key;
    };
    const std::vector<Item> low = {{"a", 3}, {"b", 1}, {"c", 1}};
    const std::vector<Item> high = {{"a", 5}, {"b", 7}, {"c", 7}};
    int evaluations = 0;
    const auto key = [&](const Item& item) {
        ++evaluations;
        return item.key;
    };
    EXPECT_EQ(ListExtensions::MinElement(low, key).name, "b");
    EXPECT_EQ(ListExtensions::MaxElement(high, key).name, "b");
    // Three items in each of two lists, one key call per item: 3 + 3 = 6.
    EXPECT_EQ(evaluations, 6);
    EXPECT_THROW(ListExtensions::MinElement(std::vector<Item>{}, key), std::logic_error);
}

TEST_F(ListExtensionsTest, ChunksAreFullButForTheLast) {
    const std::vector<int> five = {1, 2, 3, 4, 5};
    EXPECT_EQ(ListExtensions::Split(five, 2), (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
    EXPECT_EQ(ListExtensions::Split(five, 5), (std::vector<std::vector<int>>{five}));
    EXPECT_EQ(ListExtensions::Split(five, 6), (std::vector<std::vector<int>>{five}));
    EXPECT_TRUE(ListExtensions::Split(std::vector<int>{}, 3).empty());
    EXPECT_THROW(ListExtensions::Split(five, 0), std::invalid_argument);
}

TEST_F(ListExtensionsTest, GridsGrowWithTheirCellsInPlace) {
    std::vector<std::vector<int>> grid = {{1, 2}, {3, 4}};
    ListExtensions::ResizeArray(grid, 3, 3);
    EXPECT_EQ(grid, (std::vector<std::vector<int>>{{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}));
    // The grid is 3 by 3 by now, so 2 rows would drop cells, which is refused.
    EXPECT_THROW(ListExtensions::ResizeArray(grid, 2, 3), std::invalid_argument);

    int sum = 0;
    ListExtensions::ForEach(grid[0], [&](int cell) { sum += cell; });
    EXPECT_EQ(sum, 3);
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(missing));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&grid));
}

} // namespace
