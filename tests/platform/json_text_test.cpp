/*
 * Pins down how JSON text is read and quoted: the nesting limit, key order and repeated keys, the
 * wording of errors, and short excerpts for messages. Two helpers build nested text and list an
 * object's keys in order. Bad text must surface as JsonError, or as a discarded value from the
 * variant that does not throw.
 */
#include "platform/json_text.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// An empty close leaves the text unfinished, which lets a test show that depth is refused before
// the missing brackets matter.
std::string Nested(int depth, std::string_view open, std::string_view close, std::string_view inside = "") {
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += open;
    text += inside;
    for (int level = 0; level < depth; ++level)
        text += close;
    return text;
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

TEST(JsonTextTest, NestingIsRefusedPastTheLimitHoweverDeepTheTextGoes) {
    EXPECT_NO_THROW(ParseJson(Nested(kDeepestJsonNesting, "[", "]")));
    // The innermost empty array is a level too, so one object fewer lands exactly on the limit.
    EXPECT_NO_THROW(ParseJson(Nested(kDeepestJsonNesting - 1, R"({"a": )", "}", "[]")));
    // One level too many, a million levels never closed, and a million repeats of an object
    // holding an array, two levels each.
    for (const std::string& text : {Nested(kDeepestJsonNesting + 1, "[", "]"), Nested(1'000'000, "[", ""),
                                    Nested(1'000'000, R"({"a": [)", "]}")}) {
        SCOPED_TRACE(text.substr(0, 20));
        try {
            ParseJson(text);
            ADD_FAILURE() << "parsed";
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), HasSubstr("nested deeper than 64 levels"));
        }
        EXPECT_TRUE(ParseJsonOrDiscarded(text).is_discarded());
    }
}

TEST(JsonTextTest, ObjectsKeepTheirOrderAndARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    const Json small = ParseJson(R"({"z": 1, "a": {"k": 2, "k": 3}, "z": 4})");
    EXPECT_THAT(Keys(small), ElementsAre("z", "a"));
    EXPECT_EQ(small["z"], 4);
    // Comparing the whole inner object shows that the repeat left one entry, not two.
    EXPECT_EQ(small["a"], Json::parse(R"({"k": 3})"));

    std::string large = R"({"repeated": 0)";
    for (int key = 0; key < 20; ++key)
        large += fmt::format(R"(, "k{}": {})", key, key);
    const Json read = ParseJson(large + R"(, "repeated": 99})");
    // The 20 numbered keys and the repeated one make 21; the second "repeated" adds none.
    EXPECT_EQ(read.size(), 21u);
    EXPECT_EQ(read.begin().key(), "repeated");
    EXPECT_EQ(read["repeated"], 99);
}

TEST(JsonTextTest, BadTextSaysWhereAndCommentsAreReadOnlyWhenAllowed) {
    const std::string commented = "{\n  // cows\n  \"cows\": 3\n}";
    EXPECT_EQ(ParseJson(commented, JsonComments::Allow)["cows"], 3);
    EXPECT_THROW(ParseJson(commented), JsonError);
    // Columns count from 1. "[1, 2" has five characters, so its missing end is at column 6; in "{}
    // {}" the second object starts at column 4.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[1, 2", "line 1, column 6"},
        {"{} {}", "line 1, column 4"},
        {"", "line 1, column 1"},
        {"1e400", "number overflow"}, // A number too large for a double is bad text too, not another kind of error.
    };
    for (const auto& [bad, words] : cases) {
        SCOPED_TRACE(bad);
        try {
            ParseJson(bad);
            ADD_FAILURE() << "parsed";
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), HasSubstr(words));
            EXPECT_THAT(error.what(), Not(HasSubstr("json.exception")))
                << "the library's prefix means nothing to a reader";
        }
    }
}

TEST(JsonTextTest, AnExcerptIsShortAndCutWhateverTheValue) {
    Json deep = Json::array();
    // Each turn wraps the value in one more array, moving it so that the depth built so far is
    // never copied.
    for (int level = 0; level < 100'000; ++level)
        deep = Json::array({std::move(deep)});
    // Cut excerpts come to 40 characters, dots included: 37 brackets and three dots, or a quote,
    // 36 letters and three dots.
    const struct {
        Json value;
        std::string excerpt;
    } cases[] = {
        {ParseJson(R"({"is_open": true, "sizes": [1, 2.5]})"), R"({"is_open":true,"sizes":[1,2.5]})"},
        {std::move(deep), std::string(37, '[') + "..."},
        {std::string(1'000'000, 'x'), '"' + std::string(36, 'x') + "..."},
    };
    for (const auto& test : cases)
        EXPECT_EQ(JsonExcerpt(test.value), test.excerpt);
    EXPECT_THAT(JsonExcerpt(std::string("bad \xff")), StartsWith("\"bad ")) << "text that is not UTF-8 is quoted too";
    EXPECT_EQ(Excerpt("short"), "short");
    EXPECT_EQ(Excerpt(std::string(50, 'y') + "é", 10), "yyyyyyy...");
    EXPECT_EQ(Excerpt(std::string(6, 'y') + "é", 10), "yyyyyyé"); // Eight bytes: no cut.
    // Six letters, two bytes of é and three more make 11, over the limit of 10. Keeping seven
    // bytes would split the é, so six are kept.
    EXPECT_EQ(Excerpt("yyyyyy" + std::string("é") + "zzz", 10), "yyyyyy...") << "the cut keeps letters whole";
}

} // namespace
} // namespace Platform
