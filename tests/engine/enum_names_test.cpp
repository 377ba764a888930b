/*
 * Checks the names of an enum whose values leave gaps, 3, 7 and 8, so that a value such as 5 has
 * no name and yields an empty one.
 */
#include "engine/base/enum_names.h"

#include <gtest/gtest.h>

namespace Testing {

enum class Season { Spring = 3, Autumn = 7, Winter };
ENGINE_ENUM_NAMES(Season, Spring, Autumn, Winter)

TEST(EnumNamesTest, NamesAndValuesGoBothWays) {
    EXPECT_EQ(Engine::NameOf(Season::Autumn), "Autumn");
    EXPECT_EQ(Engine::NameOf(Season(5)), "");
    EXPECT_EQ(Engine::ParseEnum<Season>("Winter"), Season::Winter);
    // Matching is exact, and spaces are not trimmed.
    EXPECT_EQ(Engine::ParseEnum<Season>(" Winter"), std::nullopt);
    EXPECT_EQ(Engine::MembersOf<Season>(), (std::vector{Season::Spring, Season::Autumn, Season::Winter}));
}

} // namespace Testing
