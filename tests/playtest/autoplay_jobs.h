// The autoplayer's work: what it can do in the scene as it stands, and which of it to do next. Nothing here knows a
// land; every job is found from the kinds of things in the scene: floor zones with a price, piles and what they
// accept and hold, things lying on the ground, the operator spots of stands, and fields to mow.
#pragma once

#include "engine/base/ref.h"
#include "engine/math/vectors.h"
#include "engine/scene/object.h"

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace VornikStudio {
struct Cost;
}

namespace Playtest::Jobs {

enum class JobKind { Pay, CollectMoney, Deliver, Fetch, Serve, Mow, Tend };

struct Job {
    JobKind kind = JobKind::Pay;
    std::string what; // For the log: a verb and the object's path.
    Engine::Ref<Engine::Object> place;
    Engine::Vec3 point{0}; // Where the player stands to do it.
    float reach = 0.5f;    // How near the end of a walk must come to the point for the job to be done from there.
    float worth = 0;       // Before the walk there is counted.

    // Read while standing at the point: the job is over once `isDone` says so, or once `progress` has not changed
    // for `patienceSeconds`.
    std::function<bool()> isDone;
    std::function<long()> progress;
    double patienceSeconds = 2;
};

// Whether a price is paid in money, not with ads, tickets or diamonds, which the autoplayer leaves alone.
bool IsSoldForMoney(const VornikStudio::Cost& cost);

// Every job that the scene offers the player now.
std::vector<Job> Survey(Engine::Object& player);

// Places that could not be walked to, by object id, and the game time until which they are left alone.
using AvoidList = std::map<int, double>;

// The job worth the most for the walk it takes, among those whose point the navigation mesh reaches; a little
// chance, from `random`, parts jobs of nearly equal worth. Null when there is none.
std::optional<Job> Choose(std::vector<Job> jobs, Engine::Vec3 from, const AvoidList& avoid, double now,
                          std::mt19937_64& random);

} // namespace Playtest::Jobs
