/*
 * Offers cleaning as jobs in two stages, judged afresh from the scene at each call. While the
 * player's vacuum is off, the jobs lead to cleaner zones; once it runs, they lead to points of the
 * grid that are still dusty, and one call never offers both. The jobs outlive the call, so their
 * checks hold Refs and test them before use.
 */
#include "tests/playtest/autoplay_dust.h"

#include "engine/scene/scenes.h"
#include "game/customers/cleaning/cleaner_zone.h"
#include "game/customers/cleaning/dust_cleaner.h"
#include "game/customers/cleaning/dust_producer.h"
#include "game/lands/land_system_container.h"
#include "game/world/player/player.h"

#include <cmath>

namespace Playtest::Jobs {
namespace {

using Engine::Object;
using Engine::Ref;

constexpr float kZoneReach = 0.6f;
constexpr float kSweepReach = 1.2f; // Within the vacuum's reach of a point of dust.
// Below buying, which the vacuum does not hinder and which the pace hangs on, and above every other job, which would
// leave the vacuum running while the hands stay empty.
constexpr float kSweepWorth = Worth::kPay - 10;
// Sets the stride, not a strict cap: 47 dusty points still give a stride of 1, and so 47 jobs.
constexpr std::size_t kSweepChoices = 24;

// Searches inactive children too, so a vacuum that is switched off is still found; null without a
// player.
Game::DustCleaner* PlayerVacuum(const Game::LandSystemContainer& land) {
    return land.player ? land.player->GetObject().GetInChildren<Game::DustCleaner>(Engine::Search::IncludeInactive)
                       : nullptr;
}

// Rounds the share back to a whole count, so that a product such as 6.9999 counts as 7 and not 6.
long CleanedPoints(const Game::DustProgressHandler& grid) {
    return std::lround(grid.ProgressRatio() * static_cast<float>(grid.CleanablePositions().size()));
}

} // namespace

void AddDustJobs(std::vector<Job>& jobs) {
    const Ref<Game::LandSystemContainer> land = Game::LandSystemContainer::Instance();
    if (!land || !land->dustProducer || !land->dustProducer->isDusty)
        return;
    const Ref<Game::DustProducer> dust = land->dustProducer;
    Game::DustCleaner* vacuum = PlayerVacuum(*land);
    Game::DustProgressHandler* grid = dust->ProgressHandler();
    if (!vacuum || !grid)
        return;

    // With the hand taken there is no dust job at all, until some other job frees it.
    if (!vacuum->isActive) {
        if (!vacuum->IsHandAvailable())
            return;
        const Ref<Game::DustCleaner> held(*vacuum);
        for (Game::CleanerZone* zone : Engine::FindAll<Game::CleanerZone>()) {
            if (dynamic_cast<Game::TutorialCleanerZone*>(zone) || !zone->IsFieldCleanable())
                continue;
            // Waiting in the zone has no steps to count, so progress stays 0 and only `isDone`
            // tells that the vacuum started.
            jobs.push_back({.what = "take the vacuum at " + zone->GetObject().Path(),
                            .place = Ref<Object>(zone->GetObject()),
                            .point = zone->GetObject().Position(),
                            .reach = kZoneReach,
                            .worth = Worth::kTend,
                            .isDone = [held, dust] { return !held || held->isActive || !dust || !dust->isDusty; },
                            .progress = [] { return 0L; },
                            .patienceSeconds = 3});
        }
        return;
    }

    // A spread of the points still dusty; the walk to the nearest is the cheapest, and each walk wipes a swathe.
    const std::vector<Game::CleanableData>& points = grid->CleanablePositions();
    std::vector<std::size_t> dusty;
    for (std::size_t index = 0; index < points.size(); ++index)
        if (!points[index].isCleaned)
            dusty.push_back(index);
    // 100 dusty points give a stride of 4 and 25 jobs. The floor of 1 matters below 24 points,
    // where a stride of 0 would never end the loop.
    const std::size_t stride = std::max<std::size_t>(1, dusty.size() / kSweepChoices);
    const Ref<Game::DustProgressHandler> heldGrid(*grid);
    for (std::size_t at = 0; at < dusty.size(); at += stride) {
        // An index into the whole grid, not into `dusty`: `isDone` looks the point up again later,
        // so the grid must keep its order and length meanwhile.
        const std::size_t index = dusty[at];
        const Engine::Vec3 point = grid->GetObject().ToWorld(points[index].position);
        // All these jobs share the grid as their place; the spot lets `Choose` avoid one point and
        // still offer the rest.
        jobs.push_back({.what = "vacuum",
                        .place = Ref<Object>(grid->GetObject()),
                        .point = point,
                        .reach = kSweepReach,
                        .worth = kSweepWorth,
                        .isDone =
                            [heldGrid, dust, index] {
                                return !heldGrid || !dust || !dust->isDusty ||
                                       heldGrid->CleanablePositions()[index].isCleaned;
                            },
                        .progress = [heldGrid] { return heldGrid ? CleanedPoints(*heldGrid) : 0L; },
                        .patienceSeconds = 1,
                        .spot = static_cast<int>(index)});
    }
}

} // namespace Playtest::Jobs
