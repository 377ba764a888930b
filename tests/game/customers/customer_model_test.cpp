/*
 * Checks the small parts behind a guest's behaviour: queue slots, order amounts, state keys and
 * emotes. The objects and records are built in code rather than loaded from a scene, and the calls
 * are made directly on them. Where a result depends on time, as with the emote, the test world is
 * stepped frame by frame between the calls.
 */
#include "game/customers/customer_order_handler.h"
#include "game/customers/customer_state_machine.h"
#include "game/customers/emote_controller.h"
#include "game/customers/queue_handler.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

// `occupied` lists the slots from the front. A gap is a free slot with a taken one behind it;
// `frontIndex` is the first free slot.
struct SlotCase {
    std::vector<bool> occupied;
    bool hasGap;
    int frontIndex;
};

class QueueHandlerTest : public testing::TestWithParam<SlotCase> {
protected:
    // Slot i lies at (0, 0, i) from an object at x = 10, so its place in the world is (10, 0, i).
    // A position handed out without the object's offset would show x = 0.
    QueueHandler& MakeQueue(const std::vector<bool>& occupied) {
        Object& object = Object::Create("Queue");
        object.SetPosition({10, 0, 0});
        QueueHandler& queue = object.Add<QueueHandler>();
        for (std::size_t index = 0; index < occupied.size(); ++index)
            queue.queueDatas.push_back({{0, 0, static_cast<float>(index)}, kForward, occupied[index]});
        return queue;
    }

    Testing::TestWorld run;
};

TEST_P(QueueHandlerTest, FindsTheFirstFreeSlotAndGapsAheadOfWaitingGuests) {
    QueueHandler& queue = MakeQueue(GetParam().occupied);
    EXPECT_EQ(queue.CheckQueueGaps(), GetParam().hasGap);
    int index = -1;
    const QueueData slot = queue.GetFrontPosition(index, false);
    EXPECT_EQ(index, GetParam().frontIndex);
    EXPECT_EQ(slot.position, Vec3(10, 0, static_cast<float>(GetParam().frontIndex)));
    // Without marking, asking again hands out the same slot.
    int again = -1;
    queue.GetFrontPosition(again, false);
    EXPECT_EQ(again, index);
}

// In the second row the free slot is the last, with nobody behind it, so it is no gap though it is
// still the one handed out. The test expects a free slot in each row; a full queue does not fit
// here.
INSTANTIATE_TEST_SUITE_P(Slots, QueueHandlerTest,
                         testing::Values(SlotCase{{true, false, true}, true, 1},
                                         SlotCase{{true, true, false}, false, 2},
                                         SlotCase{{false, false, true}, true, 0}));

// The TEST_F cases share the fixture but have no parameter, so GetParam() must not be called in
// them.
TEST_F(QueueHandlerTest, AQueueWithoutSlotsIsFullAndHandsOutAnEmptyRecord) {
    QueueHandler& queue = MakeQueue({});
    EXPECT_TRUE(queue.IsQueueFull());
    EXPECT_EQ(queue.OccupiedQueueCount(), 0);
    // Starts at 5 so that the 0 below proves the index was written, even with no slot to give.
    int index = 5;
    const QueueData slot = queue.GetFrontPosition(index, true);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(slot.position, Vec3(0));
    EXPECT_FALSE(slot.isOccupied);
}

