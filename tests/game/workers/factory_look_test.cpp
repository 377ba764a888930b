// The prize track's factory look, as every kind of hired hand wears it: each worker the lands hire has the look's
// model beside its own, and the theme puts it on and takes it off again.
#include "engine/scene/object.h"
#include "framework/idle/characters/character_model_handler.h"
#include "game/workers/cosmetic_theme.h"
#include "tests/game/idle_references.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

TEST(FactoryLook, EveryHiredHandOfEveryLandChangesIntoItAndBack) {
    ContentWorld run;
    run.UseGameContent();
    run.Write("IdleReferences.json", Testing::IdleReferences({}));
    const std::vector<std::string> workers = {
        "cafe_worker", "cashier",           "crunda_cafe_worker", "crunda_farmer",
        "farmer",      "icecream_operator", "milkshake_operator", "plommi_pack_operator"};
    std::string scene = "[";
    for (const std::string& worker : workers)
        scene +=
            (scene.size() > 1 ? "," : "") + fmt::format(R"({{ "name": "{0}", "template": "workers/{0}" }})", worker);
    run.Load(scene + "]");
    const CharacterModelTypes factory = GetWorkerCosmeticType(CosmeticTheme::GrottleFactory);
    for (const std::string& worker : workers) {
        SCOPED_TRACE(worker);
        auto& models = ContentWorld::Find(worker + "/Body").Require<CharacterModelHandler>();
        ASSERT_TRUE(models.HasModel(factory));
        models.ChangeCurrentModelType(factory);
        EXPECT_TRUE(ContentWorld::Find(worker + "/Body/Factory").IsActiveSelf());
        EXPECT_FALSE(ContentWorld::Find(worker + "/Body/Model").IsActiveSelf());
        models.ChangeCurrentModelType(CharacterModelTypes::Default);
        EXPECT_FALSE(ContentWorld::Find(worker + "/Body/Factory").IsActiveSelf());
        EXPECT_TRUE(ContentWorld::Find(worker + "/Body/Model").IsActiveSelf());
    }
}

} // namespace
