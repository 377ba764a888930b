/*
 * Checks how a singleton is bound, lost and searched for again, and how settings assets and save
 * paths are reached. The singleton tests create Radio components on engine objects and compare the
 * address Instance gives with the one they added. Objects are destroyed in two moves, Destroy and
 * then a world step, before the binding is looked at again.
 */
#include "framework/core/singleton.h"

#include "engine/content/content.h"
#include "framework/core/settings/base_settings.h"
#include "framework/core/settings/game_settings.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace VornikStudio;

class Radio : public Singleton<Radio> {};

class SingletonTest : public testing::Test {
protected:
    // The active state is set before the component is added, so with false the Radio joins an
    // object that is already inactive.
    static Radio& AddRadio(const std::string& name, bool isActive = true) {
        Engine::Object& object = Engine::Object::Create(name);
        object.SetActive(isActive);
        return object.Add<Radio>();
    }

    Testing::TestWorld world;
};

TEST_F(SingletonTest, AManagerAskedForBeforeItsSceneLoadsIsFoundOnceItExists) {
    EXPECT_FALSE(Radio::Instance());
    const Radio& radio = AddRadio("Radio");
    EXPECT_EQ(Radio::Instance().Get(), &radio);
}

TEST_F(SingletonTest, TheFirstOfTwoKeepsTheRoleUntilItGoesAndThenTheOtherIsFound) {
    Radio& first = AddRadio("First");
    Radio& second = AddRadio("Second");
    EXPECT_EQ(Radio::Instance().Get(), &first);

    second.GetObject().Destroy();
    world.Step();
    EXPECT_EQ(Radio::Instance().Get(), &first) << "destroying the unbound one changes nothing";

    // Added while First is still bound, so it does not take the role yet. Second is already gone,
    // which leaves Third as the only one to find.
    Radio& third = AddRadio("Third");
    first.GetObject().Destroy();
    world.Step();
    EXPECT_EQ(Radio::Instance().Get(), &third) << "the search runs again and finds the one left";
}

TEST_F(SingletonTest, AnInactiveManagerIsNotFoundButBindsItselfWhenFirstActivated) {
    Radio& radio = AddRadio("Radio", false);
    // The failed search must not settle the matter: activating the object afterwards still has to
    // bind it.
    EXPECT_FALSE(Radio::Instance());
    radio.GetObject().SetActive(true);
    EXPECT_EQ(Radio::Instance().Get(), &radio);
}

TEST_F(SingletonTest, OnceTheApplicationQuitsNoSearchIsMade) {
    Radio& bound = AddRadio("Bound");
    // An active candidate that a search would find, so the empty result at the end shows that none
    // was made.
    AddRadio("Spare");
    world.world.Quit();
    EXPECT_EQ(Radio::Instance().Get(), &bound) << "what is bound is still handed out";

    bound.GetObject().Destroy();
    world.Step();
    EXPECT_FALSE(Radio::Instance()) << "the spare is left alone";
}

struct Tunables : BaseSettings<Tunables> {
    float speed = 1;

    void Describe(Engine::Fields& fields) override { fields("speed", speed); }
};

TEST_F(SingletonTest, SettingsAreOneSharedAssetNamedForTheirType) {
    Testing::TempFolder content;
    std::ofstream(content.Path() / "Tunables.json") << R"({ "type": "Tunables", "speed": 4 })";
    // The type is registered before the content opens, because the asset names it in its "type"
    // field.
    world.types.Add<Tunables>();
    Engine::Shared<Engine::Content>().Open(world.types, {content.Path()});

    EXPECT_EQ(Tunables::Current().speed, 4);
    // The default is 1 and the file says 4, so reading 9 later can only come from this change to
    // the shared object.
    Tunables::Current().speed = 9;
    EXPECT_EQ(&Tunables::Current(), &Tunables::Current());
    EXPECT_EQ(Tunables::Current().speed, 9) << "a change in memory is seen by every later reader";
}

// The folder is part of every player's saves: another would start them all afresh.
TEST(GameSettingsTest, SaveFilesLieInTheSaveFolder) {
    const GameSettings settings;
    EXPECT_EQ(settings.AppendFilePath("PersistData"), "Vornik/PersistData");
}

} // namespace