TEST_F(QueueHandlerTest, MarkingTakesTheSlotUntilItIsFreed) {
    QueueHandler& queue = MakeQueue({false, false});
    int first = -1, second = -1;
    // The returned record already shows the mark made by this call.
    EXPECT_TRUE(queue.GetFrontPosition(first, true).isOccupied);
    queue.GetFrontPosition(second, true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(queue.IsQueueFull());
    // Leaves slot 0 free and slot 1 taken, which is a gap.
    queue.SetQueuePositionOccupancy(0, false);
    EXPECT_TRUE(queue.CheckQueueGaps());
}

TEST(CustomerOrderHandlerTest, TheFirstThreeOrdersAreOfOneItemThenTheRangeExcludesItsTop) {
    Testing::TestWorld run;
    CustomerOrderHandler orders;
    orders.requestTypeAmounts = {{SoldItemType::Melvra, {4, 6}}};
    orders.SetReferences();
    for (int order = 0; order < 3; ++order)
        EXPECT_EQ(orders.RequestOrderAmount(SoldItemType::Melvra), 1);
    // From {4, 6} come 4 or 5. The loop checks the bounds and does not ask that both appear.
    for (int order = 0; order < 50; ++order) {
        const int amount = orders.RequestOrderAmount(SoldItemType::Melvra);
        EXPECT_TRUE(amount == 4 || amount == 5) << amount;
    }
}

TEST(CustomerOrderHandlerTest, AKindWithoutARowOrWithTwoIsAnError) {
    CustomerOrderHandler orders;
    orders.requestTypeAmounts = {{SoldItemType::Melvra, {1, 2}}};
    orders.SetReferences();
    // A missing kind is found when it is ordered, a doubled one already in SetReferences below.
    EXPECT_THROW(orders.RequestOrderAmount(SoldItemType::Milkshake), std::invalid_argument);
    EXPECT_EQ(orders.OrderCount(), 0) << "a refused order is not one of the easy first three";

    orders.requestTypeAmounts.push_back({SoldItemType::Melvra, {2, 3}});
    EXPECT_THROW(orders.SetReferences(), std::invalid_argument);
}

TEST(CustomerStateMachineTest, KeysAreMatchedExactlyAndTheMachineRegistersNothingItself) {
    struct Recorder : BaseState {
        void OnEnter() override { ++enters; }
        void OnUpdate() override {}
        void OnExit() override {}
        int enters = 0;
    };
    CustomerStateMachine machine;
    EXPECT_THROW(machine.InitializeStates(), std::logic_error);
    Recorder& reward = machine.Register<Recorder>(CustomerStateMachine::OnGoToRewardAfterCar);
    // The key starts with a small letter, unlike the constant's name; the capital form below
    // throws.
    machine.SetState("onGoToRewardAfterCar");
    EXPECT_EQ(reward.enters, 1);
    EXPECT_ANY_THROW(machine.SetState("OnGoToRewardAfterCar"));
}

TEST(EmoteControllerTest, OneEmoteAtATimeEachAPictureOfTheLabelsOwnSprites) {
    Testing::TestWorld run;
    // Here just to run the emote's coroutine through Start.
    struct Guest : Component {};
    Guest& guest = Object::Create("Guest").Add<Guest>();
    Object& emote = Object::Create("Emote");
    emote.SetActive(false);
    Label& label = emote.Add<Label>();
    Picture sprite(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    // Six entries of one picture, so an index from 0 to 5 in the text resolves to the same sprite.
    const std::vector<Ref<Picture>> sprites(6, Ref<Picture>(sprite));
    EmoteController emotes(emote, label);

    guest.Start(emotes.ShowEmote());
    const std::string first = label.Text();
    const std::vector<Symbol> symbols = ParseRichText(first, sprites);
    ASSERT_EQ(symbols.size(), 1u) << first;
    EXPECT_EQ(symbols[0].picture, &sprite) << first << " names a sprite of the label, not text";
    EXPECT_TRUE(emote.IsActive());

    run.Step(60);
    // A marker text: if the second call wrote an emote, it would be overwritten.
    label.SetText("untouched");
    guest.Start(emotes.ShowEmote());
    EXPECT_EQ(label.Text(), "untouched") << "a second emote waits for the first to go";

    // Counts the whole show time again although 60 frames have already passed, so the end is well
    // behind.
    run.Step(static_cast<int>((EmoteController::kShowSeconds + EmoteController::kScaleSeconds) * 60) + 5);
    EXPECT_FALSE(emote.IsActive()) << "hidden after its four seconds and the shrink";
    EXPECT_FALSE(emotes.IsShowing());
    guest.Start(emotes.ShowEmote());
    EXPECT_NE(label.Text(), "untouched");
}

} // namespace
