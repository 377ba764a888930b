// Reads the scene for the autoplayer's jobs. It reads anything, but each job is something a player does by walking
// and standing: paying on a zone, buying upgrades, standing on a spot while a stand serves, tending tables, and the
// jobs of goods.
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/customers/customer_sleeping_system.h"
#include "game/customers/queue_handler.h"
#include "game/customers/table_customer.h"
#include "game/lands/progression/key_spawner.h"
#include "game/workers/tractor/tracktor.h"
#include "game/world/stands/player_place.h"
#include "game/world/zones/land_gate_zones.h"
#include "game/world/zones/money_drop_zone.h"
#include "tests/playtest/autoplay_dust.h"
#include "tests/playtest/autoplay_goods.h"
#include "tests/playtest/autoplay_upgrades.h"

#include <algorithm>

namespace Playtest::Jobs {
namespace {

using Engine::Object;
using Engine::Ref;
using VornikStudio::InputStorage;
using VornikStudio::OutputStorage;

constexpr float kZoneReach = 0.6f;
constexpr float kSpotReach = 0.45f;
// A table is wiped, and a guest woken, from beside it.
constexpr float kTableReach = 1.4f;
constexpr float kKeyReach = 0.6f;

Job PayJob(Object& zone, int remaining, std::function<int()> remainingNow) {
    const int money = VornikStudio::IdleInventory::TotalMoney();
    const Ref<Object> place(zone);
    return {.what = "pay " + zone.Path(),
            .place = place,
            .point = zone.Position(),
            .reach = kZoneReach,
            .worth = money >= remaining ? Worth::kPay : Worth::kPartPay,
            .isDone =
                [place, remainingNow] {
                    return !place || !place->IsActive() || remainingNow() <= 0 ||
                           VornikStudio::IdleInventory::TotalMoney() <= 0;
                },
            .progress = [remainingNow] { return remainingNow(); },
            // Standing still fills the zone before the first bill flies.
            .patienceSeconds = 3};
}

// Every price on offer in money: the pay zones of buildings not yet bought and the zones sold for money, each with
// what is left to pay and a way to read that again later.
template <class Visit>
void ForEachPriceOnOffer(const Visit& visit) {
    for (VornikStudio::Building* building : Engine::FindAll<VornikStudio::Building>()) {
        VornikStudio::DropZone* zone = building->dropZone.Get();
        if (building->IsUnlocked() || !zone || !zone->GetObject().IsActive() ||
            !IsSoldForMoney(building->PersistData().cost))
            continue;
        const Ref<VornikStudio::Building> owner(building);
        visit(zone->GetObject(), building->PersistData().cost.RemainingAmount(),
              [owner] { return owner && !owner->IsUnlocked() ? owner->PersistData().cost.RemainingAmount() : 0; });
    }
    for (Game::MoneyDropZone* zone : Engine::FindAll<Game::MoneyDropZone>()) {
        if (zone->IsUnlocked() || !zone->IsAvailable() || !IsSoldForMoney(zone->GetCost()))
            continue;
        const Ref<Game::MoneyDropZone> held(zone);
        visit(zone->GetObject(), zone->GetCost().RemainingAmount(),
              [held] { return held && !held->IsUnlocked() ? held->GetCost().RemainingAmount() : 0; });
    }
}

void AddPayJobs(std::vector<Job>& jobs) {
    const int money = VornikStudio::IdleInventory::TotalMoney();
    std::vector<Job> partPays;
    ForEachPriceOnOffer([&](Object& zone, int remaining, std::function<int()> remainingNow) {
        if (money >= remaining)
            jobs.push_back(PayJob(zone, remaining, std::move(remainingNow)));
        else if (money > 0)
            partPays.push_back(PayJob(zone, remaining, std::move(remainingNow)));
    });
    // Only the nearest price to meet takes part payments, so that they add up to a purchase.
    const auto cheapest = std::ranges::min_element(partPays, {}, [](const Job& job) { return job.progress(); });
    if (cheapest != partPays.end())
        jobs.push_back(std::move(*cheapest));
}

// What a stand's spot waits on, and how its serving shows: the goods on the stand's own piles, which its customers take
// only while the spot is stood on; or, for a stand with no pile of its own, such as a cashier whose shoppers bring
// their goods, the customers in its queue, whose boxes are packed a while before they leave it, laying bills down.
struct StandWait {
    std::function<long()> waiting;
    std::function<long()> progress;
};

// `count` added up over the stand's parts of type `Part`; nothing once the stand is gone.
template <class Part, class Count>
long SumOver(const Ref<VornikStudio::Building>& stand, const Count& count) {
    long total = 0;
    if (stand)
        for (const Part* part : stand->GetObject().GetAllInChildren<Part>())
            total += count(*part);
    return total;
}

StandWait WaitAt(VornikStudio::Building& stand) {
    const Ref<VornikStudio::Building> held(stand);
    if (!stand.GetObject().GetAllInChildren<InputStorage>().empty()) {
        const auto goods = [held] {
            return SumOver<InputStorage>(held, [](const InputStorage& pile) { return pile.ItemCount(); });
        };
        return {goods, goods};
    }
    const auto queued = [held] {
        return SumOver<Game::QueueHandler>(held,
                                           [](const Game::QueueHandler& queue) { return queue.OccupiedQueueCount(); });
    };
    const auto bills = [held] {
        return SumOver<OutputStorage>(held, [](const OutputStorage& pile) { return pile.ItemCount(); });
    };
    return {queued, [queued, bills] { return queued() * 1000 + bills(); }};
}

// A stand that waits for someone on its spot. The player stays while its goods go or its queue moves.
void AddServeJobs(std::vector<Job>& jobs) {
    for (Game::PlayerPlace* spot : Engine::FindAll<Game::PlayerPlace>()) {
        if (!spot->IsEnabled())
            continue;
        auto* owner = spot->GetObject().GetInParents<VornikStudio::Building>();
        if (!owner || !owner->IsUnlocked())
            continue;
        StandWait wait = WaitAt(*owner);
        if (wait.waiting() == 0)
            continue;
        jobs.push_back({.what = "serve at " + spot->GetObject().Path(),
                        .place = Ref<Object>(spot->GetObject()),
                        .point = spot->GetObject().Position(),
                        .reach = kSpotReach,
                        .worth = Worth::kServe,
                        .isDone = [waiting = wait.waiting] { return waiting() == 0; },
                        .progress = std::move(wait.progress),
                        // Customers walk up between sales.
                        .patienceSeconds = 6});
    }
}

// Standing by a table: to wipe it while it is dirty, which needs the hand that wipes free, and to wake a guest asleep
// at it.
void AddTendJobs(std::vector<Job>& jobs, const Hands& hands) {
    const bool isWipingHandFree = hands.IsHandFree();
    for (Game::TableDirtHandler* dirt : Engine::FindAll<Game::TableDirtHandler>()) {
        if (!dirt->isDirty || !isWipingHandFree)
            continue;
        const Ref<Game::TableDirtHandler> held(dirt);
        jobs.push_back({.what = "wipe " + dirt->GetObject().Path(),
                        .place = Ref<Object>(dirt->GetObject()),
                        .point = dirt->GetObject().Position(),
                        .reach = kTableReach,
                        .worth = Worth::kTend,
                        .isDone = [held] { return !held || !held->isDirty; },
                        .progress = [held] { return held ? std::lround(held->Progress() * 1000) : 0L; },
                        .patienceSeconds = 1});
    }
    for (Game::CustomerSleepingSystem* sleeping : Engine::FindAll<Game::CustomerSleepingSystem>()) {
        Game::TableCustomer* sleeper = sleeping->TargetCustomer();
        if (!sleeping->ActiveSleeperPresent() || !sleeper)
            continue;
        const Ref<Game::CustomerSleepingSystem> held(sleeping);
        jobs.push_back({.what = "wake " + sleeper->GetObject().Path(),
                        .place = Ref<Object>(sleeper->GetObject()),
                        .point = sleeper->GetObject().Position(),
                        .reach = kTableReach,
                        .worth = Worth::kTend,
                        .isDone = [held] { return !held || !held->ActiveSleeperPresent(); },
                        .progress = [] { return 0L; },
                        // The dial runs for a few seconds.
                        .patienceSeconds = 8});
    }
}

// Paying a gate's zone with what is held of its price's currency, thrown onto it while it is stood on.
Job GateJob(Game::ItemDropZone& zone, int (*held)()) {
    const Ref<Game::ItemDropZone> gate(zone);
    return {.what = "pay " + zone.GetObject().Path(),
            .place = Ref<Object>(zone.GetObject()),
            .point = zone.GetObject().Position(),
            .reach = kZoneReach,
            .worth = Worth::kPay,
            .isDone = [gate] { return !gate || gate->IsUnlocked(); },
            .progress = [held] { return static_cast<long>(held()); },
            .patienceSeconds = 3};
}

// A land's gate that a diamond player opens with the diamonds held.
void AddDiamondGateJobs(std::vector<Job>& jobs) {
    for (Game::EpisodeLockZone* zone : Engine::FindAll<Game::EpisodeLockZone>())
        if (!zone->IsUnlocked() && zone->GetObject().IsActive() && VornikStudio::IdleInventory::TotalDiamond() > 0)
            jobs.push_back(GateJob(*zone, &VornikStudio::IdleInventory::TotalDiamond));
}

// A land's gate that opens with a key: the key that lies in the land is taken, then paid at the gate's zone. Nothing
// else of the land can be reached before.
void AddGateJobs(std::vector<Job>& jobs) {
    AddDiamondGateJobs(jobs);
    for (Game::KeyDropZone* zone : Engine::FindAll<Game::KeyDropZone>()) {
        if (zone->IsUnlocked() || !zone->GetObject().IsActive())
            continue;
        if (VornikStudio::IdleInventory::TotalKey() > 0) {
            jobs.push_back(GateJob(*zone, &VornikStudio::IdleInventory::TotalKey));
            continue;
        }
        for (Game::Key* key : Engine::FindAll<Game::Key>()) {
            if (!key->pickable || !key->GetObject().IsActive())
                continue;
            jobs.push_back({.what = "pick up " + key->GetObject().Path(),
                            .place = Ref<Object>(key->GetObject()),
                            .point = key->GetObject().Position(),
                            .reach = kKeyReach,
                            .worth = Worth::kPay,
                            .isDone = [] { return VornikStudio::IdleInventory::TotalKey() > 0; },
                            .progress = [] { return 0L; },
                            .patienceSeconds = 2});
        }
    }
}

} // namespace

std::optional<int> CheapestPriceOnOffer() {
    std::optional<int> cheapest;
    ForEachPriceOnOffer([&](Object&, int remaining, const std::function<int()>&) {
        cheapest = std::min(cheapest.value_or(remaining), remaining);
    });
    return cheapest;
}

const Object* RideLeaveButton() {
    for (const Game::Tracktor* tractor : Engine::FindAll<Game::Tracktor>())
        if (const Engine::Button* leave = tractor->LeaveButton(); tractor->IsActive() && leave)
            return leave->GetObject().IsActive() ? &leave->GetObject() : nullptr;
    return nullptr;
}

bool IsSoldForMoney(const VornikStudio::Cost& cost) {
    return cost.costType == VornikStudio::CostType::Currency || cost.costType == VornikStudio::CostType::Free;
}

std::vector<Job> Survey(const Object& player, bool isUpgradeListWanted) {
    const Hands hands(player);
    std::vector<Job> jobs;
    AddGateJobs(jobs);
    AddPayJobs(jobs);
    AddUpgradeJobs(jobs, isUpgradeListWanted);
    AddServeJobs(jobs);
    AddTendJobs(jobs, hands);
    AddGoodsJobs(jobs, player, hands);
    AddPrizeJobs(jobs, player);
    AddDustJobs(jobs);
    return jobs;
}

} // namespace Playtest::Jobs
