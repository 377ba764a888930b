// Small readers of the playtest driver's answers, for the tests that play the game through it.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// The source tree, where the game's content lies.
inline const std::filesystem::path kSourceFolder = MELVRA_SOURCE_FOLDER;

// A path as one word for the shell.
inline std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// The described fields of a `get` answer.
template <class Json>
const Json& FieldsOf(const Json& answer) {
    return answer.at("fields");
}

// The answers to the `state` commands among `answers`, in order.
template <class Json>
std::vector<Json> StatesOf(const std::vector<Json>& answers) {
    std::vector<Json> states;
    std::ranges::copy_if(answers, std::back_inserter(states),
                         [](const Json& answer) { return answer.contains("unlocked"); });
    return states;
}

// Whether a `state` answer lists the building `id` as bought.
template <class Json>
bool IsUnlocked(const Json& state, std::string_view id) {
    return std::ranges::any_of(state.at("unlocked"),
                               [id](const Json& each) { return each.template get<std::string>() == id; });
}

} // namespace Testing
