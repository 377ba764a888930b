#include "tests/playtest/autoplay_goods.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "framework/idle/characters/character.h"
#include "framework/idle/stacks/carrying_stacks.h"
#include "framework/idle/stacks/worker_stack_handler.h"
#include "framework/idle/storages/special_piles.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/workers/fields/collectable_field.h"
#include "game/workers/fields/cutter_support.h"
#include "game/workers/fields/field_progress_handler.h"
#include "game/world/grove/cacao_tree.h"
#include "game/world/player/player.h"
#include "game/world/player/player_hitter.h"
#include "game/world/storages/money_storage.h"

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

constexpr float kPileReach = 1.4f;
constexpr int kTakenWalkingOff = 3;
constexpr float kItemReach = 0.8f;
// The cutter cuts a metre round itself.
constexpr float kCellReach = 0.9f;
constexpr float kSpotReach = 0.45f;

bool IsPocket(const BaseStack& stack) {
    return stack.StackPlace() == StackPlaces::Money || stack.StackPlace() == StackPlaces::Diamond;
}

// The player trades with a pile by touching a collider of the pile's own, not one of the items on it; some piles,
// such as those that only customers use, have none.
const Engine::Collider* TouchOf(const Storage& storage) {
    if (storage.trigger)
        return storage.trigger->IsEnabled() ? storage.trigger.Get() : nullptr;
    const auto colliders = storage.GetObject().GetAllInChildren<Engine::Collider>();
    const auto touch = std::ranges::find_if(colliders, [&](const Engine::Collider* collider) {
        const Object& object = collider->GetObject();
        return collider->IsEnabled() && object.GetInParents<Storage>() == &storage &&
               !object.GetInParents<ResourceItem>();
    });
    return touch == colliders.end() ? nullptr : *touch;
}

bool HasTouch(const Storage& storage) {
    return TouchOf(storage) != nullptr;
}

// Where the player stands to trade with a pile: at its workers' point, drawn onto its touch where that lies apart,
// as a counter's does, whose workers reach over the top while the player feeds it from one end.
Engine::Vec3 TradePoint(const Storage& storage) {
    const Engine::Vec3 workers = storage.WorkerInteractionPosition(0);
    const Engine::Collider* touch = TouchOf(storage);
    if (!touch)
        return workers;
    const Engine::Vec3 touched = touch->ClosestPoint(workers);
    return {touched.x, workers.y, touched.z};
}

// A pile that trades with the player now.
bool IsTrading(const Storage& storage) {
    return storage.GetObject().IsActive() && storage.IsEnabled() && HasTouch(storage);
}

bool IsWithinCharacter(const Object& object) {
    return object.GetInParents<VornikStudio::Character>() != nullptr;
}

// A thing lying on the ground for the taking: not on a pile, nor carried, nor on its way somewhere.
bool IsLoose(const ResourceItem& item) {
    const Object& object = item.GetObject();
    return item.pickable && item.currency && item.CurrentState() == ResourceItem::State::Idle &&
           !object.GetInParents<Storage>() && !IsWithinCharacter(object);
}

const Ref<Currency>* TopCurrency(const Storage& storage) {
    const ResourceItem* top = storage.LastItem();
    return top && top->currency ? &top->currency : nullptr;
}

bool IsBin(const InputStorage& pile) {
    return dynamic_cast<const VornikStudio::TrashStorage*>(&pile) != nullptr;
}

// The places that take `currency` now. A bin takes goods only to throw them away, so it counts only for what no other
// pile in the scene accepts, such as garbage.
std::vector<InputStorage*> Takers(const std::vector<InputStorage*>& inputs, const Ref<Currency>& currency) {
    const bool anyPileTakesIt = std::ranges::any_of(
        inputs, [&](const InputStorage* input) { return !IsBin(*input) && input->HasCurrency(currency); });
    std::vector<InputStorage*> takers;
    for (InputStorage* input : inputs)
        if (IsTrading(*input) && !input->IsFull() && input->HasCurrency(currency) && !(anyPileTakesIt && IsBin(*input)))
            takers.push_back(input);
    return takers;
}

