/*
 * Checks the order and uniqueness of a string database, and the type check made when an item
 * arrives as std::any.
 */
#include "framework/core/data/databases.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

TEST(DatabaseTest, ItemsStaySortedAndWithoutRepeats) {
    IdDatabase ids;
    ids.SetItems({"pear", "apple"});
    EXPECT_EQ(ids.Items(), (std::vector<std::string>{"apple", "pear"}));

    EXPECT_FALSE(ids.Insert("pear"));
    EXPECT_TRUE(ids.Insert("fig"));
    EXPECT_EQ(ids.Items(), (std::vector<std::string>{"apple", "fig", "pear"}));
    EXPECT_TRUE(ids.Exists("fig"));
    EXPECT_FALSE(ids.Exists("Fig"));
}

TEST(DatabaseTest, AValueOfAnotherTypeIsRefused) {
    SaveIDDatabase ids;
    // Starts filled, so the test can see that a refused insert empties it.
    std::optional<std::string> item = "left over";
    EXPECT_FALSE(ids.Insert(std::any(7), item));
    EXPECT_FALSE(item);
    EXPECT_TRUE(ids.Items().empty());

    // The value is wrapped as a std::string because a bare literal in std::any would be held as a
    // const char*.
    EXPECT_TRUE(ids.Insert(std::any(std::string("shop_button")), item));
    EXPECT_EQ(item, "shop_button");
    EXPECT_FALSE(ids.Insert(std::any(std::string("shop_button")), item)) << "given back, but already there";
    EXPECT_EQ(item, "shop_button");
}

} // namespace
