/*
 * Follows objects from a loaded scene and from a pool of template copies through their lifetimes.
 * One component type writes its callbacks to a shared journal, and the tests compare the journal
 * with the exact order they expect. Starts wait for the next step of the world, so where a test
 * steps decides where they appear.
 */
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Engine;
using ::testing::ElementsAre;

// Shared by all tests here, so the fixture empties it before each one.
std::vector<std::string> journal;

// Notes its callbacks under its label; with `spawns`, it makes an object of its own as it is created.
struct Logged : Component {
    std::string label;
    bool spawns = false;
    Ref<Object> spawned;

    void Describe(Fields& fields) override { fields("label", label)("spawns", spawns); }

    void OnCreate() override {
        journal.push_back(label + ".create");
        if (spawns)
            spawned = Object::Create("spawned");
    }
    void OnEnable() override { journal.push_back(label + ".enable"); }
    void OnStart() override { journal.push_back(label + ".start"); }
    void OnDisable() override { journal.push_back(label + ".disable"); }
    void OnDestroy() override { journal.push_back(label + ".destroy"); }
};

// Loft begins inactive inside Barn, which shows what an object gets before it is first switched
// on: nothing at all in the journal.
class LoadedContentTest : public ::testing::Test {
protected:
    LoadedContentTest() {
        journal.clear();
        run.types.Add<Logged>();
        Write("scenes/Farm.json", R"({ "scene": [
            { "name": "Barn", "components": { "Logged": { "label": "barn", "spawns": true } },
              "children": [{ "name": "Loft", "active": false, "components": { "Logged": { "label": "loft" } } }] },
            { "name": "Well", "components": { "Logged": { "label": "well" } } }] })");
        Write("items/bucket.json", R"({ "name": "Bucket", "position": [0, 1, 0], "scale": 2,
                                          "components": { "Logged": { "label": "bucket" } } })");
        Shared<Content>().Open(run.types, {folder.Path()});
    }

    void Write(const std::string& file, std::string_view text) {
        std::filesystem::create_directories((folder.Path() / file).parent_path());
        std::ofstream(folder.Path() / file) << text;
    }

    // Hands over the entries and leaves the journal empty, so that each check sees what happened
    // since the last one.
    static std::vector<std::string> Take() { return std::exchange(journal, {}); }

    Testing::TempFolder folder;
    Testing::TestWorld run;
};

TEST_F(LoadedContentTest, AllCreationStepsComeBeforeTheLoadCallbackAndTheStartsAfterIt) {
    Scenes& scenes = Shared<Scenes>();
    scenes.onLoaded.Subscribe(&scenes, [](Scene& scene) { journal.push_back("loaded " + scene.Name()); });
    Scene& farm = scenes.LoadNow("Farm");
    // Barn is enabled before Well is created: the steps go object by object, not callback by
    // callback. Loft is missing because it is inactive.
    EXPECT_THAT(Take(), ElementsAre("barn.create", "barn.enable", "well.create", "well.enable", "loaded Farm"));
    EXPECT_EQ(&scenes.Active(), &farm);
    // An object made in the middle of loading already belongs to the scene being loaded.
    EXPECT_EQ(&FindObject("Barn")->Require<Logged>().spawned->GetScene(), &farm);

    run.Step();
    EXPECT_THAT(Take(), ElementsAre("barn.start", "well.start"));
    FindObject("Barn/Loft")->SetActive(true);
    // The creation step comes with the first activation, not with the load.
    EXPECT_THAT(Take(), ElementsAre("loft.create", "loft.enable"));
}

TEST_F(LoadedContentTest, UnloadingEndsTheScenesObjectsAndSpawnedCopiesButRestingCopiesSurvive) {
    Scenes& scenes = Shared<Scenes>();
    scenes.LoadNow("Farm");
    const auto& bucket = LoadAsset<ObjectTemplate>("items/bucket");
    Object& resting = Pool::Spawn(bucket, Vec3(1, 0, 0), kNoRotation, nullptr);
    // Held by Ref, not by plain reference, because this copy is destroyed with the scene and the
    // Ref then reads as empty.
    const Ref<Object> spawned = Pool::Spawn(bucket, Vec3(2, 0, 0), kNoRotation, nullptr);
    EXPECT_EQ(&spawned->GetScene(), scenes.Find("Farm"));
    // Resting in the pool takes this copy out of the scene's fate, while the other one goes down
    // with it.
    Pool::Despawn(resting);
    Take();

    scenes.Unload("Farm");
    run.Step();
    EXPECT_EQ(scenes.Find("Farm"), nullptr);
    EXPECT_FALSE(spawned);
    // Nothing has stepped since the load, so the pending starts run first and the teardown
    // follows. Loft was never created and gets no farewell, and the one bucket.start belongs to
    // the copy that was not resting.
    EXPECT_THAT(Take(), ElementsAre("barn.start", "well.start", "bucket.start", "barn.disable", "barn.destroy",
                                    "well.disable", "well.destroy", "bucket.disable", "bucket.destroy"));

    // The same address shows that the resting copy is used again rather than a new one made.
    EXPECT_EQ(&Pool::Spawn(bucket, Vec3(3, 0, 0), kNoRotation, nullptr), &resting);
    EXPECT_TRUE(resting.IsActive());
    EXPECT_EQ(resting.Position(), Vec3(3, 0, 0));
}

TEST_F(LoadedContentTest, APoolEnablesACopyAtEachSpawnAndDisablesItAtEachDespawn) {
    const auto& bucket = LoadAsset<ObjectTemplate>("items/bucket");
    Object& shelf = Object::Create("shelf");
    shelf.SetLocalPosition({5, 0, 0});
    Object& copy = Pool::Spawn(bucket, &shelf);
    EXPECT_EQ(copy.Parent(), &shelf);
    // The shelf's (5, 0, 0) plus the template's own (0, 1, 0).
    EXPECT_EQ(copy.Position(), Vec3(5, 1, 0));
    EXPECT_EQ(copy.LocalScale(), Vec3(2));
    Pool::Despawn(copy);
    // A second despawn does nothing, and the journal below shows a single disable between the two
    // enables.
    Pool::Despawn(copy);
    EXPECT_FALSE(copy.IsActive());

    // The world pose is the caller's and the scale the template's; the copy is created only once.
    Object& again = Pool::Spawn(bucket, Vec3(0, 0, 7), FromEuler({0, 90, 0}), &shelf);
    // Taking the copy back proves that the double despawn did not lose it.
    EXPECT_EQ(&again, &copy);
    EXPECT_NEAR(glm::distance(again.Position(), Vec3(0, 0, 7)), 0, 1e-5f);
    EXPECT_EQ(again.LocalScale(), Vec3(2));
    EXPECT_THAT(Take(), ElementsAre("bucket.create", "bucket.enable", "bucket.disable", "bucket.enable"));

    // A delayed despawn leaves alone a copy that has rested and been spawned again since.
    Pool::Despawn(again, 0.1f);
    Pool::Despawn(again);
    Object& third = Pool::Spawn(bucket, &shelf);
    // Ten steps are about 0.17 seconds, past the delay of 0.1, so the outdated despawn has had its
    // chance to strike.
    run.Step(10);
    EXPECT_TRUE(third.IsActive());
    Pool::Despawn(third, 0.1f);
    run.Step(10);
    EXPECT_FALSE(third.IsActive());

    // Whatever came from no pool goes for good.
    const Ref<Object> loose = Object::Create("loose");
    Pool::Despawn(*loose);
    run.Step();
    // The Ref is empty after the step: the object was destroyed, not put to rest.
    EXPECT_FALSE(loose);
}

} // namespace
