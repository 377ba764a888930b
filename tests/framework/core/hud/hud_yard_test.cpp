// Plays the HUD scene through the playtest driver: real presses on the settings button, a switch, the update prompt.
#include "tests/support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class HudYardTest : public testing::Test {
protected:
    // Written before the program starts, so that it launches straight into the HUD scene. The
    // command lists this folder after the game's own content.
    HudYardTest() {
        fs::create_directories(folder.Path() / "content");
        std::ofstream(folder.Path() / "content/LaunchSettings.json")
            << R"({ "type": "LaunchSettings", "startScene": "HudYard" })";
    }

    // One answer per command; every one must be ok.
    std::vector<nlohmann::json> Play(std::string_view script, const std::string& options = "") {
        std::ofstream(folder.Path() / "input") << script;
        // Changing into the temporary folder first makes the relative names, including a
        // remote.json given in the options, resolve there and keeps each test's saves apart.
        const std::string command = fmt::format(
            "cd '{}' && '{}' --data-dir data --content '{}/content' --content content {} < input > output 2> log",
            folder.Path().string(), MELVRA_PLAYTEST, MELVRA_SOURCE_FOLDER, options);
        // The call returns only when the program has ended, so the output is complete when it is
        // read. On failure the program's log becomes the test message.
        const int status = std::system(command.c_str());
        std::ifstream output(folder.Path() / "output");
        std::vector<nlohmann::json> answers;
        for (std::string line; std::getline(output, line);)
            answers.push_back(nlohmann::json::parse(line));
        std::ifstream log(folder.Path() / "log");
        EXPECT_EQ(status, 0) << std::string(std::istreambuf_iterator<char>(log), {});
        return answers;
    }

    // The path must match in full; a text further down the same branch does not count.
    static bool Shows(const nlohmann::json& texts, std::string_view path) {
        for (const nlohmann::json& text : texts["texts"])
            if (text["path"] == path)
                return true;
        return false;
    }

    Testing::TempFolder folder;
};

TEST_F(HudYardTest, TheSettingsWindowOpensSwitchesAndClosesByTaps) {
    // Answers are numbered by command from 0: the two texts commands are 3 and 7, and the saved
    // data is 8.
    const auto answers = Play("ready\n"
                              "tap Hud/GamePanel/Settings\nwait 1\ntexts\n"
                              "tap Hud/SettingsPanel/Window/Music/Switch\n"
                              "tap Hud/SettingsPanel/Window/Close\nwait 1\ntexts\n"
                              "saved Vornik/PersistData PersistData\n");
    // Stops the test if an answer is missing, as the lines below index into the list.
    ASSERT_EQ(answers.size(), 9u);
    EXPECT_TRUE(Shows(answers[3], "Hud/SettingsPanel/Window/Version"));
    EXPECT_FALSE(Shows(answers[7], "Hud/SettingsPanel/Window/Version"));
    EXPECT_EQ(answers[8]["value"]["isMusicEnabled"], false);
    EXPECT_EQ(answers[8]["value"]["isSoundEnabled"], true);
}

TEST_F(HudYardTest, ANewerSoftVersionPromptsAndTheHudIsTappableOnceItIsClosed) {
    // The version group is a string that itself holds JSON, which is why its inner quotes are
    // escaped.
    std::ofstream(folder.Path() / "remote.json")
        << R"({ "app_version_group": "{\"2.19.0\": {\"update_type\": \"soft\"}}" })";
    // The final tap on Settings has no expectation of its own: it relies on Play checking the exit
    // status.
    const auto answers = Play("ready\nwait 1\ntexts\n"
                              "tap PopUpCanvas/SoftUpdate/Window/Close\nwait 1\n"
                              "tap Hud/GamePanel/Settings\n",
                              "--remote remote.json");
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_TRUE(Shows(answers[2], "PopUpCanvas/SoftUpdate/Window/Title/Label"));
}

} // namespace