// How many more of `currency` the piles that take it have room for.
int Room(const std::vector<InputStorage*>& inputs, const Ref<Currency>& currency) {
    constexpr int kBottomless = 1000;
    int room = 0;
    for (const InputStorage* taker : Takers(inputs, currency))
        room += IsBin(*taker) ? kBottomless : taker->Capacity() - taker->ItemCount();
    return room;
}

void AddMoneyJobs(std::vector<Job>& jobs, const Hands& hands, const std::vector<OutputStorage*>& outputs) {
    for (OutputStorage* pile : outputs) {
        const Ref<Currency>* currency = TopCurrency(*pile);
        if (!IsTrading(*pile) || !currency || !hands.Pockets(*currency))
            continue;
        const auto* bills = dynamic_cast<const Game::MoneyStorage*>(pile);
        const int value = bills ? bills->TotalValue() : pile->ItemCount();
        const Ref<OutputStorage> held(pile);
        jobs.push_back({.what = "collect " + pile->GetObject().Path(),
                        .place = Ref<Object>(pile->GetObject()),
                        .point = TradePoint(*pile),
                        .reach = kPileReach,
                        .worth = Worth::kMoney + std::min(40.0f, static_cast<float>(value) / 5),
                        .isDone = [held] { return !held || held->ItemCount() == 0; },
                        .progress = [held] { return held ? held->ItemCount() : 0; },
                        .patienceSeconds = 1.5});
    }
}

