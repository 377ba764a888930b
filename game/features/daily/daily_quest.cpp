/*
 * Turns the remote quest records into running counters. CreateDailyQuest picks the kind by its
 * key, ActivateQuest subscribes it to game events, and a counted event goes through UpdateAmount,
 * which reports to the controller and ends in CompleteQuest at the target. The controller saves
 * the progress and the claimed flag; completion itself is worked out again from them by
 * UpdateQuestState. The panel is optional, so a quest counts without the pop-up. A kind must
 * accept a second DestroyQuest, because completion calls it and the controller calls it again when
 * the set is replaced.
 */
#include "game/features/daily/daily_quest.h"

#include "engine/tweens/tweens.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/buildings/producer.h"
#include "framework/idle/buildings/tile_machine.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/items/resource_item.h"
#include "game/features/daily/daily_quest_controller.h"
#include "game/features/daily/daily_quest_pop_up.h"
#include "game/features/prizes/reward_object.h"
#include "game/lands/building_manager.h"
#include "game/lands/economy_manager.h"
#include "game/lands/land_system_container.h"
#include "game/lands/table_manager.h"
#include "game/workers/fields/collectable_field.h"
#include "game/workers/fields/corn_cutter.h"
#include "game/workers/fields/field_progress_handler.h"
#include "game/workers/fields/grass_cutter.h"
#include "game/world/cafe/table.h"
#include "game/world/items/sellable_item_type.h"

#include <fmt/format.h>

#include <functional>

namespace Game {

namespace {

// Held apart from the quests, so that a listener subscribes once and need not follow the change
// from one set to the next.
struct QuestAnnouncements {
    Event<> onQuestCompleted;
};

// The view points into the item's currency, so it is for comparing at once and not for keeping.
std::string_view CurrencyIdOf(const ResourceItem& item) {
    return item.currency ? std::string_view(item.currency->id) : std::string_view();
}

// Null in a land without a building manager; both callers check for it.
BuildingManager* LandBuildings() {
    return FindFirst<BuildingManager>();
}

// A kind that counts the raises of one static event that pass its test.
template <class... Args>
class EventQuest : public DailyQuest {
public:
    using Source = Event<Args...>& (*)();
    using Test = std::function<bool(Args...)>;

    EventQuest(const QuestData& data, DailyQuestController& controller, Source source, Test test,
               std::string_view defaultText)
        : DailyQuest(data, controller), _source(source), _test(std::move(test)), _defaultText(defaultText) {}

    // One raise that passes the test adds one. The raise that reaches the target unsubscribes this
    // handler while it is still running, by way of CompleteQuest and DestroyQuest, so UpdateAmount
    // has to stay the last thing the handler does.
    void ActivateQuest() override {
        _source().Subscribe(this, [this](Args... args) {
            if (_test(args...))
                UpdateAmount();
        });
    }
    void DestroyQuest() override { _source().Unsubscribe(this); }
    std::string QuestDescription() const override { return Described(_defaultText); }

private:
    Source _source;
    Test _test;
    // A view and not a copy, so the text must outlive the quest; the factory passes string
    // literals.
    std::string_view _defaultText;
};

// EventQuest takes its source as a plain function pointer and asks for the event when it
// subscribes and again when it unsubscribes. These small functions give the static events that
// shape.
Event<ResourceItem&>& TileMachineItems() {
    return TileMachine::onItemGenerated();
}
Event<ResourceItem&>& ProducerItems() {
    return Producer::onItemProduced();
}
Event<SellableItemType>& SoldItems() {
    return EconomyManager::onItemSold();
}
Event<CharacterItem&>& CharacterUpgrades() {
    return IdleInventory::onCharacterUpgrade();
}
Event<>& CleanedTables() {
    return Table::onPlayerCleanedTable();
}
// Only a prize taken in the world: a duck ride won in a window starts without one, so it is not counted.
Event<RewardedType>& WorldPrizes() {
    return RewardObject::onRewardTypeGranted();
}

bool IsVipGuest(RewardedType type) {
    using enum RewardedType;
    return type == Vip1 || type == Vip2 || type == Vip3 || type == PrinceVip1 || type == PrinceVip2 ||
           type == PrinceVip3;
}

// The id is captured as a view, so its characters must live as long as the quest. An item counts
// when its currency id equals it exactly.
std::unique_ptr<DailyQuest> ProduceQuest(const QuestData& data, DailyQuestController& controller,
                                         Event<ResourceItem&>& (*source)(), std::string_view id,
                                         std::string_view text) {
    return std::make_unique<EventQuest<ResourceItem&>>(
        data, controller, source, [id](ResourceItem& item) { return CurrencyIdOf(item) == id; }, text);
}

// The golden variants count as one customer each, like the plain ones.
bool IsCustomerSale(SellableItemType type) {
    using enum SellableItemType;
    return type == Plommi || type == Melvra || type == GoldenMelvra || type == GoldenPlommi;
}

// A golden milkshake is counted by neither serving kind.
bool IsCarSale(SellableItemType type) {
    using enum SellableItemType;
    return type == Milkshake || type == Plommipack || type == GoldenPlommipack;
}

// Counts a field cut almost through by the player's own cutter, and then rests, so that one cut counts once.
class MowTheGrassQuest : public DailyQuest {
public:
    // Compared directly with the ratio that the progress event carries: 94.9 does not count, 95
    // does.
    static constexpr float kCountedShare = 95;
    static constexpr float kLockSeconds = 10;

