/*
 * Exercises the land map from card to gate payment, then a land's progress markers and the tracing
 * of player activity. The map tests build a small persistent scene around the game's own panel;
 * the strip chooses a card, and the progress record, the saved gate data and the progression mode
 * decide which buttons that card offers. Mode, record and configuration are shared state, so tests
 * set them before the panel opens or the card is selected again. Effects that take time are
 * checked after stepping the world, usually by 60 steps.
 */
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/idle_references.h"
#include "game/lands/land_indicators.h"
#include "game/lands/map/map_selection_panel.h"
#include "game/lands/map/selectable_maps.h"
#include "game/lands/map_controller.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/world/zones/progression_mode.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// The card the drag began on is left out before distances are compared. At 0.9 from card 2, card 1
// is 0.4 away and card 0 is 0.9 away, so card 1 wins although card 2 is nearest. At 0.7 from card
// 0, card 1 wins by 0.2 against 0.3.
TEST(LandMapStrip, ADragEndsOnTheNearestCardOtherThanTheOneItBeganOn) {
    struct Case {
        float position;
        int current;
        int expected;
    };
    // Three cards rest at 0, 0.5 and 1.
    const Case cases[] = {
        {0.0f, 0, 1},  // Back where it began: the neighbour.
        {0.9f, 2, 1},  //
        {0.3f, 1, 0},  //
        {0.5f, 1, 0},  // Both others as near: the lower.
        {1.0f, 0, 1},  // Exactly 1 reads as 0, so the last card is the furthest.
        {1.0f, 1, 0},  //
        {-0.2f, 0, 2}, // Beyond the start, wrapped round to 0.8.
        {0.7f, 0, 1},
    };
    for (const Case& each : cases)
        EXPECT_EQ(MapSelectionController::ClosestOther(each.position, 3, each.current), each.expected)
            << "at " << each.position << " from card " << each.current;
}

// The persistent scene's parts the map needs: the progress record, a map controller with no land loaded, the
// economy, and the game's own map panel.
class LandMap : public testing::Test {
protected:
    LandMap() {
        // The scene below names templates such as the map panel and the curtain, so the game's
        // content has to be available before it is loaded.
        run.UseGameContent();
        run.Load(R"([
            { "name": "Persist", "components": { "PersistManager": {} } },
            { "name": "IdleInventory", "components": { "IdleInventory": {} } },
            { "name": "Preland", "components": { "PrelandSystemContainer": {
                "mapController": "Map:MapController", "mapProgressionRecorder": "Record:MapProgressionRecorder" } } },
            { "name": "Map", "components": { "MapController": {
                "toPlommiPanelEffect": "Curtain:SceneChangePanelEffect", "toMelvraPanelEffect": "Curtain:SceneChangePanelEffect" } } },
            { "name": "Curtain", "template": "ui/curtain/curtain" },
            { "name": "Record", "components": { "MapProgressionRecorder": {
                "progressedMaps": [{ "progressedMap": "MelvraLand", "isMapOpened": true }, { "progressedMap": "PlommiLand" },
                                   { "progressedMap": "CrundaLand" }],
                "boughtMaps": [{ "progressedMap": "MelvraLand", "isMapOpened": true }, { "progressedMap": "PlommiLand" },
                               { "progressedMap": "CrundaLand" }] } } },
            { "name": "Panels", "components": { "PanelManager": { "mapSelectionPanel": "LandMap:MapSelectionPanel" } } },
            { "name": "LandMap", "template": "ui/map/map_panel" }
        ])");
        run.Step();
        IdleInventory::Instance()->Init();
        // Star mode is the starting point for this fixture. Tests about diamond players switch it
        // off before they open the panel.
        Shared<ProgressionMode>().isStarSystemActive = true;
    }

    // Looks the panel up by name on each call, so the fixture keeps no pointer into the scene.
    static MapSelectionPanel& Panel() { return ContentWorld::Find("LandMap").Require<MapSelectionPanel>(); }
    static MapSelectionController& Strip() { return Panel().mapSelectionController; }
    static MapProgressionRecorder& Record() { return ContentWorld::Find("Record").Require<MapProgressionRecorder>(); }
    static GameScenes Current() { return Strip().CurrentSelectableMap()->targetGameScene; }
    static Object& Window(std::string_view name) {
        return ContentWorld::Find("LandMap/Panel/Window/" + std::string(name));
    }

    // The steps give the opening time to finish, so the checks that follow see a settled panel.
    void Open() {
        Panel().OpenPopUp();
        run.Step(60);
    }

    ContentWorld run;
};

