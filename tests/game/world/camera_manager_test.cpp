#include "game/world/camera/camera_manager.h"
#include "game/world/camera/compass_button.h"

#include "engine/rendering/virtual_camera.h"
#include "engine/scene/object.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "platform/input.h"
#include "tests/game/idle_references.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;
constexpr float kSceneSize = 11; // The rig's own resting size, told apart from every size of the steps.

// The land's camera rig, a player to come home to, three places to show and three buildings: the first two are
// counted by the progression, "barn" is open from the start and "mill" opens during the test.
class CameraManagerTest : public testing::Test {
protected:
    CameraManagerTest() {
        run.UseGameContent();
        run.Write("IdleReferences.json", Testing::IdleReferences({}, R"("buildings": ["barn", "mill", "shed"])"));
        for (const auto& [id, isUnlocked] : {std::pair{"barn", true}, {"mill", false}, {"shed", false}})
            run.Write(fmt::format("{}.json", id),
                      fmt::format(R"({{ "type": "BuildingItem", "id": "{}", "isAvailable": true, "isUnlocked": {},
                          "cost": {{ "currency": "currencies/money", "amount": 10 }} }})",
                                  id, isUnlocked));
    }

    ~CameraManagerTest() override {
        if (_savedConfig)
            RemoteConfigData::Configs() = *_savedConfig;
    }

    // The progression reads the remote steps when the manager is wired, so they are given before.
    CameraManager& Wire(bool isOpen, std::vector<CameraProgressionTargetSize> steps) {
        std::string buildings;
        for (const char* id : {"barn", "mill", "shed"})
            buildings += fmt::format(R"({{ "name": "{0}", "position": [0, 0, 8], "components": {{
                "DefaultOpener": {{}},
                "Building": {{ "buildingItem": "{0}", "dropZone": "{0}/Zone", "buildingObjects": [{{ "openObjects": [] }}] }} }},
              "children": [{{ "name": "Zone", "components": {{ "BoxCollider": {{ "isTrigger": true }}, "DropZone": {{}} }} }}] }},)",
                                     id);
        run.Load(fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {}
            {{ "name": "Home" }},
            {{ "name": "Compass", "components": {{ "CompassButton": {{ "saveID": "compass", "isAvailable": true }} }} }},
            {{ "name": "North", "position": [0, 0, 6] }},
            {{ "name": "East", "position": [6, 0, 0] }},
            {{ "name": "South", "position": [0, 0, -6] }},
            {{ "name": "CameraRig", "template": "camera/rig", "components": {{ "CameraManager": {{
                "defaultTarget": "Home", "cameraProgressionHandler": {{ "defaultOrthographicSize": {} }} }} }} }}
        ])",
                             buildings, kSceneSize));
        _savedConfig = RemoteConfigData::Configs();
        CameraProgressionConfigData& config = RemoteConfigData::Configs().cameraProgressionConfigData;
        config.isOpen = isOpen;
        config.cameraProgressionTargetSizes = std::move(steps);
        config.targetBuildings = {"barn", "mill"};
        RemoteConfigData::Configs().isShowingTargetsAtEntrance = true;
        RemoteConfigData::Configs().maxZoneShowCount = 2;

        IdleInventory::Instance()->Init();
        for (const char* id : {"barn", "mill", "shed"}) {
            Building& building = ContentWorld::Find(id).Require<Building>();
            building.SetReferences();
            building.LoadData();
            building.Initialize();
        }
        CameraManager& camera = ContentWorld::Find("CameraRig").Require<CameraManager>();
        camera.Initialize();
        return camera;
    }

    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    static float LensSize(const CameraManager& camera) { return camera.virtualCamera->orthographicSize; }

    ContentWorld run;

private:
    std::optional<RemoteConfig> _savedConfig; // Read once the content is open.
};