    using DailyQuest::DailyQuest;

    // The cutters are looked up once, inactive ones included, because the player may not be
    // holding either of them when the quest starts.
    void ActivateQuest() override {
        _playerGrassCutter = FindFirst<PlayerGrassCutter>(Search::IncludeInactive);
        _playerCornCutter = FindFirst<PlayerCornCutter>(Search::IncludeInactive);
        if (BuildingManager* buildings = LandBuildings())
            for (const Ref<Building>& building : buildings->Buildings()) {
                if (!building || (building->buildingType != BuildingKind::Grassfield &&
                                  building->buildingType != BuildingKind::Cornfield))
                    continue;
                CollectableField* field =
                    building->GetObject().GetInChildren<CollectableField>(Search::IncludeInactive);
                if (!field)
                    continue;
                // The flag is stored with the field because the progress event does not say whose
                // cutter to ask.
                _fields.emplace_back(field, building->buildingType == BuildingKind::Cornfield);
                // A field that is still closed is only watched for its opening; OnFieldOpened then
                // starts the real listening.
                if (field->GetObject().IsActive())
                    Listen(*field, _fields.back().second);
                else
                    field->onEnabled.Subscribe(this, [this](CollectableField& opened) { OnFieldOpened(opened); });
            }
        _canUpdateGrassField = true;
    }

    // The list does not record which of the two listeners a field holds, so both are removed. A
    // field may have been destroyed in the meantime, hence the check.
    void DestroyQuest() override {
        for (const auto& [field, isCorn] : _fields)
            if (field) {
                field->GetFieldProgressHandler().onProgressChanged.Unsubscribe(this);
                field->onEnabled.Unsubscribe(this);
            }
    }

    std::string QuestDescription() const override { return Described("Mow the lawn {0} times"); }

private:
    void OnFieldOpened(CollectableField& opened) {
        // The opening matters once; without this, each later enabling of the field would come back
        // here.
        opened.onEnabled.Unsubscribe(this);
        // Finds the field's entry again by address, to learn whether it is corn.
        for (const auto& [field, isCorn] : _fields)
            if (field.Get() == &opened)
                Listen(opened, isCorn);
    }

    void Listen(CollectableField& field, bool isCorn) {
        // Dropping an earlier subscription first keeps a field from being heard twice, which would
        // call this handler twice for one change.
        field.GetFieldProgressHandler().onProgressChanged.Unsubscribe(this);
        field.GetFieldProgressHandler().onProgressChanged.Subscribe(this, [this, isCorn](Vec3, Vec3, float ratio) {
            // Progress made by others counts for nothing unless the player's matching cutter is
            // cutting at that moment. A cutter that was not found reads as not cutting.
            const bool isPlayerCutting = isCorn ? _playerCornCutter && _playerCornCutter->IsCutting()
                                                : _playerGrassCutter && _playerGrassCutter->IsCutting();
            // With the player cutting, a ratio of 96 counts and sets the lock; 97 and 98 a moment
            // later belong to the same cut and are dropped here.
            if (!_canUpdateGrassField || ratio < kCountedShare || !isPlayerCutting)
                return;
            // Locked before UpdateAmount, which may complete the quest. The lock belongs to the
            // quest and not to one field.
            _canUpdateGrassField = false;
            // Unscaled, so the rest lasts ten real seconds even when game time is slowed or
            // stopped.
            Tweens::Delay(this, kLockSeconds, [this] { _canUpdateGrassField = true; }).Unscaled();
            UpdateAmount();
        });
    }