TEST_F(LandMap, OpensAtTheFurthestOpenedLandAndItsArrowsWrapRound) {
    // The scene already marks the first land as opened. With the second added and the third still
    // closed, the strip should start on the middle card.
    Record().MarkMapAsOpened(GameScenes::PlommiLand);
    Open();
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Current(), GameScenes::PlommiLand);
    EXPECT_EQ(Strip().selectableMaps.size(), 3u);

    // The cards stand in the order Melvra, Plommi, Crunda. From index 1 the two right clicks give
    // 2 and then 0, and the left click goes from 0 back to 2. No steps are needed between clicks,
    // as the selected card changes at once and the scrolling follows.
    Strip().OnScrollRightButtonClick();
    EXPECT_EQ(Current(), GameScenes::CrundaLand);
    Strip().OnScrollRightButtonClick();
    EXPECT_EQ(Current(), GameScenes::MelvraLand) << "right on the last card goes to the first";
    Strip().OnScrollLeftButtonClick();
    EXPECT_EQ(Current(), GameScenes::CrundaLand) << "left on the first card goes to the last";
    run.Step(60);
    // The last of three cards rests at position 1.
    EXPECT_NEAR(Strip().scrollRect->NormalizedPosition().x, 1.0f, 0.01f);

    // The third land is not opened: play gives only feedback and the map stays, with no land change asked for.
    Strip().OnPlayButtonClicked();
    run.Step(60);
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_FALSE(MapController::Instance()->IsChangingScene());
    // A star player has no diamond button, and the play button stays in sight.
    EXPECT_FALSE(Window("Diamond").IsActiveSelf());
    EXPECT_TRUE(Window("Play").IsActiveSelf());

    Panel().ClosePopUp();
    // Closing needs time as well: the panel's object is expected to be inactive only after these
    // steps.
    run.Step(60);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FALSE(ContentWorld::Find("LandMap/Panel").IsActiveSelf());
}

TEST_F(LandMap, ADiamondPlayerPrepaysTheGateButNeverItsLastDiamond) {
    Shared<ProgressionMode>().isStarSystemActive = false;
    Currency& diamond = *IdleInventory::References().diamondCurrency;
    // Far more than the gate still asks for, so the refused fifth click below cannot be blamed on
    // an empty purse.
    IdleInventory::EarnCurrency(20, diamond);
    // What was paid at the gate already counts: 5 of its 15 are left.
    Shared<ExtraDataHandler>().SaveExtraData("plommiland_gate",
                                             MoneyDropZoneData{.isAvailable = true, .paidAmount = 10});
    Open();
    Strip().JumpToTargetSelectableMap(GameScenes::PlommiLand);
    run.Step(60);
    ASSERT_TRUE(Window("Diamond").IsActiveSelf());
    EXPECT_EQ(ContentWorld::Find("LandMap/Panel/Window/Diamond/Label").Require<Label>().Text(), "5");
    EXPECT_FALSE(Strip().playButton->interactable) << "a diamond player's way in is the price";

    // Five are owed at the start. Four clicks bring the balance from 20 to 16, the debt from 5 to
    // 1 and the paid amount from 10 to 14. The last diamond is left for the gate itself, which is
    // why the saved data stays available.
    for (int click = 0; click < 5; ++click)
        Strip().diamondButton->onClick();
    EXPECT_EQ(IdleInventory::GetCurrencyAmountBy(diamond), 16) << "four clicks spend, the fifth does nothing";
    EXPECT_EQ(ContentWorld::Find("LandMap/Panel/Window/Diamond/Label").Require<Label>().Text(), "1");
    const auto gate = Shared<ExtraDataHandler>().LoadExtraData<MoneyDropZoneData>("plommiland_gate");
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->paidAmount, 14);
    EXPECT_TRUE(gate->isAvailable);
    // Counts just what the button took, so it is 4 and leaves out the 10 that were paid at the
    // gate.
    EXPECT_EQ(Shared<ExtraDataHandler>().LoadExtraData<int>(DiamondGateMap::kSpentOnButtonKey), 4);

    // Leaving the card takes the button's handler with it: a click meant for another card pays nothing here.
    Strip().JumpToTargetSelectableMap(GameScenes::MelvraLand);
    run.Step(60);
    EXPECT_FALSE(Window("Diamond").IsActiveSelf());
    // The first land is open, so its card gives the play button back after the diamond card had
    // disabled it.
    EXPECT_TRUE(Strip().playButton->interactable);
}

