// The options that the game and the playtest driver share, checked as they are read so that a mistake names the
// option and what it expected.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace App {

struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> contentFolders; // Empty: the content folder beside the program.
    std::uint64_t seed = 1;
    glm::ivec2 size{540, 960}; // Window pixels.
};

enum class DataFolderIs { Optional, Required };

void AddLaunchOptions(CLI::App& cli, LaunchOptions& options, DataFolderIs dataFolder);

// "540x960" to {540, 960}; nothing for any other text.
std::optional<glm::ivec2> ParseSize(std::string_view text);

// The folders to open, defaults filled in.
std::vector<std::filesystem::path> ContentFolders(const LaunchOptions& options);

} // namespace App