    Ref<PlayerGrassCutter> _playerGrassCutter;
    Ref<PlayerCornCutter> _playerCornCutter;
    std::vector<std::pair<Ref<CollectableField>, bool>> _fields; // Corn when true.
    bool _canUpdateGrassField = true;
};

// Counts the unlocks of buildings of one sort. Where too few are left to buy for the target, it counts as done.
class OpenBuildingQuest : public DailyQuest {
public:
    OpenBuildingQuest(const QuestData& data, DailyQuestController& controller, BuildingKind kind,
                      std::string_view defaultText)
        : DailyQuest(data, controller), _kind(kind), _defaultText(defaultText) {}

    // Buildings unlocked before the quest began add no progress; they only enter the check for
    // what is left to buy.
    void ActivateQuest() override {
        BuildingManager* buildings = LandBuildings();
        // The land's table registry stands for the café; a land without one has no tables to buy.
        if (!buildings || (_kind == BuildingKind::Table && !FindFirst<TableManager>()))
            return;
        int total = 0, unlocked = 0;
        for (const Ref<Building>& building : buildings->Buildings()) {
            if (!building || building->buildingType != _kind)
                continue;
            ++total;
            unlocked += building->IsUnlocked() ? 1 : 0;
            _buildings.emplace_back(building);
            building->onUnlocked.Subscribe(this, [this](Building&) { UpdateAmount(); });
        }
        // Only the number is set here. Marking the quest complete is left to UpdateQuestState,
        // which the controller calls after loading a set and when the pop-up opens.
        if (IsTooFewLeft(total, unlocked))
            currentQuestProgress = targetAmount;
    }

    void DestroyQuest() override {
        for (const Ref<Building>& building : _buildings)
            if (building)
                building->onUnlocked.Unsubscribe(this);
        // Emptied so that a second call finds nothing left to unsubscribe.
        _buildings.clear();
    }

    std::string QuestDescription() const override { return Described(_defaultText); }

private:
    bool IsTooFewLeft(int total, int unlocked) const {
        if (_kind == BuildingKind::Table)
            return targetAmount + unlocked >= total;
        // Only the first land's grass fields are judged so.
        const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
        // With 4 fields of which 3 are unlocked, a target of 1 gives 4 > 4, so the last field must
        // still be bought; a target of 2 gives 5 > 4 and cannot be met. In other lands this is
        // false and the quest waits for real unlocks.
        return land && land->gameScene == GameScenes::MelvraLand && targetAmount + unlocked > total;
    }