TEST_F(LandMap, TheThirdLandsPriceWaitsForTheSecondLandsGate) {
    Shared<ProgressionMode>().isStarSystemActive = false;
    RemoteConfigData::Configs().isCrundalandActive = true;
    // Opened and paid are separate marks in the record. This one alone does not bring up the third
    // land's price.
    Record().MarkMapAsOpened(GameScenes::PlommiLand);
    Open();
    Strip().JumpToTargetSelectableMap(GameScenes::CrundaLand);
    run.Step(60);
    EXPECT_FALSE(Window("Diamond").IsActiveSelf()) << "the second land's gate is not paid yet";

    Record().MarkMapAsPaid(GameScenes::PlommiLand);
    // The jump away and back selects the third card afresh after the record has changed, so its
    // button is judged by the new state.
    Strip().JumpToTargetSelectableMap(GameScenes::PlommiLand);
    Strip().JumpToTargetSelectableMap(GameScenes::CrundaLand);
    run.Step(60);
    EXPECT_TRUE(Window("Diamond").IsActiveSelf());
    // The test saved no payment for this gate, so nothing is deducted from the price on the label.
    EXPECT_EQ(ContentWorld::Find("LandMap/Panel/Window/Diamond/Label").Require<Label>().Text(), "25");
}

TEST(LandMapCards, ACardThatRemoteConfigurationWithholdsLeavesTheStrip) {
    ContentWorld run;
    run.UseGameContent();
    run.Load("[]");
    auto& remote = RemoteConfigData::Configs().remoteSelectableMaps;
    // The remote entries have to be in place before the panel is instantiated below. The first
    // land gets no entry and keeps its card, which is why two cards remain and not one.
    remote["crundaland"].isAvailable = false;
    remote["plommiland"] = {.isAvailable = true, .description = "Told from afar"};
    Object& panel = LoadAsset<ObjectTemplate>("ui/map/map_panel").Instantiate();
    run.Step();
    const MapSelectionController& strip = panel.Require<MapSelectionPanel>().mapSelectionController;
    ASSERT_EQ(strip.selectableMaps.size(), 2u);
    // The withheld card is gone from the list, not merely hidden, so the arrows cannot land on it.
    // Its object is switched off too, as the next check shows.
    EXPECT_EQ(strip.selectableMaps[1]->targetGameScene, GameScenes::PlommiLand);
    EXPECT_FALSE(panel.Find("Panel/Window/Strip/Cards/Crundaland")->IsActiveSelf());
    EXPECT_EQ(panel.Find("Panel/Window/Strip/Cards/Plommiland/Frame/Description")->Require<Label>().Text(),
              "Told from afar");
}

// ---- A land's progress markers ------------------------------------------------------------------------------------

class ProgressMarkers : public testing::Test {
protected:
    ProgressMarkers() {
        // List order matters to the tests: the farms are at index 0 and 2 with the cafe between
        // them, so taking the next farm has to skip a marker of another kind.
        run.Load(R"([
            { "name": "Markers", "components": { "ProgressIndicatorHandler": {
                "progressIndicatorSaveKey": "test_progress",
                "progressIndicators": [
                    { "type": "Farm", "transform": "Markers/Farm1", "spriteRenderer": "Markers/Farm1:Image" },
                    { "type": "Cafe", "transform": "Markers/Cafe", "spriteRenderer": "Markers/Cafe:Image" },
                    { "type": "Farm", "transform": "Markers/Farm2", "spriteRenderer": "Markers/Farm2:Image" }] } },
              "children": [
                { "name": "Farm1", "components": { "Image": {} } },
                { "name": "Cafe", "components": { "Image": {} } },
                { "name": "Farm2", "components": { "Image": {} } }] }
        ])");
        run.Step();
    }

    static ProgressIndicatorHandler& Markers() {
        return ContentWorld::Find("Markers").Require<ProgressIndicatorHandler>();
    }
    static bool Shown(std::string_view name) {
        return ContentWorld::Find("Markers/" + std::string(name)).IsActiveSelf();
    }

    ContentWorld run;
};

