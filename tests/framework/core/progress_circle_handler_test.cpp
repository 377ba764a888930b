/*
 * Checks that ProgressCircleHandler lends out circles, makes more when all are busy and ticks
 * those it lent. The fixture writes a circle template to a temporary content folder, loads it and
 * wakes a handler that uses it. Tests then borrow circles in the two ways the handler offers,
 * which differ once the handler is switched off.
 */
#include "framework/core/progress/progress_circle_handler.h"

#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "tests/support/field_setter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

using namespace VornikStudio;

// A handler whose circle template has the fill image as child 0 and the needle as child 2.
class ProgressCircleHandlerTest : public testing::Test {
protected:
    ProgressCircleHandlerTest() {
        std::ofstream(content.Path() / "circle.json") << R"({
            "name": "Circle",
            "children": [{ "name": "Fill", "components": { "Image": {} } }, { "name": "Back" }, { "name": "Needle" }]
        })";
        // The template names an Image component, so the type must be registered before the content
        // is loaded.
        world.types.Add<Engine::Image>();
        Engine::Shared<Engine::Content>().Open(world.types, {content.Path()});

        Engine::Object& object = Engine::Object::Create("ProgressCircleHandler");
        // Inactive until the template is set, so that the handler does not wake without a circle
        // to copy.
        object.SetActive(false);
        handler = &object.Add<ProgressCircleHandler>();
        Testing::SetFields(*handler, {{"progressImage", &Engine::Shared<Engine::Content>().Load("circle")}});
        object.SetActive(true);
    }

    // Declared before the world, so the folder is removed only after the world that reads from it
    // is gone.
    Testing::TempFolder content;
    Testing::TestWorld world;
    ProgressCircleHandler* handler = nullptr;
};

TEST_F(ProgressCircleHandlerTest, WithEveryCircleBusyThePoolGrowsForEveryBorrower) {
    std::set<ProgressCircle*> lent;
    // The <= borrows one circle more than the pool starts with, and the dependent one below makes
    // kInitialCircles + 2. The set drops repeats, so its size shows that no circle was lent twice.
    for (int i = 0; i <= ProgressCircleHandler::kInitialCircles; ++i)
        lent.insert(handler->GetAvailableProgressImage({}, 10));
    lent.insert(handler->GetDependentProgressImage({}, 10));
    EXPECT_EQ(lent.size(), ProgressCircleHandler::kInitialCircles + 2u);
    EXPECT_FALSE(lent.contains(nullptr));
}

TEST_F(ProgressCircleHandlerTest, TicksItsCirclesAndWhileSwitchedOffLendsOnlyToOperators) {
    ProgressCircle* circle = handler->GetAvailableProgressImage({}, 0.1f);
    int completions = 0;
    circle->OnProgressCompleted.Subscribe(handler, [&] { ++completions; });
    // Nothing here ticks the circle itself, so its completion shows that the handler does so from
    // the world's frames.
    world.Step(10);
    EXPECT_EQ(completions, 1);

    handler->GetObject().SetActive(false);
    EXPECT_EQ(handler->GetAvailableProgressImage({}, 1), nullptr);
    EXPECT_NE(handler->GetDependentProgressImage({}, 1), nullptr);
}

} // namespace
