/*
 * Loads small scenes from the game's content and checks which model the ground renderers show, and
 * what colour the grass has, once a ground key and a colour code are applied. One test drives
 * Apply by hand on a single look; the other writes into the shared RemoteConfig and lets two looks
 * of different component types pick the values up as they are activated. The outcome is read back
 * from the ModelRenderer components rather than from the look, so a look that only recorded its
 * choice would fail.
 */
#include "game/world/templates/ground_look.h"

#include "engine/content/content.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"
#include "framework/core/remote/remote_config_data.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr std::string_view kGround = "models/plommi/ground";
constexpr std::string_view kStubble = "models/plommi/ground_stubble";
// FromHex gives a result that has to be dereferenced, so this code must be one it can read.
const Color kShippedGrass = *Color::FromHex("#448e46");

// Two ground meshes and a patch of grass, with one other look of the ground under the key "stubble".
class GroundLookTest : public testing::Test {
protected:
    GroundLookTest() {
        run.UseGameContent();
        run.Load(R"([
            { "name": "Ground", "components": { "ModelRenderer": { "model": "models/plommi/ground" } },
              "copies": [[0, 0, 0], [60, 0, 0]] },
            { "name": "Grass", "components": { "ModelRenderer": { "model": "models/plommi/grass" } } },
            { "name": "Look", "components": { "PlommilandGroundTest": {
                "groundRenderers": ["Ground1", "Ground2"], "grassRenderers": ["Grass"],
                "textureContainers": [{ "key": "stubble", "texture": "models/plommi/ground_stubble" }] } } }
        ])");
        // The look needs a step to start and take the shipped values, which the test's first two
        // expectations rely on.
        run.Step();
        look = &ContentWorld::Find("Look").Require<Templates::PlommilandGroundTest>();
    }

    // Copies are numbered from 1, so the two entries under "copies" are found as Ground1 and
    // Ground2.
    static std::string GroundModel(int copy) {
        return ContentWorld::Find(fmt::format("Ground{}", copy)).Require<ModelRenderer>().GetModel()->Path();
    }
    static Color GrassColor() { return ContentWorld::Find("Grass").Require<ModelRenderer>().GetColor("grass"); }

    ContentWorld run;
    // Points at a component of the scene loaded through `run`; the fixture does not own it.
    Templates::PlommilandGroundTest* look = nullptr;
};

TEST_F(GroundLookTest, TheRemoteKeysChooseTheGroundAndTintTheGrassAndWhatDoesNotReadChangesNothing) {
    EXPECT_EQ(GroundModel(1), kGround) << "the shipped key names no other look";
    EXPECT_EQ(GrassColor(), kShippedGrass);

    struct Case {
        std::string_view ground, grass;
        std::string_view model;
        Color color;
    };
    // A named colour from the content, where the other rows use hex codes: Apply has to take both
    // forms.
    const Color meadow = *Shared<Content>().FindColor("plommiMeadow");
    // The rows run in order on one look, and each builds on the state the last one left. "Stubble"
    // and "default" match no key, so the ground stays on the stubble of the first row instead of
    // going back to kGround. The third row still changes the grass, which shows that an unknown
    // key does not hold back a readable colour.
    for (const Case& next :
         {Case{"stubble", "plommiMeadow", kStubble, meadow},
          Case{"Stubble", "#44GG46", kStubble, meadow}, // Keys are exact; a broken colour is skipped.
          Case{"default", "#c7b655", kStubble, *Color::FromHex("#c7b655")}}) {
        look->Apply(next.ground, next.grass);
        EXPECT_EQ(GroundModel(1), next.model) << next.ground;
        EXPECT_EQ(GroundModel(2), next.model) << next.ground;
        EXPECT_EQ(GrassColor(), next.color) << next.grass;
    }
}

// The second and third lands share the look's workings but not its remote values: each reads its own pair as it starts.
TEST(GroundLooks, EachLandReadsItsOwnRemoteValues) {
    ContentWorld run;
    run.UseGameContent();
    // The looks wait, inactive, until the remote values are set: the record is read from the content that the load
    // opens.
    run.Load(R"([
        { "name": "Autumn", "components": { "ModelRenderer": { "model": "models/plommi/ground" } } },
        { "name": "AutumnGrass", "components": { "ModelRenderer": { "model": "models/plommi/grass" } } },
        { "name": "Grove", "components": { "ModelRenderer": { "model": "models/grove/ground" } } },
        { "name": "GroveGrass", "components": { "ModelRenderer": { "model": "models/grove/grass" } } },
        { "name": "AutumnLook", "active": false, "components": { "PlommilandGroundTest": {
            "groundRenderers": ["Autumn"], "grassRenderers": ["AutumnGrass"],
            "textureContainers": [{ "key": "stubble", "texture": "models/plommi/ground_stubble" }] } } },
        { "name": "GroveLook", "active": false, "components": { "CrundalandGroundLook": {
            "groundRenderers": ["Grove"], "grassRenderers": ["GroveGrass"],
            "textureContainers": [{ "key": "stubble", "texture": "models/plommi/ground_stubble" },
                                  { "key": "sand", "texture": "models/grove/ground_sand" }] } } }
    ])");
    RemoteConfig& configs = RemoteConfigData::Configs();
    // A copy by value, taken before the writes below, since `configs` refers to the shared record
    // itself.
    const RemoteConfig shipped = configs;
    configs.plommiGroundTexture = "stubble";
    configs.grassColorCode = "#112233";
    configs.crundaGroundTexture = "sand";
    configs.crundaGrassColor = "#445566";
    ContentWorld::Find("AutumnLook").SetActive(true);
    ContentWorld::Find("GroveLook").SetActive(true);
    run.Step();
    // The looks have read their values in the step above, so the shared record can go back at
    // once, before it reaches another test in the same process.
    configs = shipped;

    const auto model = [](std::string_view name) {
        return ContentWorld::Find(name).Require<ModelRenderer>().GetModel()->Path();
    };
    const auto grass = [](std::string_view name) {
        return ContentWorld::Find(name).Require<ModelRenderer>().GetColor("grass");
    };
    EXPECT_EQ(model("Autumn"), kStubble);
    EXPECT_EQ(grass("AutumnGrass"), *Color::FromHex("#112233"));
    // The grove's look also offers "stubble", so reading the other land's key would show up here
    // as the stubble model and not pass unnoticed.
    EXPECT_EQ(model("Grove"), "models/grove/ground_sand");
    EXPECT_EQ(grass("GroveGrass"), *Color::FromHex("#445566"));
}

} // namespace