// Loose things on the ground that the player's stacks take by touch: bills, and what fields and machines throw out.
void AddLooseItemJobs(std::vector<Job>& jobs, const Hands& hands, const std::vector<InputStorage*>& inputs) {
    for (ResourceItem* item : Engine::FindAll<ResourceItem>()) {
        if (!IsLoose(*item))
            continue;
        const Object& object = item->GetObject();
        const bool isMoney = hands.Pockets(item->currency);
        const BaseStack* stack = isMoney ? nullptr : hands.StackToFill(item->currency);
        if (!isMoney && (!stack || Room(inputs, item->currency) <= stack->ItemCount()))
            continue;
        const Ref<ResourceItem> held(item);
        const Object* parent = object.Parent();
        jobs.push_back(
            {.what = "pick up " + object.Path(),
             .place = Ref<Object>(item->GetObject()),
             .point = object.Position(),
             .reach = kItemReach,
             .worth = isMoney ? Worth::kMoney + std::min(40.0f, static_cast<float>(item->value)) : Worth::kFetch,
             .isDone =
                 [held, parent] {
                     return !held || !held->GetObject().IsActive() ||
                            held->CurrentState() != ResourceItem::State::Idle || held->GetObject().Parent() != parent;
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

// Whether what the building behind `pile` makes can go anywhere: money, what the hands never carry (a band takes
// it on), or goods that some open pile other than a bin takes. Goods fed to a machine whose product has nowhere to go
// are lost, as cookies baked into cupcakes before the cupcake shelf is bought.
bool IsProductWanted(const InputStorage& pile, const Hands& hands, const std::vector<InputStorage*>& inputs) {
    const auto* owner = pile.GetObject().GetInParents<VornikStudio::Building>();
    const std::vector<OutputStorage*> products =
        owner ? owner->GetObject().GetAllInChildren<OutputStorage>() : std::vector<OutputStorage*>();
    const auto isWanted = [&](const Ref<Currency>& kind) {
        const bool isCarried =
            std::ranges::any_of(hands.Goods(), [&](const BaseStack* stack) { return stack->Collects(kind); });
        return hands.Pockets(kind) || !isCarried || std::ranges::any_of(inputs, [&](const InputStorage* input) {
                   return !IsBin(*input) && input->IsEnabled() && input->HasCurrency(kind);
               });
    };
    return products.empty() || std::ranges::any_of(products, [&](const OutputStorage* product) {
               return std::ranges::any_of(product->currencies, isWanted);
           });
}

// A load's share of its job's worth: a trip with a handful is worth less than one with an armful.
float LoadShare(int count) {
    return std::min(1.0f, 0.4f + 0.15f * static_cast<float>(count));
}

// Whether more of `currency` can be gathered before a trip: some lies loose on the ground, or a field or tree stands
// ready to throw out more. Carrying one cob at a time to hens that eat faster than that starves the whole chain.
bool IsMoreToGather(const Ref<Currency>& currency) {
    const auto isLooseOfKind = [&](const ResourceItem* item) { return item->currency == currency && IsLoose(*item); };
    return std::ranges::any_of(Engine::FindAll<ResourceItem>(), isLooseOfKind) ||
           std::ranges::any_of(
               Engine::FindAll<Game::CollectableField>(),
               [](const Game::CollectableField* field) { return field->IsEnabled() && field->IsCutable(); }) ||
           std::ranges::any_of(Engine::FindAll<Game::CacaoTree>(),
                               [](const Game::CacaoTree* tree) { return tree->IsHittable(); });
}

// Dropping what the hands hold at a pile that takes it. The emptier pile is worth more, and an empty one twice as much,
// for what it feeds stands idle: so goods are shared between the piles that take them, not all left at the nearest.
// A light load that could still grow is worth the less.
void AddDeliverJobs(std::vector<Job>& jobs, const Hands& hands, const std::vector<InputStorage*>& inputs) {
    for (BaseStack* stack : hands.Goods()) {
        if (stack->IsEmpty())
            continue;
        const Ref<Currency> currency = stack->ItemsOnTheStack().back()->currency;
        const float load = stack->IsFull() || !IsMoreToGather(currency) ? 1 : LoadShare(stack->ItemCount());
        for (InputStorage* taker : Takers(inputs, currency)) {
            if (!IsProductWanted(*taker, hands, inputs))
                continue;
            const Ref<InputStorage> held(taker);
            jobs.push_back({.what = "drop at " + taker->GetObject().Path(),
                            .place = Ref<Object>(taker->GetObject()),
                            .point = TradePoint(*taker),
                            .reach = kPileReach,
                            .worth = Worth::kDeliver * (EmptyShare(*taker) + (taker->ItemCount() == 0 ? 1 : 0)) * load,
                            .isDone = [held, stack] { return !held || held->IsFull() || stack->IsEmpty(); },
                            .progress = [stack] { return stack->ItemCount(); },
                            .patienceSeconds = 1});
        }
    }
}

// Whether an empty pile waits on goods lying ready elsewhere that the arms cannot take, being full of something else:
// a machine's dry tank and the bottles standing by it. The machine stops, the goods for it pile up, and nothing frees
// the arms but a bin.
bool IsEmptyPileWaitingOnTheArms(const Hands& hands, const std::vector<InputStorage*>& inputs,
                                 const std::vector<OutputStorage*>& outputs) {
    return std::ranges::any_of(outputs, [&](const OutputStorage* pile) {
        const Ref<Currency>* currency = TopCurrency(*pile);
        if (!currency || !IsTrading(*pile) || hands.Pockets(*currency) ||
            std::ranges::none_of(hands.Goods(), [&](const BaseStack* stack) { return stack->Collects(*currency); }) ||
            hands.StackToFill(*currency))
            return false;
        return std::ranges::any_of(Takers(inputs, *currency),
                                   [](const InputStorage* taker) { return !IsBin(*taker) && taker->ItemCount() == 0; });
    });
}

// Throwing into a bin what the arms hold, when no pile has room for it and a table waits on empty arms: to be wiped,
// or to have its garbage cleared. A full counter empties only as guests sit down, and they sit only at clean tables.
void AddThrowAwayJobs(std::vector<Job>& jobs, const Hands& hands, const std::vector<InputStorage*>& inputs,
                      const std::vector<OutputStorage*>& outputs) {
    const bool isTableWaiting =
        std::ranges::any_of(Engine::FindAll<Game::TableDirtHandler>(),
                            [](const Game::TableDirtHandler* dirt) { return dirt->isDirty; }) ||
        std::ranges::any_of(outputs, [](const OutputStorage* pile) {
            return dynamic_cast<const VornikStudio::IGarbagePile*>(pile) && pile->ItemCount() > 0 && IsTrading(*pile);
        });
    if (!isTableWaiting && !IsEmptyPileWaitingOnTheArms(hands, inputs, outputs))
        return;
    for (BaseStack* stack : hands.Goods()) {
        if (stack->IsEmpty() || !dynamic_cast<const VornikStudio::FrontStack*>(stack))
            continue;
        const Ref<Currency> currency = stack->ItemsOnTheStack().back()->currency;
        const auto isKept = [&](const InputStorage* input) {
            return !IsBin(*input) && IsTrading(*input) && !input->IsFull() && input->HasCurrency(currency);
        };
        if (std::ranges::any_of(inputs, isKept))
            continue;
        for (InputStorage* bin : inputs) {
            if (!IsBin(*bin) || !IsTrading(*bin) || !bin->HasCurrency(currency))
                continue;
            jobs.push_back({.what = "throw away at " + bin->GetObject().Path(),
                            .place = Ref<Object>(bin->GetObject()),
                            .point = TradePoint(*bin),
                            .reach = kPileReach,
                            .worth = Worth::kTend,
                            .isDone = [stack] { return stack->IsEmpty(); },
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
        if (!IsTrading(*pile) || !currency || hands.Pockets(*currency))
            continue;
        BaseStack* stack = hands.StackToFill(*currency);
        if (!stack)
            continue;
        // No more than the piles that take them have room for, so that the hands are not left full; the touch takes a
        // few more as the player walks off.
        const int load = std::min({pile->ItemCount(), stack->GetLeftStackSpace(),
                                   Room(inputs, *currency) - stack->ItemCount() - kTakenWalkingOff});
        if (load <= 0)
            continue;
        const Ref<OutputStorage> held(pile);
        const int enough = stack->ItemCount() + load;
        // As a delivery to an empty pile is worth twice as much, so is the fetch for it: a counter run dry with goods
        // waiting on their band keeps the whole café waiting, however hungry the hens.
        const std::vector<InputStorage*> takers = Takers(inputs, *currency);
        const bool isTakerEmpty = std::ranges::any_of(
            takers, [](const InputStorage* taker) { return !IsBin(*taker) && taker->ItemCount() == 0; });
        jobs.push_back(
            {.what = "take from " + pile->GetObject().Path(),
             .place = Ref<Object>(pile->GetObject()),
             .point = TradePoint(*pile),
             .reach = kPileReach,
             // A table's garbage holds the table up, and the queue behind it.
             .worth = dynamic_cast<const VornikStudio::IGarbagePile*>(pile)
                          ? Worth::kTend
                          : Worth::kFetch * LoadShare(load) * (isTakerEmpty ? 2 : 1),
             .isDone = [held, stack,
                        enough] { return !held || held->ItemCount() == 0 || stack->ItemCount() >= enough; },
             .progress = [held, stack] { return (held ? held->ItemCount() : 0) + 100L * stack->ItemCount(); },
             .patienceSeconds = 1});
    }
}

// Whether some stack of the player's has room for goods that a pile wants: what mowing and knocking throw out.
bool IsHarvestWanted(const Hands& hands, const std::vector<InputStorage*>& inputs) {
    return std::ranges::any_of(hands.Goods(), [&](const BaseStack* stack) {
        return !stack->IsFull() && std::ranges::any_of(stack->CollectableCurrencies(), [&](const Ref<Currency>& kind) {
            return !Takers(inputs, kind).empty();
        });
    });
}

// Mowing a field throws out goods that the player picks up, so it is worth doing while they are wanted and the arms
// are empty. Each job is the uncut point of a field nearest the player; walking there cuts round it.
void AddMowJobs(std::vector<Job>& jobs, const Object& player, const Hands& hands,
                const std::vector<InputStorage*>& inputs) {
    // A cutter cuts only while the arms are free for what it throws out.
    if (!IsHarvestWanted(hands, inputs) || !Game::CutterSupport::IsHandAvailable(player.GetInChildren<Game::Player>()))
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
        jobs.push_back({.what = "mow " + field->GetObject().Path(),
                        .place = Ref<Object>(field->GetObject()),
                        .point = nearest->position,
                        .reach = kCellReach,
                        .worth = Worth::kMow,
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

// Knocking a tree throws its goods to the ground as mowing does, so it is worth doing on the same terms. The bat swings
// while the player stands still with the hand free, facing the tree: the player stands where the land's workers stand
// to hit it, turned towards it, for as long as each blow takes health.
void AddHitJobs(std::vector<Job>& jobs, const Object& player, const Hands& hands,
                const std::vector<InputStorage*>& inputs) {
    // The bat rests while the back is full.
    const BaseStack* back = hands.Back();
    if (!player.GetInChildren<Game::PlayerHitter>() || !hands.IsHandFree() || !back || back->IsFull() ||
        !IsHarvestWanted(hands, inputs))
        return;
    for (Game::CacaoTree* tree : Engine::FindAll<Game::CacaoTree>()) {
        if (!tree->IsHittable())
            continue;
        const Ref<Game::CacaoTree> held(tree);
        jobs.push_back({.what = "hit " + tree->GetObject().Path(),
                        .place = Ref<Object>(tree->GetObject()),
                        .point = tree->WorkerSpot().Position(),
                        .reach = kSpotReach,
                        .worth = Worth::kMow,
                        .isDone = [held, back] { return !held || !held->IsHittable() || back->IsFull(); },
                        .progress = [held] { return held ? std::lround(held->Health()) : 0L; },
                        // A swing comes about once a second, after a look ahead.
                        .patienceSeconds = 2.5,
                        .facing = tree->GetObject().Position()});
    }
}

} // namespace

Hands::Hands(const Object& player) : _handler(player.GetInChildren<VornikStudio::PlayerStackHandler>()) {}

std::vector<BaseStack*> Hands::Goods() const {
    std::vector<BaseStack*> goods;
    if (_handler)
        for (const auto& stack : _handler->Stacks())
            if (!IsPocket(*stack))
                goods.push_back(stack.get());
    return goods;
}

BaseStack* Hands::Back() const {
    for (BaseStack* stack : Goods())
        if (stack->StackPlace() == StackPlaces::WorkerBack)
            return stack;
    return nullptr;
}

bool Hands::IsHandFree() const {
    return !_handler || !_handler->IsCarryingAt(StackPlaces::WorkerHand);
}

bool Hands::Pockets(const Ref<Currency>& currency) const {
    if (_handler)
        for (const auto& stack : _handler->Stacks())
            if (IsPocket(*stack) && stack->Collects(currency))
                return true;
    return false;
}

BaseStack* Hands::StackToFill(const Ref<Currency>& currency) const {
    BaseStack* stack = StackFor(currency);
    if (!stack || stack->IsFull())
        return nullptr;
    const auto isInArms = [](const BaseStack* candidate) {
        return dynamic_cast<const VornikStudio::FrontStack*>(candidate) != nullptr;
    };
    for (const BaseStack* other : Goods()) {
        if (other->IsEmpty())
            continue;
        if (other == stack ? other->ItemsOnTheStack().back()->currency != currency : isInArms(other) && isInArms(stack))
            return nullptr;
    }
    return stack;
}

BaseStack* Hands::StackFor(const Ref<Currency>& currency) const {
    for (BaseStack* stack : Goods())
        if (stack->Collects(currency))
            return stack;
    return nullptr;
}

std::vector<KeepClear> PilesToPassBy() {
    std::vector<KeepClear> piles;
    for (const OutputStorage* pile : Engine::FindAll<OutputStorage>())
        if (pile->ItemCount() > 0 && IsTrading(*pile) && !dynamic_cast<const VornikStudio::IMoneyPile*>(pile))
            piles.push_back({.objectId = pile->GetObject().Id(), .point = pile->GetObject().Position()});
    return piles;
}

void AddGoodsJobs(std::vector<Job>& jobs, const Object& player, const Hands& hands) {
    const std::vector<OutputStorage*> outputs = Engine::FindAll<OutputStorage>();
    const std::vector<InputStorage*> inputs = Engine::FindAll<InputStorage>();
    AddMoneyJobs(jobs, hands, outputs);
    AddLooseItemJobs(jobs, hands, inputs);
    AddDeliverJobs(jobs, hands, inputs);
    AddThrowAwayJobs(jobs, hands, inputs, outputs);
    AddFetchJobs(jobs, hands, outputs, inputs);
    AddMowJobs(jobs, player, hands, inputs);
    AddHitJobs(jobs, player, hands, inputs);
}

} // namespace Playtest::Jobs
