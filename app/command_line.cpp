/*
 * Declares the shared launch options on a CLI11 parser and turns their text into values.
 * AddLaunchOptions only ties each option to a field or a callback; the values arrive later, when
 * the caller parses the command line. The window size goes through ParseSize, and a refusal there
 * is thrown as a CLI11 error. ContentFolders is for use after the parse, as it fills in the
 * default when no folder was given.
 */
#include "app/command_line.h"

#include "platform/files.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace App {
namespace {

constexpr int kLargestSide = 16384; // Pixels; beyond this no OpenGL ES 3 device draws.

// from_chars skips no spaces and takes no plus sign. Empty or overflowing text sets the error;
// "540px" stops before the end; "-5" and "0" parse but fall below 1.
std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > kLargestSide)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    // Splits at the first x, so "540x960x2" leaves "960x2" as the height, which ParseSide refuses.
    // "x960" leaves an empty width, refused as well.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return glm::ivec2(*width, *height);
}

// The parser keeps references into `options`, through the bound fields and the size callback, so
// `options` must stay in place until the parse is over.
void AddLaunchOptions(CLI::App& cli, LaunchOptions& options, DataFolderIs dataFolder) {
    CLI::Option* data = cli.add_option("--data-dir", options.dataFolder, "The folder that holds saves and preferences");
    if (dataFolder == DataFolderIs::Required)
        data->required();
    else
        data->description("The folder that holds saves and preferences (default: the user's data folder)");

    cli.add_option("--seed", options.seed, "Seeds the game's randomness, so that a run can be repeated")
        ->capture_default_str();
    cli.add_option("--content", options.contentFolders,
                   "A content folder (default: the one beside the program); a later one's files hide an earlier's")
        ->check(CLI::ExistingDirectory);

    const auto size = [&options](const std::string& text) {
        const std::optional<glm::ivec2> parsed = ParseSize(text);
        if (!parsed)
            throw CLI::ValidationError("--size",
                                       fmt::format("expected WIDTHxHEIGHT in pixels, as 540x960, not \"{}\"", text));
        options.size = *parsed;
    };
    // This text is only what the help shows. The real default is the initial value of
    // LaunchOptions::size, so change the two together.
    cli.add_option_function<std::string>("--size", size, "The window's size in pixels, as 540x960")
        ->default_str("540x960");
}

std::vector<std::filesystem::path> ContentFolders(const LaunchOptions& options) {
    // Folders given by option replace the default one; it is not added to them.
    if (!options.contentFolders.empty())
        return options.contentFolders;
    return {Platform::InstallFolder() / "content"};
}

} // namespace App