TEST_F(ProgressMarkers, EachCallTakesAwayOneMarkerOfItsKindAndTheSaveKeepsThem) {
    // The mode is set before Initialize because that call already decides whether the markers are
    // shown at all.
    Shared<ProgressionMode>().isStarSystemActive = false;
    Markers().Initialize();
    // The first farm in the list that is not yet achieved is taken, so Farm1 goes and Farm2 waits
    // for the next call.
    Markers().SetIndicatorAvailable(ProgressType::Farm);
    run.Step(60);
    EXPECT_FALSE(Shown("Farm1"));
    EXPECT_TRUE(Shown("Farm2"));
    EXPECT_TRUE(Shown("Cafe"));
    Markers().SetIndicatorAvailable(ProgressType::Farm);
    Markers().SetIndicatorAvailable(ProgressType::Farm); // None left.
    run.Step(60);
    EXPECT_FALSE(Shown("Farm2"));
    EXPECT_TRUE(Shown("Cafe"));

    Markers().SaveExtraData();
    // Clearing the flags in memory makes sure that the values checked next come from the save.
    for (ProgressIndicator& marker : Markers().progressIndicators)
        marker.isProgressAchieved = false;
    Markers().LoadExtraData();
    EXPECT_TRUE(Markers().progressIndicators[0].isProgressAchieved);
    EXPECT_FALSE(Markers().progressIndicators[1].isProgressAchieved);
    EXPECT_TRUE(Markers().progressIndicators[2].isProgressAchieved);

    // A list saved before a marker was added leaves the new one to come.
    Saves::Save("test_progress", std::vector<bool>{true});
    Markers().LoadExtraData();
    EXPECT_TRUE(Markers().progressIndicators[0].isProgressAchieved);
    // This flag was true from the load before, so false shows that loading resets markers the
    // shorter list does not cover instead of leaving them as they were.
    EXPECT_FALSE(Markers().progressIndicators[2].isProgressAchieved);
}

TEST_F(ProgressMarkers, AStarPlayerNeverSeesThem) {
    Shared<ProgressionMode>().isStarSystemActive = true;
    Markers().Initialize();
    EXPECT_FALSE(Shown("Farm1"));
    EXPECT_FALSE(Shown("Cafe"));
    // In star mode the call is ignored altogether: the marker is not recorded as achieved either,
    // so nothing would reach the save from here.
    Markers().SetIndicatorAvailable(ProgressType::Cafe);
    EXPECT_FALSE(Markers().progressIndicators[1].isProgressAchieved);
}

// ---- Activity -----------------------------------------------------------------------------------------------------

TEST(UserActivity, AwayAfterTwentyFiveSecondsWithoutTouchAndStillAfterFiveWithoutAMove) {
    ContentWorld run;
    run.Load(R"([{ "name": "Player", "position": [5, 0, 0] }])");
    Object& player = ContentWorld::Find("Player");
    std::vector<UserActivity> users;
    std::vector<PlayerActivity> players;
    // Declared after the two vectors and therefore destroyed before them, while the handlers
    // subscribed under it hold references to those vectors.
    Engine::Tracked listener;
    UserActivityTracer::onUserActivityChanged().Subscribe(&listener, [&](UserActivity each) { users.push_back(each); });
    UserActivityTracer::onPlayerActivityChanged().Subscribe(&listener,
                                                            [&](PlayerActivity each) { players.push_back(each); });
    // Both states are static and could carry over from elsewhere. Starting them as active means
    // that the first touch and move below are no change and raise no event.
    UserActivityTracer::userActivity() = UserActivity::ActiveWithTouchInput;
    UserActivityTracer::playerActivity() = PlayerActivity::MovedTheCharacter;
    UserActivityTracer tracer(&player);

    constexpr float kStep = 0.1f;
    tracer.Sample(true, kStep); // The first sample away from the origin counts as a move.
    // The position switches between 5 and 5.25, so each step differs from the last but stays
    // within 0.25 of the recorded spot. Such jitter must not restart the count of time without a
    // move.
    for (int i = 0; i < 47; ++i) {
        // Drifts less than the threshold from where the last move was recorded.
        player.SetLocalPosition({5.0f + 0.25f * static_cast<float>(i % 2), 0, 0});
        tracer.Sample(false, kStep);
    }
    EXPECT_TRUE(players.empty()) << "4.7 s without a move";
    // Five more samples bring the time without a move to 5.2 s, past the limit of 5.
    for (int i = 0; i < 5; ++i)
        tracer.Sample(false, kStep);
    EXPECT_EQ(players, std::vector{PlayerActivity::NotMovedTheCharacter});

    // 47, 5 and 190 samples of 0.1 s make 24.2 s since the touch, still under the limit of 25.
    for (int i = 0; i < 190; ++i)
        tracer.Sample(false, kStep);
    EXPECT_TRUE(users.empty()) << "24.2 s without a touch";
    // This carries the time to 30.2 s. The limit is crossed once on the way, and the samples after
    // it must not repeat the event.
    for (int i = 0; i < 60; ++i)
        tracer.Sample(false, kStep);
    EXPECT_EQ(users, std::vector{UserActivity::AwayWithoutTouchInput}) << "once, however long the user stays away";
    tracer.Sample(true, kStep);
    EXPECT_EQ(users.back(), UserActivity::ActiveWithTouchInput);

    // The drift ended at 5, so this is a full unit from the recorded spot and counts as a move
    // within a single sample.
    player.SetLocalPosition({6, 0, 0});
    tracer.Sample(true, kStep);
    EXPECT_EQ(players.back(), PlayerActivity::MovedTheCharacter);
}

} // namespace
