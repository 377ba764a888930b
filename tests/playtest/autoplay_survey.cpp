// Reads the scene for the autoplayer's jobs. It reads anything, but each job is something a player does by walking
// and standing: paying on a zone, picking up, dropping at a pile, standing on a spot while a stand serves.
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/characters/character.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/worker_stack_handler.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/customers/customer_sleeping_system.h"
#include "game/customers/table_customer.h"
#include "game/workers/fields/collectable_field.h"
#include "game/workers/fields/field_progress_handler.h"
#include "game/world/stands/player_place.h"
#include "game/world/storages/money_storage.h"
#include "game/world/zones/money_drop_zone.h"
#include "tests/playtest/autoplay_jobs.h"

#include <algorithm>
#include <limits>

namespace Playtest::Jobs {
namespace {

using Engine::Object;
using Engine::Ref;
using VornikStudio::BaseStack;
using VornikStudio::Currency;
using VornikStudio::InputStorage;
using VornikStudio::OutputStorage;
using VornikStudio::ResourceItem;
using VornikStudio::StackPlaces;
using VornikStudio::Storage;

// What each kind of job is worth, before the walk to it. Buying comes first, since buying is the point; then what
// is in the hands, since nothing else can be carried while they are full; then money, which buys; then the steps that
// bring money in.
constexpr float kPayWorth = 100;
constexpr float kDeliverWorth = 45;
constexpr float kMoneyWorth = 20;
constexpr float kServeWorth = 30;
constexpr float kFetchWorth = 25;
constexpr float kMowWorth = 15;
// A dirty table or a sleeping guest holds a table up, and waking a guest pays a prize.
constexpr float kTendWorth = 35;
// Paying part of a price that the purse cannot meet yet only moves the money along, so it is done when nothing else
// is to be done.
constexpr float kPartPayWorth = 1;

constexpr float kZoneReach = 0.6f;
constexpr float kPileReach = 1.4f;
constexpr float kSpotReach = 0.45f;
constexpr float kItemReach = 0.8f;
// The cutter cuts a metre round itself.
constexpr float kCellReach = 0.9f;

bool IsMoneyStack(const BaseStack& stack) {
    return stack.StackPlace() == StackPlaces::Money || stack.StackPlace() == StackPlaces::Diamond;
}

// The player trades with a pile by touching a collider of the pile's own, not one of the items on it; some piles,
// such as those that only customers use, have none.
bool HasTouch(const Storage& storage) {
    if (storage.trigger)
        return storage.trigger->IsEnabled();
    return std::ranges::any_of(storage.GetObject().GetAllInChildren<Engine::Collider>(),
                               [&](const Engine::Collider* collider) {
                                   const Object& object = collider->GetObject();
                                   return collider->IsEnabled() && object.GetInParents<Storage>() == &storage &&
                                          !object.GetInParents<ResourceItem>();
                               });
}

// A pile that trades with the player now.
bool IsTrading(const Storage& storage) {
    return storage.GetObject().IsActive() && storage.IsEnabled() && HasTouch(storage);
}

bool IsWithinCharacter(const Object& object) {
    return object.GetInParents<VornikStudio::Character>() != nullptr;
}

const Ref<Currency>* TopCurrency(const Storage& storage) {
    const ResourceItem* top = storage.LastItem();
    return top && top->currency ? &top->currency : nullptr;
}

// What the player carries and can still take, read from its stacks.
class Hands {
public:
    explicit Hands(Object& player) : _handler(player.GetInChildren<VornikStudio::PlayerStackHandler>()) {}

