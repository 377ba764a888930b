/*
 * Checks the text helpers for counters, versions, times, cutting, random strings, record formats
 * and enum descriptions. They are mostly plain functions from input to text, so the tests list
 * inputs beside expected results and concentrate on the edges: rounding, missing parts, unknown
 * names and markers that are not found.
 */
#include "framework/core/utilities/string_extensions.h"

#include "framework/core/game_scenes.h"

#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using namespace VornikStudio::StringExtensions;
using namespace std::chrono_literals;

TEST(StringExtensionsTest, CountersShortenPastTenThousand) {
    // Numbers under 10,000, negative ones included, are written out. Above that, two decimals are
    // kept below 100 units and one from there on, without trailing zeros: 12,340 is 12.34K and
    // 123,456 is 123.5K. The unit is chosen before rounding, so 999,999 reads 1000K and not 1M.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {-20'000, "-20000"},     {0, "0"},
        {9'999, "9999"},         {10'000, "10K"},
        {12'340, "12.34K"},      {15'500, "15.5K"},
        {99'999, "100K"},        {250'000, "250K"},
        {123'456, "123.5K"},     {999'999, "1000K"},
        {1'000'000, "1M"},       {1'500'000, "1.5M"},
        {1'234'567, "1.23M"},    {150'000'000, "150M"},
        {123'456'789, "123.5M"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(ToKiloFormat(number), text) << number;
}

TEST(StringExtensionsTest, VersionsCompareByTheirFirstThreeNumbers) {
    EXPECT_TRUE(IsBiggerSemantic("2.18.0", "2.17.9"));
    EXPECT_FALSE(IsBiggerSemantic("2.18.0", "2.18.0"));
    EXPECT_FALSE(IsBiggerSemantic("2.17.9", "2.18.0"));
    // Places compare as numbers, not text: 10 is more than 9, though "10" would sort before "9".
    EXPECT_TRUE(IsBiggerSemantic("2.10", "2.9.9")) << "as many places as both have";
    EXPECT_FALSE(IsBiggerSemantic("2.18.0.5", "2.18.0.1")) << "a fourth place is not compared";
    // A part that is not a number is dropped, so later parts move up a place.
    EXPECT_EQ(ToVersionIntegerList("2.beta.7"), (std::vector<int>{2, 7}));
}

TEST(StringExtensionsTest, TimesReadAsTheirTwoLargestParts) {
    EXPECT_EQ(GetDateTimeString(5h + 7min + 30s), "05h 07m");
    EXPECT_EQ(GetDateTimeString(7min + 30s), "07m 30s");
    EXPECT_EQ(GetDateTimeString(std::chrono::days(1) + 30s), "00m 30s") << "whole days are left out";
    // 3,959.9 seconds are 65 minutes and 59.9 seconds; the rest is cut off, not rounded up to a
    // sixth minute.
    EXPECT_EQ(ToHourAndMinutes(3'959.9f), "1H 5M");
    EXPECT_EQ(WithZero(7), "07");
    EXPECT_EQ(WithZero(10), "10");
}

TEST(StringExtensionsTest, TextIsCutAndReplacedWhereAsked) {
    EXPECT_EQ(Truncate("drop_zone", 4), "drop");
    EXPECT_EQ(Truncate("cow", 10), "cow");
    const std::vector<AbbreviationGroup> groups = {{"building", "bld"}, {"_", ""}};
    EXPECT_EQ(CheckAbbreviation("building_building", groups), "bldbld");

    EXPECT_EQ(Substring("<a>milk</a>", "<a>", "</a>"), "milk");
    // An empty end marker means up to the end of the text, and an empty start marker means from
    // its beginning. A marker that is given but not found throws.
    EXPECT_EQ(Substring("key=value", "KEY=", "", Comparison::IgnoreCase), "value");
    EXPECT_EQ(Substring("key=value", "", "="), "key");
    EXPECT_THROW(Substring("key=value", "[", ""), std::invalid_argument);
    EXPECT_THROW(Substring("key=value", "=", "]"), std::invalid_argument);

    // Only the text between the markers goes, at each occurrence; the markers themselves stay.
    EXPECT_EQ(RemoveBetween("a<b>x</b>c<b>yy</b>", "<b>", "</b>"), "a<b></b>c<b></b>");
}

TEST(StringExtensionsTest, RandomStringsUseCapitalsAndDigits) {
    Testing::TestWorld world;
    const std::string text = RandomString(64);
    EXPECT_EQ(text.size(), 64u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
}

struct Order {
    std::string item = "milk";
    float price = 2.5f;

    void Describe(Engine::Fields& fields) { fields("item", item)("price", price); }
};

TEST(StringExtensionsTest, AFormatIsFilledFromARecordsFields) {
    // The part after the colon formats the value, so 2.5 becomes 2.50. A name that is no field
    // stays in the text, braces included.
    EXPECT_EQ(StringExtensions::ToString(Order{}, "{item} costs {price:.2f} {unknown}"), "milk costs 2.50 {unknown}");
}

enum class Shelf { Top, Bottom };
// Both values are named here, but only Top gets a description, which leaves Bottom as the case
// that must throw.
ENGINE_ENUM_NAMES(Shelf, Top, Bottom)
VORNIK_ENUM_DESCRIPTIONS(Shelf, {Top, "top shelf"})

TEST(StringExtensionsTest, DescriptionsAreLookedUpAndAMissingOneFails) {
    EXPECT_EQ(GetEnumDescription(GameScenes::PlommiLand), "Plommiland");
    EXPECT_EQ(GetEnumDescription(Shelf::Top), "top shelf");
    EXPECT_THROW(GetEnumDescription(Shelf::Bottom), std::invalid_argument);
}

} // namespace
