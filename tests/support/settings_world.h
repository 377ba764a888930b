// A TestWorld for the framework's saves and remote configuration: the settings assets in a content folder of its own,
// a data folder with the platform's basics and stand-ins, and every warning the run logs kept for the test to read.
#pragma once

#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <string_view>

namespace Testing {

class SettingsWorld {
public:
    static constexpr std::string_view kSavePassword = "Test0Password1For2Saves3Only4567";

    SettingsWorld();
    SettingsWorld(const SettingsWorld&) = delete;

    // A content file, `path` without ".json". Only an asset that has not been loaded yet sees it.
    void WriteContent(std::string_view path, std::string_view json) const;

    // The warnings logged since the last call.
    std::vector<std::string> TakeWarnings() { return _log.Take(Platform::Log::Level::Warning); }

    // The game's own content folder, for tests of what ships.
    static std::filesystem::path ShippedContent();

    TempFolder content;
    TempFolder data;
    TestWorld test;

private:
    // Errors go on to the test world, which fails the test on any it was not told to expect.
    LogCapture _log{{.least = Platform::Log::Level::Warning, .passOn = true}};
};

} // namespace Testing