    std::vector<BaseStack*> Goods() const {
        std::vector<BaseStack*> goods;
        if (_handler)
            for (const auto& stack : _handler->Stacks())
                if (!IsMoneyStack(*stack))
                    goods.push_back(stack.get());
        return goods;
    }
    BaseStack* StackFor(const Ref<Currency>& currency) const {
        for (BaseStack* stack : Goods())
            if (stack->Collects(currency))
                return stack;
        return nullptr;
    }
    // The stack that would take `currency` now. The hands carry one kind of goods at a time, since some stacks refuse
    // while another holds anything: what is held is delivered before another kind is fetched.
    BaseStack* StackToFill(const Ref<Currency>& currency) const {
        BaseStack* stack = StackFor(currency);
        if (!stack || stack->IsFull())
            return nullptr;
        for (const BaseStack* other : Goods())
            if (!other->IsEmpty() && (other != stack || other->ItemsOnTheStack().back()->currency != currency))
                return nullptr;
        return stack;
    }
    bool CollectsMoney(const Ref<Currency>& currency) const {
        if (_handler)
            for (const auto& stack : _handler->Stacks())
                if (IsMoneyStack(*stack) && stack->Collects(currency))
                    return true;
        return false;
    }

private:
    VornikStudio::PlayerStackHandler* _handler;
};

// The places that take `currency` now.
std::vector<InputStorage*> Takers(const std::vector<InputStorage*>& inputs, const Ref<Currency>& currency) {
    std::vector<InputStorage*> takers;
    for (InputStorage* input : inputs)
        if (IsTrading(*input) && !input->IsFull() && input->HasCurrency(currency))
            takers.push_back(input);
    return takers;
}

// How many more of `currency` the piles that take it have room for.
int Room(const std::vector<InputStorage*>& inputs, const Ref<Currency>& currency) {
    constexpr int kBottomless = 1000;
    int room = 0;
    for (const InputStorage* taker : Takers(inputs, currency))
        room += dynamic_cast<const VornikStudio::TrashStorage*>(taker) ? kBottomless
                                                                       : taker->Capacity() - taker->ItemCount();
    return room;
}

Job PayJob(Object& zone, int remaining, std::function<int()> remainingNow) {
    const int money = VornikStudio::IdleInventory::TotalMoney();
    const Ref<Object> place(zone);
    return {.kind = JobKind::Pay,
            .what = "pay " + zone.Path(),
            .place = place,
            .point = zone.Position(),
            .reach = kZoneReach,
            .worth = money >= remaining ? kPayWorth : kPartPayWorth,
            .isDone =
                [place, remainingNow] {
                    return !place || !place->IsActive() || remainingNow() <= 0 ||
                           VornikStudio::IdleInventory::TotalMoney() <= 0;
                },
            .progress = [remainingNow] { return remainingNow(); },
            // Standing still fills the zone before the first bill flies.
            .patienceSeconds = 3};
}

void AddPayJobs(std::vector<Job>& jobs) {
    const int money = VornikStudio::IdleInventory::TotalMoney();
    std::vector<Job> partPays;
    const auto add = [&](Job job, int remaining) {
        if (money >= remaining)
            jobs.push_back(std::move(job));
        else if (money > 0)
            partPays.push_back(std::move(job));
    };
    for (VornikStudio::Building* building : Engine::FindAll<VornikStudio::Building>()) {
        VornikStudio::DropZone* zone = building->dropZone.Get();
        if (building->IsUnlocked() || !zone || !zone->GetObject().IsActive() ||
            !IsSoldForMoney(building->PersistData().cost))
            continue;
        const Ref<VornikStudio::Building> owner(building);
        add(PayJob(zone->GetObject(), building->PersistData().cost.RemainingAmount(),
                   [owner] { return owner && !owner->IsUnlocked() ? owner->PersistData().cost.RemainingAmount() : 0; }),
            building->PersistData().cost.RemainingAmount());
    }
    for (Game::MoneyDropZone* zone : Engine::FindAll<Game::MoneyDropZone>()) {
        if (zone->IsUnlocked() || !zone->IsAvailable() || !IsSoldForMoney(zone->GetCost()))
            continue;
        const Ref<Game::MoneyDropZone> held(zone);
        add(PayJob(zone->GetObject(), zone->GetCost().RemainingAmount(),
                   [held] { return held && !held->IsUnlocked() ? held->GetCost().RemainingAmount() : 0; }),
            zone->GetCost().RemainingAmount());
    }
    // Only the nearest price to meet takes part payments, so that they add up to a purchase.
    const auto cheapest = std::ranges::min_element(partPays, {}, [](const Job& job) { return job.progress(); });
    if (cheapest != partPays.end())
        jobs.push_back(std::move(*cheapest));
}

void AddMoneyJobs(std::vector<Job>& jobs, const Hands& hands, const std::vector<OutputStorage*>& outputs) {
    for (OutputStorage* pile : outputs) {
        const Ref<Currency>* currency = TopCurrency(*pile);
        if (!IsTrading(*pile) || !currency || !hands.CollectsMoney(*currency))
            continue;
        const auto* bills = dynamic_cast<const Game::MoneyStorage*>(pile);
        const int value = bills ? bills->TotalValue() : pile->ItemCount();
        const Ref<OutputStorage> held(pile);
        jobs.push_back({.kind = JobKind::CollectMoney,
                        .what = "collect " + pile->GetObject().Path(),
                        .place = Ref<Object>(pile->GetObject()),
                        .point = pile->WorkerInteractionPosition(0),
                        .reach = kPileReach,
                        .worth = kMoneyWorth + std::min(40.0f, static_cast<float>(value) / 5),
                        .isDone = [held] { return !held || held->ItemCount() == 0; },
                        .progress = [held] { return held ? held->ItemCount() : 0; },
                        .patienceSeconds = 1.5});
    }
}

// Loose things on the ground that the player's stacks take by touch: bills, and what fields and machines throw out.
void AddLooseItemJobs(std::vector<Job>& jobs, const Hands& hands, const std::vector<InputStorage*>& inputs) {
    for (ResourceItem* item : Engine::FindAll<ResourceItem>()) {
        if (!item->pickable || !item->currency || item->CurrentState() != ResourceItem::State::Idle)
            continue;
        const Object& object = item->GetObject();
        if (object.GetInParents<Storage>() || IsWithinCharacter(object))
            continue;
        const bool isMoney = hands.CollectsMoney(item->currency);
        const BaseStack* stack = isMoney ? nullptr : hands.StackToFill(item->currency);
        if (!isMoney && (!stack || Room(inputs, item->currency) <= stack->ItemCount()))
            continue;
        const Ref<ResourceItem> held(item);
        const Object* parent = object.Parent();
        jobs.push_back({.kind = isMoney ? JobKind::CollectMoney : JobKind::Fetch,
                        .what = "pick up " + object.Path(),
                        .place = Ref<Object>(item->GetObject()),
                        .point = object.Position(),
                        .reach = kItemReach,
                        .worth = isMoney ? kMoneyWorth + std::min(40.0f, static_cast<float>(item->value)) : kFetchWorth,
                        .isDone =
                            [held, parent] {
                                return !held || !held->GetObject().IsActive() ||
                                       held->CurrentState() != ResourceItem::State::Idle ||
                                       held->GetObject().Parent() != parent;
                            },
                        .progress = [] { return 0L; },
                        .patienceSeconds = 1});
    }
}

// How empty a pile is, from 0 when full to 1; a bin is never full.
float EmptyShare(const InputStorage& pile) {
    if (dynamic_cast<const VornikStudio::TrashStorage*>(&pile) || pile.Capacity() <= 0)
        return 1;
    return 1 - static_cast<float>(pile.ItemCount()) / static_cast<float>(pile.Capacity());
}

// Dropping what the hands hold at a pile that takes it. The emptier pile is worth more, and an empty one twice as much,
// for what it feeds stands idle: so goods are shared between the piles that take them, not all left at the nearest.
void AddDeliverJobs(std::vector<Job>& jobs, const Hands& hands, const std::vector<InputStorage*>& inputs) {
    for (BaseStack* stack : hands.Goods()) {
        if (stack->IsEmpty())
            continue;
        const Ref<Currency> currency = stack->ItemsOnTheStack().back()->currency;
        for (InputStorage* taker : Takers(inputs, currency)) {
            const Ref<InputStorage> held(taker);
            jobs.push_back({.kind = JobKind::Deliver,
                            .what = "drop at " + taker->GetObject().Path(),
                            .place = Ref<Object>(taker->GetObject()),
                            .point = taker->WorkerInteractionPosition(0),
                            .reach = kPileReach,
                            .worth = kDeliverWorth * (EmptyShare(*taker) + (taker->ItemCount() == 0 ? 1 : 0)),
                            .isDone = [held, stack] { return !held || held->IsFull() || stack->IsEmpty(); },
                            .progress = [stack] { return stack->ItemCount(); },
                            .patienceSeconds = 1});
        }
    }
}

// Taking goods from a pile for some other pile that takes them.
void AddFetchJobs(std::vector<Job>& jobs, const Hands& hands, const std::vector<OutputStorage*>& outputs,
                  const std::vector<InputStorage*>& inputs) {
    for (OutputStorage* pile : outputs) {
        const Ref<Currency>* currency = TopCurrency(*pile);
        if (!IsTrading(*pile) || !currency || hands.CollectsMoney(*currency))
            continue;
        BaseStack* stack = hands.StackToFill(*currency);
        if (!stack)
            continue;
        // No more than the piles that take them have room for, so that the hands are not left full.
        const int load =
            std::min({pile->ItemCount(), stack->GetLeftStackSpace(), Room(inputs, *currency) - stack->ItemCount()});
        if (load <= 0)
            continue;
        const Ref<OutputStorage> held(pile);
        const int enough = stack->ItemCount() + load;
        jobs.push_back(
            {.kind = JobKind::Fetch,
             .what = "take from " + pile->GetObject().Path(),
             .place = Ref<Object>(pile->GetObject()),
             .point = pile->WorkerInteractionPosition(0),
             .reach = kPileReach,
             .worth = kFetchWorth * std::min(1.0f, 0.4f + 0.15f * static_cast<float>(load)),
             .isDone = [held, stack,
                        enough] { return !held || held->ItemCount() == 0 || stack->ItemCount() >= enough; },
             .progress = [held, stack] { return (held ? held->ItemCount() : 0) + 100L * stack->ItemCount(); },
             .patienceSeconds = 1});
    }
}

// A stand that waits for someone on its spot: its goods are there and its customers take them only while the spot
// is stood on. The player stays while the goods go.
void AddServeJobs(std::vector<Job>& jobs) {
    for (Game::PlayerPlace* spot : Engine::FindAll<Game::PlayerPlace>()) {
        if (!spot->IsEnabled())
            continue;
        auto* owner = spot->GetObject().GetInParents<VornikStudio::Building>();
        if (!owner || !owner->IsUnlocked())
            continue;
        const Ref<VornikStudio::Building> held(owner);
        const auto goods = [held] {
            long count = 0;
            if (held)
                for (const InputStorage* pile : held->GetObject().GetAllInChildren<InputStorage>())
                    count += pile->ItemCount();
            return count;
        };
        if (goods() == 0)
            continue;
        jobs.push_back({.kind = JobKind::Serve,
                        .what = "serve at " + spot->GetObject().Path(),
                        .place = Ref<Object>(spot->GetObject()),
                        .point = spot->GetObject().Position(),
                        .reach = kSpotReach,
                        .worth = kServeWorth,
                        .isDone = [goods] { return goods() == 0; },
                        .progress = goods,
                        // Customers walk up between sales.
                        .patienceSeconds = 6});
    }
}

// Mowing a field throws out goods that the player picks up, so it is worth doing while some stack has room for goods
// that a pile wants. Each job is the uncut point of a field nearest the player; walking there cuts round it.
void AddMowJobs(std::vector<Job>& jobs, const Object& player, const Hands& hands,
                const std::vector<InputStorage*>& inputs) {
    const bool isWanted = std::ranges::any_of(hands.Goods(), [&](const BaseStack* stack) {
        return !stack->IsFull() && std::ranges::any_of(stack->CollectableCurrencies(), [&](const Ref<Currency>& kind) {
            return !Takers(inputs, kind).empty();
        });
    });
    if (!isWanted)
        return;
    for (Game::CollectableField* field : Engine::FindAll<Game::CollectableField>()) {
        if (!field->IsEnabled() || !field->IsCutable())
            continue;
        std::vector<Game::CutableData>& cells = field->GetFieldProgressHandler().CutablePositions();
        const auto nearest = std::ranges::min_element(cells, {}, [&](const Game::CutableData& cell) {
            return cell.isCut ? std::numeric_limits<float>::max() : glm::distance(cell.position, player.Position());
        });
        if (nearest == cells.end() || nearest->isCut)
            continue;
        const Ref<Game::CollectableField> held(field);
        const auto index = static_cast<std::size_t>(nearest - cells.begin());
        jobs.push_back({.kind = JobKind::Mow,
                        .what = "mow " + field->GetObject().Path(),
                        .place = Ref<Object>(field->GetObject()),
                        .point = nearest->position,
                        .reach = kCellReach,
                        .worth = kMowWorth,
                        .isDone =
                            [held, index] {
                                if (!held || !held->IsCutable())
                                    return true;
                                const auto& now = held->GetFieldProgressHandler().CutablePositions();
                                return index >= now.size() || now[index].isCut;
                            },
                        .progress = [] { return 0L; },
                        .patienceSeconds = 0.5});
    }
}

// Standing by a table: to wipe it while it is dirty, which needs empty hands, and to wake a guest asleep at it.
void AddTendJobs(std::vector<Job>& jobs, const Hands& hands) {
    const bool isEmptyHanded =
        std::ranges::all_of(hands.Goods(), [](const BaseStack* stack) { return stack->IsEmpty(); });
    for (Game::TableDirtHandler* dirt : Engine::FindAll<Game::TableDirtHandler>()) {
        if (!dirt->isDirty || !isEmptyHanded)
            continue;
        const Ref<Game::TableDirtHandler> held(dirt);
        jobs.push_back({.kind = JobKind::Tend,
                        .what = "wipe " + dirt->GetObject().Path(),
                        .place = Ref<Object>(dirt->GetObject()),
                        .point = dirt->GetObject().Position(),
                        .reach = kPileReach,
                        .worth = kTendWorth,
                        .isDone = [held] { return !held || !held->isDirty; },
                        .progress = [held] { return held ? std::lround(held->Progress() * 1000) : 0L; },
                        .patienceSeconds = 1});
    }
    for (Game::CustomerSleepingSystem* sleeping : Engine::FindAll<Game::CustomerSleepingSystem>()) {
        Game::TableCustomer* sleeper = sleeping->TargetCustomer();
        if (!sleeping->ActiveSleeperPresent() || !sleeper)
            continue;
        const Ref<Game::CustomerSleepingSystem> held(sleeping);
        jobs.push_back({.kind = JobKind::Tend,
                        .what = "wake " + sleeper->GetObject().Path(),
                        .place = Ref<Object>(sleeper->GetObject()),
                        .point = sleeper->GetObject().Position(),
                        .reach = kPileReach,
                        .worth = kTendWorth,
                        .isDone = [held] { return !held || !held->ActiveSleeperPresent(); },
                        .progress = [] { return 0L; },
                        // The dial runs for a few seconds.
                        .patienceSeconds = 8});
    }
}

} // namespace

bool IsSoldForMoney(const VornikStudio::Cost& cost) {
    return cost.costType == VornikStudio::CostType::Currency || cost.costType == VornikStudio::CostType::Free;
}

std::vector<Job> Survey(Object& player) {
    const Hands hands(player);
    const std::vector<OutputStorage*> outputs = Engine::FindAll<OutputStorage>();
    const std::vector<InputStorage*> inputs = Engine::FindAll<InputStorage>();

    std::vector<Job> jobs;
    AddPayJobs(jobs);
    AddMoneyJobs(jobs, hands, outputs);
    AddLooseItemJobs(jobs, hands, inputs);
    AddDeliverJobs(jobs, hands, inputs);
    AddFetchJobs(jobs, hands, outputs, inputs);
    AddServeJobs(jobs);
    AddMowJobs(jobs, player, hands, inputs);
    AddTendJobs(jobs, hands);
    return jobs;
}

} // namespace Playtest::Jobs
