// A built program run once to its end, as a tester pipes a whole script into it: its exit status, what it wrote
// and what it logged. For the tests that play the game through the playtest driver; a test that must speak to the
// driver line by line, or kill it, uses PlaytestProcess instead.
#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

namespace Testing {

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Writes `text` to `file`, making the folders on its way.
inline void WriteAll(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

struct ScriptRun {
    int status = -1; // -1 when the program did not exit by itself.
    std::string output;
    std::string log;
    std::vector<nlohmann::ordered_json> answers; // The output's lines, when the program is the playtest driver.
};

// Runs `program` in `folder` with `arguments` (already quoted for the shell), with `input` as its whole input.
inline ScriptRun RunProgram(const std::filesystem::path& folder, const std::filesystem::path& program,
                            std::string_view arguments, std::string_view input) {
    WriteAll(folder / "input", input);
    const std::string command =
        fmt::format("cd '{}' && '{}' {} < input > output 2> log", folder.string(), program.string(), arguments);
    const int status = std::system(command.c_str());
    return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            .output = ReadAll(folder / "output"),
            .log = ReadAll(folder / "log")};
}

// The playtest driver in `folder` with `arguments` over `script`, each line of its output read as an answer.
inline ScriptRun PlayScript(const std::filesystem::path& folder, std::string_view arguments, std::string_view script) {
    ScriptRun run = RunProgram(folder, MELVRA_PLAYTEST, arguments, script);
    std::istringstream output(run.output);
    for (std::string line; std::getline(output, line);)
        run.answers.push_back(nlohmann::ordered_json::parse(line));
    return run;
}

// The game's own content started at the scene `startScene`, with its saves in `folder`, over `script`.
inline ScriptRun PlayScene(const std::filesystem::path& folder, std::string_view startScene, std::string_view script) {
    WriteAll(folder / "overlay/LaunchSettings.json",
             fmt::format(R"({{ "type": "LaunchSettings", "startScene": "{}" }})", startScene));
    return PlayScript(
        folder, fmt::format("--data-dir data --content '{}/content' --content overlay", MELVRA_SOURCE_FOLDER), script);
}

} // namespace Testing
