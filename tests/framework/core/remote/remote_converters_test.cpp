/*
 * Checks the converters that turn remote text into typed fields, mainly what happens to a field
 * when its text is bad. Enums keep their value in silence, lists throw, and dates come back as an
 * empty optional.
 */
#include "framework/core/remote/remote_converters.h"

#include "framework/core/remote/idle_remote_items.h"

#include <gmock/gmock.h>

namespace {

using namespace VornikStudio;

TEST(RemoteConvertersTest, AnEnumIsReadByMemberTextOrNameAndAnUnknownTextKeepsTheField) {
    const struct {
        std::string_view text;
        IdleRemotePropertyType expected;
    } cases[] = {
        {"produce_duration", IdleRemotePropertyType::ProduceDuration},
        {" MovementSpeed ", IdleRemotePropertyType::MovementSpeed},
        {"faster", IdleRemotePropertyType::Hire},
        {"null", IdleRemotePropertyType::Hire},
    };
    for (const auto& test : cases) {
        // Hire is the starting value because no row's text names it: a field that still reads Hire
        // was left alone, as "faster" and "null" must do.
        IdleRemotePropertyType field = IdleRemotePropertyType::Hire;
        EnumConverter::Read(test.text, field);
        EXPECT_EQ(field, test.expected) << test.text;
    }
}

TEST(RemoteConvertersTest, AListRejectsTheRecordAndBadTextChangesNothing) {
    static_assert(StringListConverter::kRejectsRecord && ArrayListConverter::kRejectsRecord);
    static_assert(!DictionaryConverter::kRejectsRecord);

    std::vector<int> list{1};
    // Both bad texts throw before the list is touched, so it still holds its 1 afterwards. A good
    // text replaces the contents and does not append: the result is 4, 5 and not 1, 4, 5.
    EXPECT_THROW(StringListConverter::Read("prices", "[1, 2", list), ContentError);
    EXPECT_THROW(StringListConverter::Read("prices", "null", list), ContentError);
    EXPECT_EQ(list, std::vector{1});
    StringListConverter::Read("prices", "[4, 5]", list);
    EXPECT_EQ(list, (std::vector{4, 5}));
}

TEST(RemoteConvertersTest, ADateIsWrittenInItsFormatAndReadFromIso) {
    const DateConverter converter("%Y-%m-%d %H:%M:%S");
    const std::optional<Platform::DateTime> read = converter.Read("2026-03-01T09:30:00Z");
    ASSERT_TRUE(read);
    EXPECT_EQ(converter.Write(*read), "2026-03-01 09:30:00");
    EXPECT_FALSE(converter.Read("first of March"));
}

} // namespace
