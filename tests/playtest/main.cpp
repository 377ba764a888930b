// The game driven from outside: one command a line on standard input, one JSON answer a line on standard output,
// logs on standard error. The exit status is 0 only if every command was ok and nothing logged an error.
#include "platform/log.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/session.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App cli("Runs the game on a simulated clock, driven by commands on standard input.", "playtest");
    Playtest::SessionOptions options;
    App::AddLaunchOptions(cli, options.launch, App::DataFolderIs::Required);
    cli.add_option("--remote", options.remoteFile, "A JSON object served as the fetched remote configuration")
        ->check(CLI::ExistingFile);
    const auto now = [&options](const std::string& text) {
        options.now = Platform::ParseIso(text);
        if (!options.now)
            throw CLI::ValidationError("--now",
                                       fmt::format("expected a time as 2026-03-02T10:00:00Z, not \"{}\"", text));
    };
    cli.add_option_function<std::string>("--now", now, "The wall clock at the start, as 2026-03-02T10:00:00Z");
    CLI11_PARSE(cli, argc, argv);

    bool allOk = true;
    try {
        Playtest::Session session(options);
        session.Game().LoadStartScene();

        Playtest::CommandTable commands;
        Playtest::AddTimeCommands(commands);
        Playtest::AddPlayerCommands(commands);
        Playtest::AddInspectCommands(commands);
        Playtest::AddPictureCommands(commands);
        Playtest::AddDiskCommands(commands);
        Playtest::AddTesterCommands(commands);
        Playtest::AddVipCommands(commands);

        for (std::string line; std::getline(std::cin, line);) {
            if (const std::optional<Platform::Json> answer = Playtest::Answer(session, commands, line)) {
                allOk &= answer->at("ok").get<bool>();
                std::cout << answer->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
            }
        }
        // The end of input closes the game as closing its window does.
        session.Game().Quit();
    } catch (const std::exception& error) {
        Platform::Log::Error("playtest: {}", error.what());
    }
    // Errors logged as the game ends count too.
    return allOk && Platform::Log::ErrorCount() == 0 ? 0 : 1;
}