TEST_F(CameraManagerTest, TheHighestPriorityWinsTheEarliestATieAndWithoutRequestsTheLandSize) {
    CameraManager& camera = Wire(false, {});
    camera.SetCameraOrthographicState(OrthographicSizeTarget::Target);
    camera.AddOrhtographicSize("a", 8, 2);
    camera.AddOrhtographicSize("b", 10, 4);
    camera.AddOrhtographicSize("c", 12, 4);
    camera.AddOrhtographicSize("b", 3, 9); // A second registration of an id changes nothing.
    EXPECT_EQ(camera.WantedSize(), 10);

    camera.SetCameraOrthographicState(OrthographicSizeTarget::Default); // Ignored while requests stand.
    camera.RemoveOrthographicSize("b");
    camera.RemoveOrthographicSize("unknown");
    EXPECT_EQ(camera.WantedSize(), 12);

    camera.RemoveOrthographicSize("a");
    camera.RemoveOrthographicSize("c");
    EXPECT_EQ(camera.WantedSize(), kSceneSize);

    // The lens eases toward the wanted size rather than jumping there.
    camera.AddOrhtographicSize("close", 7, 1);
    run.Step();
    EXPECT_GT(LensSize(camera), 7);
    EXPECT_LT(LensSize(camera), kSceneSize);
    Seconds(8);
    EXPECT_NEAR(LensSize(camera), 7, 0.01f);
}

// Sizes are chosen on the layout's shape, 9:16. A taller screen must show at least the same width of the land, not
// cut its sides off; a wider one keeps the height.
TEST_F(CameraManagerTest, AScreenNarrowerThanTheLayoutKeepsItsWidthOfTheLand) {
    run.host.Provide<Platform::Input>().SetScreenSize({540, 1260});
    CameraManager& camera = Wire(false, {});
    EXPECT_FLOAT_EQ(LensSize(camera), kSceneSize * 1260 / 960);
    EXPECT_EQ(camera.WantedSize(), kSceneSize);

    run.host.Provide<Platform::Input>().SetScreenSize({1280, 720});
    Seconds(8);
    EXPECT_NEAR(LensSize(camera), kSceneSize, 0.01f);
}

struct ProgressionCase {
    const char* name;
    bool isOpen;
    std::vector<CameraProgressionTargetSize> steps;
    float atStart;        // With "barn" open.
    float afterMillOpens; // And "shed" too, which is not counted.
};

void PrintTo(const ProgressionCase& test, std::ostream* out) {
    *out << test.name;
}

class CameraProgressionTest : public CameraManagerTest, public testing::WithParamInterface<ProgressionCase> {};

TEST_P(CameraProgressionTest, TheLandSizeGrowsWithTheCountedBuildingsThatAreOpen) {
    CameraManager& camera = Wire(GetParam().isOpen, GetParam().steps);
    EXPECT_EQ(camera.WantedSize(), GetParam().atStart);
    EXPECT_EQ(LensSize(camera), GetParam().atStart); // At once, not eased, when the land is wired.

    ContentWorld::Find("shed").Require<Building>().OpenBuilding(CostType::Free);
    ContentWorld::Find("mill").Require<Building>().OpenBuilding(CostType::Free);
    EXPECT_EQ(camera.WantedSize(), GetParam().afterMillOpens);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CameraProgressionTest,
    testing::Values(ProgressionCase{"InOrder", true, {{0, 13}, {1, 15}, {2, 17}}, 15, 17},
                    ProgressionCase{"OutOfOrder", true, {{2, 17}, {0, 13}, {1, 15}}, 15, 15},
                    ProgressionCase{"CountBelowEveryStep", true, {{3, 20}, {5, 24}}, 20, 20},
                    ProgressionCase{"SwitchedOff", false, {{0, 13}, {1, 15}}, kSceneSize, kSceneSize},
                    // No step at all must neither fail the wiring nor leave the camera without a size.
                    ProgressionCase{"NoSteps", true, {}, kSceneSize, kSceneSize}),
    [](const testing::TestParamInfo<ProgressionCase>& info) { return std::string(info.param.name); });

