/*
 * Turns one line of text into a call from a command table and a JSON reply. Answer splits the line
 * into a name and arguments, and the command fills in the reply. Anything thrown as a
 * std::exception on the way, bad arguments included, becomes an error reply, so the caller can
 * carry on with the next line.
 */
#include "tests/playtest/commands.h"

#include "tests/playtest/session.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Playtest {
namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The words are views into `text`, so its characters must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// The whole word must parse: "12abc" stops at "a" and is refused. from_chars also reads "inf" and
// "nan", hence the isfinite check.
bool IsNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size() && std::isfinite(value);
}

} // namespace

void Arguments::Expect(std::size_t count, std::string_view usage) const {
    if (words.size() != count)
        throw CommandError(fmt::format("expected: {}", usage));
}

double Arguments::Number(std::size_t index) const {
    const std::string_view word = words.at(index);
    if (!IsNumber(word))
        throw CommandError(fmt::format("expected a number, not \"{}\"", word));
    double value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

bool Arguments::IsPoint() const {
    return words.size() == 2 && IsNumber(words[0]) && IsNumber(words[1]);
}

std::optional<Platform::Json> Answer(Session& session, const CommandTable& commands, std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#'))
        return std::nullopt;
    const std::size_t nameEnd = std::min(line.find_first_of(" \t"), line.size());
    const std::string_view name = line.substr(0, nameEnd);
    // For "give star 39", `rest` is "star 39" and `words` holds "star" and "39".
    const Arguments arguments{.rest = Trim(line.substr(nameEnd)), .words = Split(line.substr(nameEnd))};

    Platform::Json answer = {{"ok", true}};
    try {
        const auto command = commands.find(name);
        if (command == commands.end())
            throw CommandError(fmt::format("there is no command \"{}\"", name));
        command->second(session, arguments, answer);
    } catch (const std::exception& error) {
        // Replaces the whole reply, dropping fields that the command wrote before it threw.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return answer;
}

} // namespace Playtest