    BuildingKind _kind;
    std::string_view _defaultText;
    std::vector<Ref<Building>> _buildings;
};

} // namespace

Event<>& DailyQuest::onQuestCompleted() {
    return Shared<QuestAnnouncements>().onQuestCompleted;
}

// Keys are compared exactly with the remote text. The quest returned is not listening yet: the
// caller sets any saved progress first and then calls ActivateQuest.
std::unique_ptr<DailyQuest> CreateDailyQuest(const QuestData& data, DailyQuestController& controller) {
    namespace Keys = DailyQuestKeys;
    const std::string_view key = data.QuestType;
    if (key == Keys::RideRewardedDuck)
        return std::make_unique<EventQuest<RewardedType>>(
            data, controller, &WorldPrizes, [](RewardedType type) { return type == RewardedType::Vehicle; },
            "Ride the Duck");
    if (key == Keys::UpgradePlayer)
        return std::make_unique<EventQuest<CharacterItem&>>(
            data, controller, &CharacterUpgrades,
            [](CharacterItem& item) { return item.id == IDHelper::kMelvraPlayerID; }, "Upgrade yourself");
    if (key == Keys::ServeCustomer)
        return std::make_unique<EventQuest<SellableItemType>>(data, controller, &SoldItems, &IsCustomerSale,
                                                              "Serve {0} customers");
    if (key == Keys::ServeCar)
        return std::make_unique<EventQuest<SellableItemType>>(data, controller, &SoldItems, &IsCarSale,
                                                              "Serve {0} drive-thru");
    if (key == Keys::ProduceMilkshake)
        return ProduceQuest(data, controller, &ProducerItems, IDHelper::kMilkshakeID, "Make {0} milkshake");
    if (key == Keys::CleanTable)
        return std::make_unique<EventQuest<>>(
            data, controller, &CleanedTables, [] { return true; }, "Clean {0} dirty table");
    if (key == Keys::OpenTable)
        return std::make_unique<OpenBuildingQuest>(data, controller, BuildingKind::Table, "Buy {0} tables");
    if (key == Keys::MowGrassField)
        return std::make_unique<MowTheGrassQuest>(data, controller);
    if (key == Keys::OpenGrassField)
        return std::make_unique<OpenBuildingQuest>(data, controller, BuildingKind::Grassfield, "Buy {0} grass field");
    if (key == Keys::ProducePlommiPack)
        return ProduceQuest(data, controller, &ProducerItems, IDHelper::kPlommipackID, "Produce {0} drimselpack");
    if (key == Keys::ProducePlommi)
        return ProduceQuest(data, controller, &TileMachineItems, IDHelper::kPlommiID, "Produce {0} drimsel eggs");
    if (key == Keys::ServeVipCustomer)
        return std::make_unique<EventQuest<RewardedType>>(data, controller, &WorldPrizes, &IsVipGuest,
                                                          "Serve {0} VIP customer");
    // The chocolate key has no test of its own above and arrives here too.
    return ProduceQuest(data, controller, &TileMachineItems, IDHelper::kChocolateID, "Produce {0} chocolate");
}

// ---- The life of a quest ----------------------------------------------------------------------------------------

DailyQuest::DailyQuest(QuestData data, DailyQuestController& controller)
    : questData(std::move(data)), targetAmount(questData.TargetValue), _dailyQuestController(controller) {}

// A remote description is returned as it is written, with no placeholder filled in.
std::string DailyQuest::Described(std::string_view defaultText) const {
    if (!questData.Description.empty())
        return questData.Description;
    // The format text is known only at run time, so fmt::runtime is needed. "Make {0} milkshake"
    // with a target of 5 gives "Make 5 milkshake"; a text without a placeholder comes out
    // unchanged.
    return fmt::format(fmt::runtime(defaultText), targetAmount);
}

// Leaves the panel in the in-progress state whatever the quest's flags say, so a claimed or
// finished quest needs PrizeClaimed or UpdateQuestState afterwards.
void DailyQuest::SetQuestPanel(DailyQuestPanel& panel) {
    _dailyQuestPanel = panel;
    panel.SetQuest(QuestDescription(), questData, *this);
    panel.SetTargetReward(questData.PrizeAmount, questData.PrizeType);
    panel.SetProgress(currentQuestProgress, targetAmount);
    panel.SetState(QuestPanelState::Inprogress);
}

void DailyQuest::UpdateAmount() {
    ++currentQuestProgress;
    // The controller copies the new count before completion is announced, so its saved list is
    // never behind what the listeners react to.
    _dailyQuestController.UpdateQuestProgress();
    if (currentQuestProgress >= targetAmount)
        CompleteQuest();
}

void DailyQuest::InstantComplete() {
    currentQuestProgress = targetAmount;
    _dailyQuestController.UpdateQuestProgress();
    CompleteQuest();
}

// The flag goes up before the announcement, so a listener that asks for completed quests already
// finds this one. UpdateQuestState can bring an unclaimed quest here more than once, and the
// announcement is then raised again.
void DailyQuest::CompleteQuest() {
    isCompleted = true;
    if (_dailyQuestPanel)
        _dailyQuestPanel->SetState(QuestPanelState::Completed);
    onQuestCompleted()();
    DestroyQuest();
}

void DailyQuest::ClaimReward() {
    // A second tap on a claimed quest stops here, so the prize is handed over once.
    if (isPrizeClaimed || !isCompleted)
        return;
    isCompleted = isPrizeClaimed = true;
    _dailyQuestController.OnQuestPrizeClaimed(*this);
}

// Lets go of the panel after marking it inactive, so that this quest can no longer write to a
// panel that the next set takes over.
void DailyQuest::DeactivateQuest() {
    isCompleted = isPrizeClaimed = false;
    if (_dailyQuestPanel)
        _dailyQuestPanel->SetState(QuestPanelState::Inactive);
    _dailyQuestPanel = {};
}

// Restores the claimed state from a save: no prize is granted and no event is raised.
void DailyQuest::PrizeClaimed() {
    isCompleted = isPrizeClaimed = true;
    if (_dailyQuestPanel)
        _dailyQuestPanel->SetState(QuestPanelState::PrizeClaimed);
}

void DailyQuest::UpdateQuestState() {
    if (_dailyQuestPanel) {
        _dailyQuestPanel->SetTargetReward(questData.PrizeAmount, questData.PrizeType);
        _dailyQuestPanel->SetProgress(currentQuestProgress, targetAmount);
    }
    // Catches a target that was reached without UpdateAmount. Saved progress of 7 completes the
    // quest at once if the remote target has meanwhile dropped from 10 to 5.
    if (!isPrizeClaimed && currentQuestProgress >= targetAmount)
        CompleteQuest();
}

} // namespace Game
