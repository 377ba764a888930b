/*
 * Checks that the default scenes load and that the progress callback ends with a completed report.
 * LoadDefaults runs the loader on a given list for ten frames and returns the collected reports,
 * which each test then compares with its expectations.
 */
#include "game/lands/scene_loader.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using Game::SceneLoader;

struct Report {
    float progress;
    bool completed;
};

// The list goes into the JSON as it stands, so it must be a JSON array; doubled braces are fmt's
// escape for single ones. The callback writes to a local vector, so the reports must end within
// the ten steps.
std::vector<Report> LoadDefaults(Testing::ContentWorld& run, std::string_view list) {
    run.Write("scenes/Initialize.json", R"({ "scene": [{ "name": "Keeper" }] })");
    run.Write("scenes/GameUI.json", R"({ "scene": [{ "name": "Screen" }] })");
    run.Load(fmt::format(
        R"([{{ "name": "Loader", "components": {{ "SceneLoader": {{ "defaultScenesToLoad": {} }} }} }}])", list));
    std::vector<Report> reports;
    SceneLoader::StartDefaultScenes([&](float progress, bool completed) { reports.push_back({progress, completed}); });
    run.Step(10);
    return reports;
}

TEST(SceneLoader, LoadsTheDefaultScenesOneByOneAndEndsWithAFullReport) {
    Testing::ContentWorld run;
    const std::vector<Report> reports = LoadDefaults(run, R"(["Initialize", "GameUI"])");
    EXPECT_TRUE(SceneLoader::IsDefaultScenesLoaded());
    EXPECT_NE(Engine::Shared<Engine::Scenes>().Find("Initialize"), nullptr);
    EXPECT_NE(Engine::Shared<Engine::Scenes>().Find("GameUI"), nullptr);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().progress, 1);
    EXPECT_TRUE(reports.back().completed);
    EXPECT_EQ(std::ranges::count_if(reports, [](const Report& report) { return report.completed; }), 1);

    SceneLoader::UnloadSceneAsync("GameUI");
    run.Step(2);
    // The answer follows the scenes now loaded: with one of the two gone it is false again.
    EXPECT_FALSE(SceneLoader::IsDefaultScenesLoaded());
}

TEST(SceneLoader, ReportsAtOnceWithNoDefaultScenes) {
    Testing::ContentWorld run;
    const std::vector<Report> reports = LoadDefaults(run, "[]");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].completed);
}

} // namespace