TEST_F(CameraManagerTest, ShowsPlayOneAfterAnotherOnceTheLandHasLoadedAndTheCameraThenComesHome) {
    CameraManager& camera = Wire(false, {});
    std::vector<std::string> log;
    for (const char* name : {"North", "East", "South"})
        camera.ShowMission(&ContentWorld::Find(name), 0.3f, [&log, name] { log.emplace_back(name); });
    Seconds(2);
    EXPECT_TRUE(log.empty()); // Shows asked for while the land is wired wait for it.

    camera.OnLandLoaded(true);
    Seconds(1.5f);
    EXPECT_EQ(log, std::vector<std::string>{"North"});
    EXPECT_EQ(camera.GetCameraState(), CameraState::Sequence);
    Seconds(4);
    EXPECT_EQ(log, (std::vector<std::string>{"North", "East", "South"}));
    EXPECT_EQ(camera.GetCameraState(), CameraState::Default);
}

TEST_F(CameraManagerTest, AManualShowHoldsTheQueueUntilItsCallerEndsIt) {
    CameraManager& camera = Wire(false, {});
    camera.OnLandLoaded(true);
    const std::shared_ptr<CameraSequence> manual = camera.ShowManualSequence(&ContentWorld::Find("North"), 0.3f);
    bool isEastShown = false;
    camera.ShowMission(&ContentWorld::Find("East"), 0.3f, [&isEastShown] { isEastShown = true; });
    Seconds(5);
    EXPECT_FALSE(isEastShown);

    manual->isSequenceComplete = true;
    Seconds(3);
    EXPECT_TRUE(isEastShown);
    EXPECT_EQ(camera.GetCameraState(), CameraState::Default);
}

TEST_F(CameraManagerTest, EnteringTheLandFliesOverTheFirstZonesForSaleOnceAndThenTellsItsListeners) {
    CameraManager& camera = Wire(false, {});
    int completions = 0;
    camera.availableZoneShower.OnOpeningBuildingsShowed(&camera, [&completions] { ++completions; });
    camera.OnLandLoaded(false);
    EXPECT_EQ(camera.GetCameraState(), CameraState::Sequence); // "mill" and "shed" are for sale; "barn" is open.
    EXPECT_EQ(camera.WantedSize(), 9.5f);

    Seconds(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(camera.GetCameraState(), CameraState::Default);
    EXPECT_EQ(camera.WantedSize(), kSceneSize);

    bool isLateListenerCalled = false; // A listener that comes after the flight is told at once.
    camera.availableZoneShower.OnOpeningBuildingsShowed(&camera, [&] { isLateListenerCalled = true; });
    EXPECT_TRUE(isLateListenerCalled);

    camera.availableZoneShower.ShowTargetForCompass();
    Seconds(10);
    EXPECT_EQ(completions, 1); // The compass replays the flight but never reopens the land.
}

TEST_F(CameraManagerTest, EnteringByALandChangeSkipsTheFlight) {
    CameraManager& camera = Wire(false, {});
    int completions = 0;
    camera.availableZoneShower.OnOpeningBuildingsShowed(&camera, [&completions] { ++completions; });
    camera.OnLandLoaded(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(camera.GetCameraState(), CameraState::Default);
}

TEST_F(CameraManagerTest, TheCompassTakesNoSecondTapUntilItsFlightIsOver) {
    CameraManager& camera = Wire(false, {});
    camera.OnLandLoaded(true);
    run.Step();
    CompassButton& compass = ContentWorld::Find("Compass").Require<CompassButton>();
    ASSERT_TRUE(compass.GetObject().IsActive());

    compass.OnClick();
    EXPECT_FALSE(compass.IsClickable());
    EXPECT_EQ(camera.GetCameraState(), CameraState::Sequence);
    Seconds(0.2f);
    compass.OnClick(); // Ignored: it would queue a second flight behind the first.
    Seconds(10);
    EXPECT_TRUE(compass.IsClickable());
    EXPECT_EQ(camera.GetCameraState(), CameraState::Default);
}

} // namespace
