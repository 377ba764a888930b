/*
 * Follows the older button's availability flag from the extra dictionary into the saves, and
 * checks that the button's object is shown to match. Buttons start inactive, so being active
 * afterwards is the work of Initialize or MakeAvailable, both of which return whether the button
 * became available.
 */
#include "framework/core/hud/interactable_button_system.h"

#include "engine/scene/object.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/save_file_handler.h"
#include "tests/support/settings_world.h"

#include <gmock/gmock.h>

namespace {

using namespace VornikStudio;
using OlderButton = InteractableButtonSystem::InteractableButton;

class InteractableButtonSystemTest : public testing::Test {
protected:
    InteractableButtonSystemTest() { SaveFileHandler::CheckMigration(); }

    OlderButton& AddButton() {
        Engine::Object& object = Engine::Object::Create("compass");
        object.SetActive(false);
        OlderButton& button = object.Add<OlderButton>();
        button.saveID = "compass_button";
        return button;
    }

    Testing::SettingsWorld world;
};

TEST_F(InteractableButtonSystemTest, TheFlagMovesFromTheExtraDictionaryToTheStoreAndShowsTheButton) {
    OlderButton& fresh = AddButton();
    EXPECT_FALSE(fresh.Initialize());
    EXPECT_FALSE(fresh.GetObject().IsActiveSelf());

    // The first button found no flag and stayed hidden; this one has the same id and differs only
    // by the entry written here.
    Shared<ExtraDataHandler>().SaveExtraData("compass_button", true);
    OlderButton& found = AddButton();
    EXPECT_TRUE(found.Initialize());
    EXPECT_TRUE(found.GetObject().IsActiveSelf());
    EXPECT_TRUE(Saves::Load("compass_button", false));
    // A button already on show cannot be revealed again.
    EXPECT_THROW(found.Reveal(), std::logic_error);
}

TEST_F(InteractableButtonSystemTest, MakingItAvailableWorksOnceAndIsSaved) {
    OlderButton& button = AddButton();
    button.Initialize();
    EXPECT_TRUE(button.MakeAvailable());
    EXPECT_TRUE(button.GetObject().IsActiveSelf());
    EXPECT_FALSE(button.MakeAvailable());

    // Gives the appearing animation time to settle at full scale.
    world.test.Step(40);
    EXPECT_FLOAT_EQ(button.GetObject().LocalScale().x, 1);
    EXPECT_TRUE(Saves::Load("compass_button", false));
}

} // namespace
