#include "game/world/templates/ground_look.h"

#include "engine/content/content.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr std::string_view kGround = "models/plommi/ground";
constexpr std::string_view kStubble = "models/plommi/ground_stubble";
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
        run.Step();
        look = &ContentWorld::Find("Look").Require<Templates::PlommilandGroundTest>();
    }

    static std::string GroundModel(int copy) {
        return ContentWorld::Find(fmt::format("Ground{}", copy)).Require<ModelRenderer>().GetModel()->Path();
    }
    static Color GrassColor() { return ContentWorld::Find("Grass").Require<ModelRenderer>().GetColor("grass"); }

    ContentWorld run;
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
    const Color meadow = *Shared<Content>().FindColor("plommiMeadow");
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

} // namespace
