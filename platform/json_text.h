// JSON read from text, and JSON quoted in messages. Every text that the program parses goes through `ParseJson`,
// whoever wrote it: content, saves, remote values and servers' answers. It refuses nesting deeper than anything the
// game writes, because copying, comparing and printing a value recurse; and objects are built in linear time, whatever
// their number of keys.
#pragma once

#include "platform/json.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

inline constexpr int kDeepestJsonNesting = 64;
inline constexpr std::size_t kLongestExcerpt = 40; // Characters of a value that a message quotes.

enum class JsonComments { Refuse, Allow };

// What is wrong with the text, with the line and column where the reader noticed it.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A key repeated in an object keeps its first place and its last value. Throws JsonError.
Json ParseJson(std::string_view text, JsonComments comments = JsonComments::Refuse);
// As above, but text that is not JSON gives a discarded value (`is_discarded()`).
Json ParseJsonOrDiscarded(std::string_view text);

// The start of the text, cut with "..." when it is longer than `longest`.
std::string Excerpt(std::string_view text, std::size_t longest = kLongestExcerpt);
// The value's JSON, cut the same way; a value however large or deep costs only the excerpt's length to write.
std::string JsonExcerpt(const Json& value, std::size_t longest = kLongestExcerpt);

} // namespace Platform
